/*
 * Builds the sport filter's sheet and the filter button. The modal gets three things from here: an
 * empty grid as its spawn place, one tile as its selection template, and the Done button. The tile
 * is assembled under an inactive holder outside the grid, with its icon, name and check box stored
 * in the row's fields. Shared size constants keep the tile's insets, the grid's cells and the
 * button in step.
 */
#include "client/modals/custom/SportFilterModalView.h"

#include "client/theme/ClientTheme.h"
#include "client/views/ViewLayout.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::ModalsElements::Custom {

using Platform::Engine::GameObject;
using Theme::ColorToken;
using Theme::TypeRole;
using Views::Place;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float SheetHeight = 1240;
// The grid's cells and the Done button take their width from this, so it has to match the width
// the shell gives the body.
constexpr float BodyWidth = 1080 - 2 * (Metrics::OuterMargin + 16);
constexpr float TileHeight = 136;
constexpr float CheckSize = 52;

SportTypeFilteringSelection* MakeSelectionTemplate(GameObject* templates)
{
    auto* tile = Theme::AddPanel(templates, "Sport", ColorToken::Surface, Theme::CardSprite, true);
    GameObject* object = tile->gameObject();
    auto* row = object->AddComponent<SportTypeFilteringSelection>();

    constexpr float Badge = 80;
    auto* badge = Theme::AddRoundBadge(object, "Badge", Theme::Colour(ColorToken::Accent, 0.14f), Badge);
    // The centre sits half a badge past the left gap: SpaceMedium + 40 for the 80 wide badge.
    Place(badge->gameObject(), { 0, 0.5f }, { Metrics::SpaceMedium + Badge / 2, 0 }, { Badge, Badge });
    auto* icon = Theme::AddIcon(badge->gameObject(), "Icon", "Football", ColorToken::Accent, 48);
    Place(icon->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 48, 48 });
    row->logoIcon = icon;
    // A press fades to absolute alphas, which would make the tinted badge opaque: only the icon fades.
    row->customImages = true;
    row->images = { icon };

    auto* name = Theme::AddText(object, "Name", {}, TypeRole::Row, ColorToken::Text);
    auto* nameRect = Views::Stretch(name->gameObject());
    // Leaves room on the left for gap, badge and gap, and on the right for gap, check box and gap,
    // so the name meets neither.
    nameRect->SetOffsetMin({ Metrics::SpaceMedium * 2 + Badge, 0 });
    nameRect->SetOffsetMax({ -(Metrics::SpaceMedium * 2 + CheckSize), 0 });
    row->sportNameText = name;

    auto* box = Theme::AddPanel(object, "Check", ColorToken::Divider, Theme::BadgeSprite);
    Place(box->gameObject(), { 1, 0.5f }, { -(Metrics::SpaceMedium + CheckSize / 2), 0 }, { CheckSize, CheckSize });
    auto* mark = Theme::AddIcon(box->gameObject(), "Mark", "Check", ColorToken::OnAccent, 36);
    Place(mark->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 36, 36 });
    auto* checkbox = box->gameObject()->AddComponent<Common::Buttons::CheckBox>();
    checkbox->checkboxImage = box;
    checkbox->checkedSprite = Platform::UI::Sprites::Get(Theme::BadgeSprite);
    // Both states share a sprite; the colour and the mark tell them apart.
    checkbox->uncheckedSprite = Platform::UI::Sprites::Get(Theme::BadgeSprite);
    checkbox->uncheckedColor = Theme::Colour(ColorToken::Divider);
    checkbox->checkMark = mark->gameObject();
    row->checkbox = checkbox;
    // The checked box is white; the mark on it is drawn in the background colour.
    mark->SetColor(Theme::Colour(ColorToken::Background));
    // Starts unchecked, matching the Divider colour of the box.
    mark->gameObject()->SetActive(false);
    return row;
}

} // namespace

SportTypeFilteringModal* AddSportTypeFilteringModal(Shell::ClientShell& shell, std::string objectName)
{
    auto frame = shell.AddModal<SportTypeFilteringModal>(
        Domain::ModalName::SportTypeFiltering, std::move(objectName), "Filter by sport", SheetHeight);
    SportTypeFilteringModal* modal = frame.page;

    GameObject* grid = Platform::UI::CreateUIObject("Grid", frame.body);
    auto* gridRect = Platform::UI::RectTransform::Of(grid);
    gridRect->SetAnchors({ 0, 1 }, { 1, 1 });
    gridRect->SetPivot({ 0.5f, 1 });
    // Room for five rows with four gaps, ten tiles in two columns; an eleventh would begin a row
    // below this height.
    gridRect->SetSizeDelta({ 0, 5 * TileHeight + 4 * Metrics::SpaceMedium });
    gridRect->SetAnchoredPosition({ 0, 0 });
    auto* layout = grid->AddComponent<Platform::UI::GridLayoutGroup>();
    layout->SetConstraint(Platform::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    layout->SetSpacing({ Metrics::SpaceMedium, Metrics::SpaceMedium });
    // Two cells and the one gap between them add up to exactly BodyWidth.
    layout->SetCellSize({ (BodyWidth - Metrics::SpaceMedium) / 2, TileHeight });
    modal->spawnPlace = grid;

    GameObject* templates = Platform::UI::CreateUIObject("Templates", frame.object);
    // Deactivated before the tile is built, so the template itself does not show.
    templates->SetActive(false);
    modal->selectionTemplate = MakeSelectionTemplate(templates);

    auto* done = Shell::AddPrimaryButton(frame.body, "Done", "Done", BodyWidth);
    Place(done->gameObject(), { 0.5f, 0 }, { 0, Metrics::MinTapSize / 2 }, { BodyWidth, Metrics::MinTapSize });
    modal->doneButton = done;
    return modal;
}

SportTypeFilteringButton* AddSportTypeFilteringButton(GameObject* parent, std::string name)
{
    auto* button = Shell::AddIconButton<SportTypeFilteringButton>(parent, std::move(name), "Sliders");
    // Set explicitly, so the button keeps its target even if the default name changes.
    button->modalName = Domain::ModalName::SportTypeFiltering;
    return button;
}

} // namespace ClientApp::ModalsElements::Custom
