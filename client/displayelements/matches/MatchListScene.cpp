/*
 * Creates the UI objects for a match row and a competition block, and stores pointers to the parts
 * that change in their display components. MakeCompetitionContainer is the outer step: it calls
 * MakeMatchRow, hands the result to the container as its row template and switches both objects
 * off once they are wired. Band and AddTeam place the two team lines. Texts start empty and the
 * light starts in the pending colour; SmallClientMatchDisplay fills and recolours the row's parts
 * later.
 */
#include "client/displayelements/matches/MatchListScene.h"

#include "client/theme/ClientTheme.h"
#include "client/views/ViewLayout.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::DisplayElements::Matches::MatchListScene {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Platform::UI::Vector2;
using Theme::ColorToken;
using Theme::TypeRole;
using Views::Place;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float CellWidth = 176;
constexpr float TeamIcon = 44;
constexpr float TeamsLeft = CellWidth + Metrics::SpaceMedium;
constexpr float ChevronSpace = 88;

// From the parent's left edge at `left` to its right edge less `right`, `height` tall, centred `y` above
// the parent's middle.
RectTransform* Band(GameObject* object, float left, float right, float y, float height)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors({ 0, 0.5f }, { 1, 0.5f });
    rect->SetPivot({ 0.5f, 0.5f });
    // With y 26 and height 48 the offsets run from 2 to 50 above the middle. The right offset is
    // negated because it is measured from the right edge, where inward is negative.
    rect->SetOffsetMin({ left, y - height / 2 });
    rect->SetOffsetMax({ -right, y + height / 2 });
    return rect;
}

// One team line: the sport's icon and the name.
void AddTeam(GameObject* row, const char* name, float y, SmallClientMatchDisplay& display, bool first)
{
    GameObject* line = Platform::UI::CreateUIObject(name, row);
    Band(line, TeamsLeft, ChevronSpace, y, 48);
    auto* icon = Theme::AddIcon(line, "Icon", "Football", ColorToken::TextMuted, 36);
    Place(icon->gameObject(), { 0, 0.5f }, { TeamIcon / 2, 0 }, { 36, 36 });
    auto* text = Theme::AddText(line, "Name", {}, TypeRole::Row, ColorToken::Text);
    Band(text->gameObject(), TeamIcon + Metrics::SpaceSmall, 0, 0, 48);
    (first ? display.teamOneImage : display.teamTwoImage) = icon;
    (first ? display.teamOneName : display.teamTwoName) = text;
}

} // namespace

// Adds the display component to the row's own object, then builds the children and stores in it
// the ones that change at run time. The row is returned still active; MakeCompetitionContainer
// switches it off.
SmallClientMatchDisplay* MakeMatchRow(GameObject* templates)
{
    auto* hit = Theme::AddPanel(templates, "MatchRow", ColorToken::Surface, {}, true);
    hit->SetColor(Theme::Colour(ColorToken::Surface, 0));
    GameObject* row = hit->gameObject();
    row->AddComponent<Platform::UI::LayoutElement>()->SetPreferredHeight(Metrics::RowHeight);
    RectTransform::Of(row)->SetSizeDelta({ 1080 - 2 * Metrics::OuterMargin, Metrics::RowHeight });
    // Fades the light's glow out at the row's edges; on only while a light shows.
    auto* mask = row->AddComponent<Platform::UI::SoftMask>();
    mask->SetSoftness(12);
    // SmallClientMatchDisplay looks the mask up on this same object and switches it in
    // UpdateLights, so it must not move to a child.
    mask->SetEnabled(false);
    auto* display = row->AddComponent<SmallClientMatchDisplay>();

    auto* divider = Theme::AddPanel(row, "Divider", ColorToken::Divider);
    auto* dividerRect = RectTransform::Of(divider->gameObject());
    dividerRect->SetAnchors({ 0, 1 }, { 1, 1 });
    dividerRect->SetPivot({ 0.5f, 1 });
    dividerRect->SetOffsetMin({ Metrics::SpaceLarge, -Metrics::DividerHeight });
    dividerRect->SetOffsetMax({ -Metrics::SpaceLarge, 0 });

    // The light: a short upright bar at the row's left edge with a soft glow in its colour.
    auto* light = Theme::AddPanel(row, "Light", ColorToken::Pending, Theme::PillSprite);
    light->SetPixelsPerUnitMultiplier(31.0f / 4);
    Place(light->gameObject(), { 0, 0.5f }, { 14, 0 }, { 8, 72 });
    auto* glow = light->gameObject()->AddComponent<Platform::UI::Shadow>();
    // Only the 0.85 lasts: PaintOutcomeLight replaces the colour but keeps the shadow's alpha.
    // With no distance, the shadow spreads around the bar through its blur alone.
    glow->SetEffectColor(Theme::Colour(ColorToken::Pending, 0.85f));
    glow->SetEffectDistance({ 0, 0 });
    glow->SetBlur(14);
    auto* gradient = light->gameObject()->AddComponent<BrimwoodFramework::Utility::Rendering::UIGradient>();
    gradient->SetGradientType(BrimwoodFramework::Utility::Rendering::UIGradient::Type::Vertical);
    // The bar is strongest at mid-height and drops to 0.55 alpha at both ends. PaintOutcomeLight
    // rewrites the colour keys and keeps these alpha keys.
    gradient->SetEffectGradient(Platform::Engine::Gradient(
        { { Theme::Colour(ColorToken::Pending), 0 }, { Theme::Colour(ColorToken::Pending), 1 } },
        { { 0.55f, 0 }, { 1, 0.5f }, { 0.55f, 1 } }));
    display->lightImage = light;
    display->lightImageTrueShadow = glow;
    display->lightShadowGradient = gradient;

    GameObject* cell = Platform::UI::CreateUIObject("LeftInfo", row);
    Place(cell, { 0, 0.5f }, { CellWidth / 2, 0 }, { CellWidth, SmallClientMatchDisplay::CellHeight });
    display->leftInfoContainer = RectTransform::Of(cell);
    auto* crown = Theme::AddIcon(cell, "Crown", "Crown", ColorToken::Vip, 44);
    // The crown's centre is 30 below the cell's top, so at 44 tall it ends 52 below; SetVipDisplay
    // starts the text at 60 to clear it.
    Place(crown->gameObject(), { 0.5f, 1 }, { 0, -30 }, { 44, 44 });
    display->crown = crown->gameObject();
    auto* info = Theme::AddText(cell, "Text", {}, TypeRole::Row, ColorToken::Text, TextAlignment::Center);
    info->SetFontStyle(Platform::UI::FontStyle::Bold);
    auto* infoRect = Views::Stretch(info->gameObject());
    // Only the left inset is set here. SetVipDisplay writes the right one, also 15, together with
    // the top, which leaves 176 - 30 = 146 units for the text.
    infoRect->SetOffsetMin({ 15, 0 });
    display->leftInfo = info;

    auto* separator = Theme::AddPanel(row, "CellLine", ColorToken::Divider);
    Place(separator->gameObject(), { 0, 0.5f }, { CellWidth, 0 }, { Metrics::DividerHeight, 72 });

    // The 48-unit lines centred 26 above and below the middle leave a 4-unit gap, from -2 to 2.
    AddTeam(row, "TeamOne", 26, *display, true);
    AddTeam(row, "TeamTwo", -26, *display, false);
    auto* chevron = Theme::AddIcon(row, "Chevron", "ChevronRight", ColorToken::TextMuted, 40);
    Place(chevron->gameObject(), { 1, 0.5f }, { -(Metrics::SpaceLarge + 20), 0 }, { 40, 40 });
    return display;
}

// The row template becomes a sibling of the block, not a child, so the block's column holds only
// the header at first.
CompetitionClientContainer* MakeCompetitionContainer(GameObject* templates)
{
    SmallClientMatchDisplay* rowTemplate = MakeMatchRow(templates);

    auto* card = Theme::AddPanel(templates, "Competition", ColorToken::Surface, Theme::CardSprite);
    GameObject* block = card->gameObject();
    RectTransform::Of(block)->SetSizeDelta({ 1080 - 2 * Metrics::OuterMargin, Metrics::CompetitionHeaderHeight });
    auto* stack = Views::AddColumn(block, { 0, 0, 0, Metrics::SpaceSmall }, 0);
    // Header and rows keep their own heights and the fitter sizes the card to their sum: with
    // three 130-unit rows that is 96 + 390 = 486, plus the padding.
    stack->SetChildForceExpandHeight(false);
    block->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    auto* container = block->AddComponent<CompetitionClientContainer>();
    container->matchDisplay = rowTemplate;

    GameObject* header = Platform::UI::CreateUIObject("Header", block);
    Views::SetLayoutHeight(header, Metrics::CompetitionHeaderHeight);
    constexpr float Flag = 56;
    auto* slot = Theme::AddRoundBadge(header, "FlagSlot", Theme::Colour(ColorToken::SurfaceRaised), Flag);
    Place(slot->gameObject(), { 0, 0.5f }, { Metrics::SpaceLarge + Flag / 2, -4 }, { Flag, Flag });
    auto* world = Theme::AddIcon(slot->gameObject(), "World", "World", ColorToken::TextMuted, 36);
    Place(world->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 36, 36 });
    auto* flag = Platform::UI::CreateUIObject<Platform::UI::Image>("Flag", slot->gameObject());
    flag->SetPreserveAspect(true);
    Place(flag->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { Flag, Flag });
    container->flag = flag->gameObject();
    container->flagImage = flag;

    GameObject* texts = Platform::UI::CreateUIObject("Texts", header);
    auto* textsRect = Views::Stretch(texts);
    textsRect->SetOffsetMin({ Metrics::SpaceLarge + Flag + Metrics::SpaceMedium, 0 });
    // Taking 8 units off the top lowers the middle by 4, in line with the badge's -4.
    textsRect->SetOffsetMax({ -Metrics::SpaceLarge, -8 });
    auto* column = Views::AddColumn(texts, {}, 2);
    column->SetChildAlignment(Platform::UI::TextAnchor::MiddleLeft);
    column->SetChildForceExpandHeight(false);
    auto* name = Theme::AddText(texts, "Name", {}, TypeRole::Row, ColorToken::Text);
    name->SetFontStyle(Platform::UI::FontStyle::Bold);
    // Name, gap and country take 44 + 2 + 36 = 82 of the 88 units left in the 96-unit header.
    Views::SetLayoutHeight(name->gameObject(), 44);
    container->competitionName = name;
    auto* country = Theme::AddText(texts, "Country", {}, TypeRole::Caption, ColorToken::TextMuted);
    Views::SetLayoutHeight(country->gameObject(), 36);
    container->countryRegionObject = country->gameObject();
    container->countryRegionName = country;
    block->SetActive(false);
    rowTemplate->gameObject()->SetActive(false);
    return container;
}

} // namespace ClientApp::DisplayElements::Matches::MatchListScene
