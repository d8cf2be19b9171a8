// The social-media page's layout. Sections: shared pieces, the selection panel, the table and its
// templates, the one-versus-one templates, the two views, the page.

#include "admin/screens/pages/socialmedia/SocialMediaPagePrefab.h"

#include "admin/screens/display/hierarchy/HierarchyPrefabs.h"
#include "admin/screens/shell/AdminShell.h"
#include "admin/screens/theme/AdminTheme.h"
#include "common/ui/buttons/CheckBox.h"
#include "common/ui/tickets/TicketDisplayPrefab.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Pages::SocialMedia {

using Platform::Engine::GameObject;
using Platform::UI::FontStyle;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Platform::UI::TextAnchor;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

// The content area at the reference size, which is what the fixed column widths and the preview
// scales below are worked out from.
constexpr float ContentWidth = Metrics::ReferenceWidth - Metrics::RailWidth - 2 * Metrics::OuterMargin;
constexpr float ContentHeight = Metrics::ReferenceHeight - Metrics::ToolbarHeight - 2 * Metrics::OuterMargin;
constexpr float PickerWidth = 560;
constexpr float Gap = Metrics::SpaceLarge;
// The rest of the content after the picker and the gap, so picker, gap and preview together come
// to exactly ContentWidth.
constexpr float PreviewWidth = ContentWidth - PickerWidth - Gap;
// The room kept free above the stage. BuildPreview insets the stage by it and BuildOneVsOneView
// subtracts it again to find the stage's height, so both follow a change here.
constexpr float PreviewHeaderHeight = 96;

// The sum of a table row's parts: 36 + 290 + 24 + 300 + 24 + 290 + 36 = 1000. RowTemplate and
// TableCaptions hold those parts as plain numbers, so a new width means new numbers there.
constexpr float TableWidth = 1000;
// Space under the last row; BuildTable uses it for the bottom edge alone.
constexpr float TablePadding = 40;

// --- Shared pieces

// A filled circle (the round sprite drawn whole, not nine-sliced as the theme's panels are).
Platform::UI::Image* Circle(GameObject* parent, std::string name, ColorToken colour, float alpha = 1)
{
    auto* image = Theme::AddPanel(parent, std::move(name), colour, Theme::PillSprite);
    image->SetType(Platform::UI::Image::Type::Simple);
    // The colour is set again because AddPanel takes no alpha, which the faint rings and glows
    // need.
    image->SetColor(Theme::Colour(colour, alpha));
    return image;
}

GameObject* Card(GameObject* parent, const std::string& name)
{
    auto* card = Theme::AddPanel(parent, name, ColorToken::Surface, Theme::CardSprite);
    card->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    return card->gameObject();
}

// A column of `width` at the left (x from the content's left edge) over the content's height.
GameObject* Column(GameObject* parent, const std::string& name, float x, float width)
{
    GameObject* card = Card(parent, name);
    auto* rect = RectTransform::Of(card);
    // The anchors span the parent's full height, so a size delta of 0 in y means exactly that
    // height, while x is a plain width. With the pivot on the left edge, x is where the column
    // begins.
    rect->SetAnchors({ 0, 0 }, { 0, 1 });
    rect->SetPivot({ 0, 0.5f });
    rect->SetSizeDelta({ width, 0 });
    rect->SetAnchoredPosition({ x, 0 });
    return card;
}

Platform::UI::Text* ExportText(GameObject* parent, std::string name, std::string text, float size, ColorToken colour,
    FontStyle style = FontStyle::Normal, TextAlignment alignment = TextAlignment::Left, bool wrap = false)
{
    auto* label = Theme::AddText(parent, std::move(name), std::move(text), TypeRole::Body, colour, alignment, wrap);
    // The Body role is just a starting point: size and style are replaced here, so the exported
    // images choose their own sizes, apart from the type scale of the app's screens.
    label->SetFontSize(size);
    label->SetFontStyle(style);
    return label;
}

GameObject* Stack(GameObject* object, bool vertical, float spacing, Platform::UI::RectOffset padding,
    TextAnchor alignment = TextAnchor::UpperLeft)
{
    Platform::UI::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (vertical)
        group = object->AddComponent<Platform::UI::VerticalLayoutGroup>();
    else
        group = object->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    group->SetSpacing(spacing);
    group->SetPadding(padding);
    group->SetChildAlignment(alignment);
    // The group sets its children's sizes from their layout values, so a child in a stack is sized
    // through a LayoutElement or its own content; a size delta set on it by hand would be
    // overwritten.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    // Children of a column are stretched to its full width. In a row they keep their preferred
    // widths, and spare room goes to those with a flexible width.
    group->SetChildForceExpandWidth(vertical);
    // Heights are not stretched, so a column's spare height does not spread its children apart and
    // a row's short cells stay short and follow the alignment.
    group->SetChildForceExpandHeight(false);
    return object;
}

// --- The selection panel

struct TreePanel {
    // Pointers to the parts of a finished panel, which the scene owns. BuildTreePanel fills them
    // before the view component is added, and Bind then hands them to that view.
    Common::DatePicker::DatePickerOrchestrator* picker { nullptr };
    Common::Filtering::SearchFilter* search { nullptr };
    Common::Buttons::InteractableCheckbox* freeOnly { nullptr };
    Common::Buttons::CustomButton* forceDownload { nullptr };
    Platform::UI::ScrollRect* scroll { nullptr };
};

Common::DatePicker::Local::DateDisplayObject* DayTileTemplate(GameObject* templates, float width)
{
    GameObject* object = Platform::UI::CreateUIObject("DayTile", templates);
    RectTransform::Of(object)->SetSizeDelta({ width, 64 });
    auto* tile = object->AddComponent<Common::DatePicker::Local::DateDisplayObject>();
    tile->inactive = Theme::Colour(ColorToken::TextMuted);
    tile->topText = Theme::AddText(object, "Top", {}, TypeRole::Button, ColorToken::Text, TextAlignment::Center);
    // In the 64-high tile the insets put the upper text from 8 to 34 and the date from 34 to 58,
    // so the two lines meet without overlapping.
    Theme::Fill(tile->topText->gameObject(), 4, 8, 4, 30);
    tile->dateText = Theme::AddText(object, "Date", {}, TypeRole::Caption, ColorToken::Text, TextAlignment::Center);
    Theme::Fill(tile->dateText->gameObject(), 4, 34, 4, 6);
    // The tile is a pattern for the picker and is not meant to be seen itself.
    object->SetActive(false);
    return tile;
}

Common::DatePicker::DatePickerOrchestrator::StepControl StepButton(
    GameObject* strip, const char* name, const char* icon, float x)
{
    // The background is the click area and carries the button; the arrow on top of it is handed
    // back separately, as the picker's step control takes both.
    auto* hit = Theme::AddPanel(strip, name, ColorToken::SurfaceSunken, Theme::BadgeSprite, true);
    // Here x is the horizontal anchor, 0 for the strip's left end and 1 for its right end.
    // DayPicker sets the distance from that end afterwards.
    Theme::Place(hit->gameObject(), { x, 0.5f }, { 0, 0 }, { 48, 48 });
    auto* arrow = Theme::AddIcon(hit->gameObject(), "Icon", icon, ColorToken::Text, 22);
    Theme::Place(arrow->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 22, 22 });
    auto* button = hit->gameObject()->AddComponent<Common::Buttons::CustomButton>();
    return { button, arrow->gameObject() };
}

Common::DatePicker::DatePickerOrchestrator* DayPicker(GameObject* panel, GameObject* templates, float width)
{
    GameObject* strip = Platform::UI::CreateUIObject("DatePicker", panel);
    Theme::TopStrip(strip, 72, 20);
    // A negative width delta on a stretched strip makes it 40 narrower than the card, 20 on either
    // side.
    RectTransform::Of(strip)->SetSizeDelta({ -40, 72 });
    auto* picker = strip->AddComponent<Common::DatePicker::DatePickerOrchestrator>();
    // The same 40 as in the strip's size delta; the two have to change together or the slots no
    // longer fit the strip.
    const float inner = width - 40;
    // Each end gives up 56 to a step button and the rest is split in three. For a panel 560 wide:
    // inner is 520 and a slot is (520 - 112) / 3 = 136, so the pill and the tiles are 128 wide.
    const float slot = (inner - 2 * 56) / 3;
    // The chosen day sits in the middle slot on an ink pill, so its white texts read on the light card.
    auto* chosen = Theme::AddPanel(strip, "Chosen", ColorToken::Rail, Theme::BadgeSprite);
    Theme::Place(chosen->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { slot - 8, 64 });
    const char* names[] = { "Left", "Middle", "Right" };
    Platform::UI::RectTransform* slots[3];
    // The slots are created after the pill, so the tiles put into them are drawn over it. With
    // slots of 136 their centres lie at -136, 0 and 136 from the strip's middle.
    for (int i = 0; i < 3; ++i) {
        GameObject* object = Platform::UI::CreateUIObject(names[i], strip);
        Theme::Place(object, { 0.5f, 0.5f }, { (float(i) - 1) * slot, 0 }, { slot, 64 });
        slots[i] = RectTransform::Of(object);
    }
    picker->leftContainer = slots[0];
    picker->middleContainer = slots[1];
    picker->rightContainer = slots[2];
    // The tile is as wide as the pill, so the chosen day covers it exactly.
    picker->dateDisplayTemplate = DayTileTemplate(templates, slot - 8);
    picker->back = StepButton(strip, "Back", "ChevronLeft", 0);
    RectTransform::Of(picker->back.button->gameObject())->SetAnchoredPosition({ 24, 0 });
    picker->forward = StepButton(strip, "Forward", "ChevronRight", 1);
    RectTransform::Of(picker->forward.button->gameObject())->SetAnchoredPosition({ -24, 0 });
    return picker;
}

Common::Buttons::InteractableCheckbox* FreeOnlySwitch(GameObject* panel)
{
    auto* hit = Theme::AddPanel(panel, "FreeOnly", ColorToken::Surface, {}, true);
    // Fully transparent, as this panel is there to catch clicks over the whole 300 by 48 area, so
    // that the label works as well as the small box.
    hit->SetColor(Theme::Colour(ColorToken::Surface, 0));
    GameObject* object = hit->gameObject();
    Theme::Place(object, { 0, 1 }, { 20, -176 }, { 300, 48 });
    auto* box = Theme::AddPanel(object, "Box", ColorToken::Divider, Theme::BadgeSprite);
    Theme::Place(box->gameObject(), { 0, 0.5f }, { 0, 0 }, { 28, 28 });
    auto* mark = Theme::AddPanel(box->gameObject(), "Mark", ColorToken::Accent, Theme::BadgeSprite);
    // The mark covers the whole box, so showing or hiding this one object, with the tick inside
    // it, changes the switch's look.
    Theme::Fill(mark->gameObject());
    auto* tick = Theme::AddIcon(mark->gameObject(), "Tick", "Check", ColorToken::OnAccent, 20);
    Theme::Place(tick->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 20, 20 });
    // Hidden from the start, in keeping with an unticked switch.
    mark->gameObject()->SetActive(false);
    auto* look = box->gameObject()->AddComponent<Common::Buttons::CheckBox>();
    look->checkboxImage = box;
    // Both states share one sprite; the difference comes from the accent-coloured mark lying over
    // the divider-coloured box.
    look->checkedSprite = Platform::UI::Sprites::Get(Theme::BadgeSprite);
    look->uncheckedSprite = Platform::UI::Sprites::Get(Theme::BadgeSprite);
    look->uncheckedColor = Theme::Colour(ColorToken::Divider);
    look->checkMark = mark->gameObject();
    auto* label = Theme::AddText(object, "Label", "Free predictions only", TypeRole::Row, ColorToken::Text);
    // The left inset of 40 clears the 28-wide box and leaves 12 between box and text.
    Theme::Fill(label->gameObject(), 40, 0, 0, 0);
    auto* check = object->AddComponent<Common::Buttons::InteractableCheckbox>();
    check->_checkbox = look;
    check->animateImages = false;
    return check;
}

TreePanel BuildTreePanel(GameObject* view, GameObject* templates, const std::string& heading)
{
    TreePanel panel;
    // The card's parts are placed by fixed distances from its top: search at 108, switch and
    // button at 176, heading from 244 to 268, divider from 274 to 276, tree from 286. When one
    // part grows, the ones below it have to be moved by hand.
    GameObject* card = Column(view, "Picker", 0, PickerWidth);
    panel.picker = DayPicker(card, templates, PickerWidth);

    auto* field = Theme::AddInputField(card, "Search", "Search");
    Theme::Place(field->gameObject(), { 0, 1 }, { 20, -108 }, { PickerWidth - 40, Metrics::FieldHeight });
    auto* glass = Theme::AddIcon(field->gameObject(), "Glass", "Search", ColorToken::TextMuted, 20);
    Theme::Place(glass->gameObject(), { 1, 0.5f }, { -16, 0 }, { 20, 20 });
    // The filter sits on the input field's own object, next to the field whose text it works with.
    panel.search = field->gameObject()->AddComponent<Common::Filtering::SearchFilter>();

    panel.freeOnly = FreeOnlySwitch(card);
    auto* again = Theme::AddSecondaryButton(card, "ForceDownload", "Download again");
    // Measured from the right edge, the button covers 340 to 540 of the 560-wide card. The switch
    // on the same line covers 20 to 320, which leaves 20 between them.
    Theme::Place(again->gameObject(), { 1, 1 }, { -20, -176 }, { 200, Metrics::ButtonHeight });
    panel.forceDownload = again;

    auto* caption = Theme::AddText(card, "Heading", heading, TypeRole::Badge, ColorToken::TextMuted);
    Theme::Place(caption->gameObject(), { 0, 1 }, { 20, -244 }, { PickerWidth - 40, 24 });
    auto* divider = Theme::AddPanel(card, "Divider", ColorToken::Divider);
    Theme::Place(divider->gameObject(), { 0.5f, 1 }, { 0, -274 }, { PickerWidth, 2 });

    GameObject* area = Platform::UI::CreateUIObject("TreeArea", card);
    // This area is inset from all four edges of the card, so the tree takes whatever height is
    // left below the divider.
    Theme::Fill(area, 16, 286, 16, 16);
    GameObject* content = Display::Hierarchy::MakeHierarchyList(area, "Tree");
    // MakeHierarchyList returns the object that holds the nodes, and the scroll rect is two levels
    // above it. This line depends on that nesting and would find nothing if a level were added or
    // taken away.
    panel.scroll = content->parent()->parent()->GetComponent<Platform::UI::ScrollRect>();
    return panel;
}

void Bind(MatchTreeView& view, const TreePanel& panel)
{
    view.datePicker = panel.picker;
    view.searchFilter = panel.search;
    view.freePredictionsOnly = panel.freeOnly;
    view.forceDownload = panel.forceDownload;
    view.scroll = panel.scroll;
    // The competition template comes from the hierarchy prefabs and not from the panel, so both
    // views build their nodes from the same source.
    view.competitionComposer = Display::Hierarchy::HierarchyCompetitionTemplate();
}

// The preview column: a header (title, one muted line, the actions row) over a sunken stage.
struct Preview {
    // The two places left for the caller to fill: the toolbar buttons go under actions, the image
    // or table under stage.
    GameObject* actions { nullptr };
    GameObject* stage { nullptr };
};

Preview BuildPreview(GameObject* view, const std::string& title, const std::string& line)
{
    Preview preview;
    // The column starts where the picker and the gap end, which is why its width is the remaining
    // PreviewWidth.
    GameObject* card = Column(view, "Preview", PickerWidth + Gap, PreviewWidth);
    auto* heading = Theme::AddText(card, "Title", title, TypeRole::Section, ColorToken::Text);
    Theme::Place(heading->gameObject(), { 0, 1 }, { 28, -22 }, { 520, 32 });
    auto* hint = Theme::AddText(card, "Hint", line, TypeRole::Caption, ColorToken::TextMuted);
    Theme::Place(hint->gameObject(), { 0, 1 }, { 28, -56 }, { 560, 24 });
    preview.actions = Platform::UI::CreateUIObject("Actions", card);
    Theme::Place(preview.actions, { 1, 1 }, { -24, -24 }, { 520, Metrics::ButtonHeight });
    auto* row = preview.actions->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    // Buttons gather at the right end in the order they are added, so the one added last stands
    // nearest the edge.
    row->SetChildAlignment(TextAnchor::MiddleRight);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(false);
    // Unlike in Stack, the height is stretched here, which gives the buttons the row's full
    // ButtonHeight.
    row->SetChildForceExpandHeight(true);
    auto* stage = Theme::AddPanel(card, "Stage", ColorToken::SurfaceSunken, Theme::BadgeSprite, true);
    preview.stage = stage->gameObject();
    // The stage begins 96 + 8 = 104 below the card's top and keeps 24 free on the other sides, so
    // it is 48 narrower and 128 lower than the card.
    Theme::Fill(preview.stage, 24, PreviewHeaderHeight + 8, 24, 24);
    return preview;
}

// --- The table and its templates

GameObject* TableHeader(GameObject* table)
{
    auto* band = Theme::AddPanel(table, "Header", ColorToken::ExportSurface, Theme::CardSprite);
    GameObject* header = band->gameObject();
    // The -1 states no preferred width, since the table's column stretches the header anyway; the
    // height of 168 holds the title, which ends at 94 + 60 = 154.
    Theme::Prefer(header, -1, 168);
    auto* accent = Theme::AddPanel(header, "Accent", ColorToken::Accent, Theme::BadgeSprite);
    Theme::Place(accent->gameObject(), { 0, 1 }, { 36, -40 }, { 64, 8 });
    auto* brand = ExportText(header, "Brand", "ZENTOR", 26, ColorToken::Accent, FontStyle::Bold);
    Theme::Place(brand->gameObject(), { 0, 1 }, { 36, -58 }, { 400, 32 });
    auto* title = ExportText(header, "Title", "Predictions of the day", 48, ColorToken::ExportText, FontStyle::Bold);
    Theme::Place(title->gameObject(), { 0, 1 }, { 36, -94 }, { 620, 60 });
    // Left empty here; BuildTable finds this label by the name "Day" and passes it on to the view,
    // so the name must stay the same in both places.
    auto* day = ExportText(header, "Day", "", 26, ColorToken::ExportTextMuted, FontStyle::Normal, TextAlignment::Right);
    Theme::Place(day->gameObject(), { 1, 1 }, { -36, -108 }, { 400, 36 });
    return header;
}

GameObject* TableCaptions(GameObject* table)
{
    GameObject* captions = Platform::UI::CreateUIObject("Captions", table);
    Theme::Prefer(captions, -1, 64);
    struct Caption {
        const char* name;
        const char* text;
        float x;
        float width;
    };
    // The x values repeat where RowTemplate's cells begin: 36 for the padding, 36 + 290 + 24 = 350
    // and 350 + 300 + 24 = 674. Captions are placed by hand and not by a layout group, so a change
    // to a cell, the padding or the spacing has to be made here too.
    const Caption columns[] = { { "Competition", "COMPETITION", 36, 290 }, { "Match", "MATCH", 350, 300 },
        { "Predictions", "PREDICTIONS", 674, 290 } };
    for (const Caption& column : columns) {
        auto* text = ExportText(captions, column.name, column.text, 20, ColorToken::ExportTextMuted, FontStyle::Bold);
        Theme::Place(text->gameObject(), { 0, 0.5f }, { column.x, -4 }, { column.width, 28 });
    }
    return captions;
}

GameObject* SeparatorTemplate(GameObject* templates)
{
    auto* line = Theme::AddPanel(templates, "Separator", ColorToken::ExportDivider);
    // Two units high and without a width of its own, so the table's column stretches the line
    // across.
    Theme::Prefer(line->gameObject(), -1, 2);
    line->gameObject()->SetActive(false);
    return line->gameObject();
}

// A fixed-width cell of a row that is at least `minHeight` tall.
GameObject* Cell(GameObject* row, const char* name, float width, float minHeight)
{
    GameObject* cell = Platform::UI::CreateUIObject(name, row);
    // The cell has a preferred width but no preferred height, so beyond minHeight it grows only if
    // a layout group on the cell itself asks for more.
    auto* element = cell->AddComponent<Platform::UI::LayoutElement>();
    element->SetPreferredWidth(width);
    element->SetMinHeight(minHeight);
    return cell;
}

ExcelMatchRow* RowTemplate(GameObject* templates)
{
    GameObject* object = Platform::UI::CreateUIObject("Row", templates);
    RectTransform::Of(object)->SetSizeDelta({ TableWidth, 96 });
    // The padding is left, right, top, bottom. With three cells and two gaps of 24 the row comes
    // to exactly TableWidth, and a cell of 64 makes it at least 64 + 40 = 104 high.
    Stack(object, false, 24, { 36, 36, 20, 20 }, TextAnchor::MiddleLeft);
    auto* row = object->AddComponent<ExcelMatchRow>();

    // The flag and the name side by side; a hidden flag leaves its room to the name.
    GameObject* competition = Cell(object, "Competition", 290, 64);
    Stack(competition, false, 14, {}, TextAnchor::MiddleLeft);
    competition->GetComponent<Platform::UI::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto* flag = Theme::AddIcon(competition, "Flag", {}, ColorToken::ExportText, 36);
    // White leaves the sprite's own colours untouched; the tint given to AddIcon would otherwise
    // colour the flag.
    flag->SetColor(Platform::Engine::Color::white);
    Theme::Prefer(flag->gameObject(), 40, 30);
    row->flagImage = flag;
    auto* name = ExportText(competition, "Name", "", 26, ColorToken::ExportText, FontStyle::Bold, TextAlignment::Left, true);
    // The name takes what the flag leaves: 290 - 40 - 14 = 236 beside a flag and the full 290
    // without one. Wrapped lines make the cell, and with it the row, taller.
    name->gameObject()->AddComponent<Platform::UI::LayoutElement>()->SetFlexibleWidth(1);
    row->competitionText = name;

    // This cell has no layout group, so its children are placed by anchors and the length of the
    // team names does not affect the row's height.
    GameObject* match = Cell(object, "Match", 300, 64);
    auto* badge = Circle(match, "Badge", ColorToken::ExportDivider);
    Theme::Place(badge->gameObject(), { 0, 0.5f }, { 0, 0 }, { 44, 44 });
    auto* sport = Theme::AddIcon(badge->gameObject(), "Sport", {}, ColorToken::ExportText, 26);
    Theme::Place(sport->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 26, 26 });
    row->sportTypeImage = sport;
    auto* teams = ExportText(match, "Teams", "", 26, ColorToken::ExportText, FontStyle::Normal, TextAlignment::Left, true);
    // The inset of 58 is the 44-wide badge plus a gap of 14, the same gap as between flag and
    // competition name.
    Theme::Fill(teams->gameObject(), 58, 0, 0, 0);
    // Since the cell does not grow with the text, names that do not fit end in an ellipsis.
    teams->SetOverflowMode(Platform::UI::TextOverflowMode::Ellipsis);
    row->matchesText = teams;

    GameObject* lines = Platform::UI::CreateUIObject("Predictions", object);
    auto* element = lines->AddComponent<Platform::UI::LayoutElement>();
    element->SetPreferredWidth(290);
    // The last cell also takes spare width. At TableWidth there is none, so it stays at 290 and
    // lines up with its caption.
    element->SetFlexibleWidth(1);
    // The lines stand under each other, 6 apart, and their heights add up, so the row grows with
    // its predictions.
    Stack(lines, true, 6, {}, TextAnchor::MiddleLeft);
    auto* first = ExportText(lines, "Prediction", "", 24, ColorToken::ExportText, FontStyle::Normal, TextAlignment::Left, true);
    // The sprite assets make the win and loss marks available inside the text itself, so a mark
    // can stand in the line with the words.
    first->SetSpriteAsset({ Common::Tickets::TicketDisplayPrefab::WinMark(), Common::Tickets::TicketDisplayPrefab::LossMark() });
    row->predictionText = first;

    object->SetActive(false);
    return row;
}

// The captured table: a dark card that grows with its rows.
Platform::UI::RectTransform* BuildTable(GameObject* parent, Platform::UI::Text** dayText)
{
    auto* card = Theme::AddPanel(parent, "Table", ColorToken::ExportBackground, Theme::CardSprite);
    GameObject* table = card->gameObject();
    auto* rect = RectTransform::Of(table);
    // Anchor and pivot are both at the top centre, so the table grows downwards while its top edge
    // stays where it is.
    rect->SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
    rect->SetPivot({ 0.5f, 1 });
    rect->SetSizeDelta({ TableWidth, 0 });
    rect->SetAnchoredPosition({ 0, 0 });
    Stack(table, true, 0, { 0, 0, 0, TablePadding });
    // The fitter replaces the height of 0 given above with the sum of the children; the width is
    // left alone and stays at TableWidth.
    table->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    // Header and captions are the first children, so in the column's order whatever is added to
    // the table later comes below them.
    GameObject* header = TableHeader(table);
    *dayText = header->Find("Day")->GetComponent<Platform::UI::Text>();
    TableCaptions(table);
    return rect;
}

// --- The one-versus-one templates

GameObject* TeamSide(GameObject* card, const char* name, float x, float badgeSize, float nameSize,
    Platform::UI::Text** teamName, Platform::UI::Image** teamImage, Platform::UI::Text** initials)
{
    GameObject* side = Platform::UI::CreateUIObject(name, card);
    // Wide enough for the badge with 40 to spare on either side. In height the ring takes
    // badgeSize + 16 and the name 168, which leaves 16 of the extra 200 between them.
    Theme::Place(side, { x, 0.5f }, { 0, 0 }, { badgeSize + 80, badgeSize + 200 });
    // With the pivot in the middle, x marks the centre of the side, so anchors such as 0.25 and
    // 0.75 place the two teams as mirror images.
    RectTransform::Of(side)->SetPivot({ 0.5f, 0.5f });
    auto* ring = Circle(side, "Ring", ColorToken::Accent, 0.35f);
    Theme::Place(ring->gameObject(), { 0.5f, 1 }, { 0, 0 }, { badgeSize + 16, badgeSize + 16 });
    auto* badge = Circle(side, "Badge", ColorToken::ExportSurface);
    // Moved down by 8 and 16 smaller than the ring, the badge shares its centre and leaves an even
    // rim of 8.
    Theme::Place(badge->gameObject(), { 0.5f, 1 }, { 0, -8 }, { badgeSize, badgeSize });
    // Letters and logo share the badge. OneVsOneComposer::Initialise switches on the one that
    // applies, so they are not seen together once a match is set.
    auto* letters = ExportText(badge->gameObject(), "Initials", "", badgeSize * 0.34f, ColorToken::ExportText,
        FontStyle::Bold, TextAlignment::Center);
    Theme::Fill(letters->gameObject());
    auto* logo = Theme::AddIcon(badge->gameObject(), "Logo", {}, ColorToken::ExportText, badgeSize * 0.62f);
    // White again, so that a team's icon keeps its own colours.
    logo->SetColor(Platform::Engine::Color::white);
    Theme::Place(logo->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { badgeSize * 0.62f, badgeSize * 0.62f });
    auto* text = ExportText(side, "Name", "", nameSize, ColorToken::ExportText, FontStyle::Bold, TextAlignment::Top, true);
    Theme::Place(text->gameObject(), { 0.5f, 0 }, { 0, 0 }, { badgeSize + 80, 168 });
    // The name box has a fixed height of 168; longer names wrap first and are then cut with an
    // ellipsis.
    text->SetOverflowMode(Platform::UI::TextOverflowMode::Ellipsis);
    *teamName = text;
    *teamImage = logo;
    *initials = letters;
    return side;
}

OneVsOneComposer* BuildMatchday(GameObject* parent, const char* name, Platform::UI::Vector2 size, float scale)
{
    auto* background = Theme::AddPanel(parent, name, ColorToken::ExportBackground, Theme::CardSprite);
    GameObject* card = background->gameObject();
    Theme::Place(card, { 0.5f, 0.5f }, { 0, 0 }, size);
    // The card is laid out at its full size and shrunk as a whole, so all measures inside it are
    // in the image's own units, whatever room the preview has.
    RectTransform::Of(card)->SetLocalScale({ scale, scale, 1 });
    const bool wide = size.x > size.y;
    // Most measures are fractions of the shorter side, so one function serves both shapes: unit is
    // 1080 for the 1080 by 1080 card and 675 for the 1200 by 675 one.
    const float unit = std::min(size.x, size.y);

    // A soft accent glow behind the mark and a band at the bottom.
    auto* glow = Circle(card, "Glow", ColorToken::Accent, 0.07f);
    // Created first, so everything added to the card later is drawn over it.
    Theme::Place(glow->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { unit * 0.8f, unit * 0.8f });
    auto* band = Theme::AddPanel(card, "Band", ColorToken::ExportSurface);
    Theme::Place(band->gameObject(), { 0.5f, 0 }, { 0, 0 }, { size.x, unit * 0.13f });

    auto* accent = Theme::AddPanel(card, "Accent", ColorToken::Accent, Theme::BadgeSprite);
    Theme::Place(accent->gameObject(), { 0.5f, 1 }, { 0, -unit * 0.07f }, { 72, 8 });
    auto* kicker = ExportText(card, "Kicker", "MATCH DAY", unit * 0.04f, ColorToken::Accent, FontStyle::Bold,
        TextAlignment::Center);
    // The three heading parts follow each other from the top. On the square card the accent bar
    // starts at 75.6, the kicker runs from 97.2 to 162 and the title from 167.4 to 275.4.
    Theme::Place(kicker->gameObject(), { 0.5f, 1 }, { 0, -unit * 0.09f }, { size.x - 120, unit * 0.06f });
    auto* title = ExportText(card, "Title", "Who takes it?", unit * 0.07f, ColorToken::ExportText, FontStyle::Bold,
        TextAlignment::Center);
    Theme::Place(title->gameObject(), { 0.5f, 1 }, { 0, -unit * 0.155f }, { size.x - 120, unit * 0.1f });

    auto* composer = card->AddComponent<OneVsOneComposer>();
    // The wide card has less height, so its badges take a larger share of it: 675 * 0.34 = 229.5,
    // against 1080 * 0.28 = 302.4 on the square card.
    const float badgeSize = unit * (wide ? 0.34f : 0.28f);
    const float nameSize = unit * (wide ? 0.055f : 0.046f);
    // These three are filled by both TeamSide calls. The first team's values have to be stored in
    // the composer before the second call overwrites them.
    Platform::UI::Text* teamName = nullptr;
    Platform::UI::Image* teamImage = nullptr;
    Platform::UI::Text* initials = nullptr;
    GameObject* left = TeamSide(card, "TeamOne", wide ? 0.22f : 0.25f, badgeSize, nameSize, &teamName, &teamImage, &initials);
    composer->teamOneText = teamName;
    composer->teamOneImage = teamImage;
    composer->teamOneInitials = initials;
    GameObject* right = TeamSide(card, "TeamTwo", wide ? 0.78f : 0.75f, badgeSize, nameSize, &teamName, &teamImage, &initials);
    composer->teamTwoText = teamName;
    composer->teamTwoImage = teamImage;
    composer->teamTwoInitials = initials;
    // Both sides go slightly below the middle to make room for the heading: by 54 on the square
    // card and by 40.5 on the wide one.
    for (GameObject* side : { left, right })
        RectTransform::Of(side)->SetAnchoredPosition({ 0, wide ? -unit * 0.06f : -unit * 0.05f });

    auto* mark = Circle(card, "Versus", ColorToken::Accent);
    // Level with the badges' centres.
    const float badgeCentre = (wide ? -unit * 0.06f : -unit * 0.05f) + (badgeSize + 200) / 2 - 8 - badgeSize / 2;
    // The badge size cancels out of badgeCentre: it is 92 less the sides' downward shift, so 92 -
    // 54 = 38 on the square card and 92 - 40.5 = 51.5 on the wide one. The 200 and the 8 in it
    // repeat TeamSide's numbers and must change with them.
    Theme::Place(mark->gameObject(), { 0.5f, 0.5f }, { 0, badgeCentre }, { unit * 0.15f, unit * 0.15f });
    auto* vs = ExportText(mark->gameObject(), "Text", "VS", unit * 0.055f, ColorToken::OnAccent, FontStyle::Bold,
        TextAlignment::Center);
    Theme::Fill(vs->gameObject());

    auto* footer = ExportText(band->gameObject(), "Footer", "Free and VIP predictions in the app",
        unit * 0.03f, ColorToken::ExportTextMuted, FontStyle::Normal, TextAlignment::Right);
    // Footer and brand both span the whole band and are kept apart by their alignment, one 48 from
    // the right end and the other 48 from the left.
    Theme::Fill(footer->gameObject(), 0, 0, 48, 0);
    auto* brand = ExportText(band->gameObject(), "Brand", "ZENTOR", unit * 0.032f, ColorToken::Accent, FontStyle::Bold,
        TextAlignment::Left);
    Theme::Fill(brand->gameObject(), 48, 0, 0, 0);
    return composer;
}

// --- The two views

GameObject* ViewObject(GameObject* content, const char* name)
{
    GameObject* view = Platform::UI::CreateUIObject(name, content);
    // Both views fill the same content area, one on top of the other, so the page has to keep just
    // one of them active.
    Theme::Fill(view);
    return view;
}

ExcelViewPage* BuildTableView(GameObject* content, GameObject* templates)
{
    GameObject* object = ViewObject(content, "Table");
    TreePanel panel = BuildTreePanel(object, templates, "TICK MATCHES AND PREDICTIONS FOR THE TABLE");
    Preview preview = BuildPreview(object, "Table preview",
        "The ticked matches, as the image shows them.");
    auto* save = Shell::AddToolbarButton(preview.actions, "SaveTable", "Save table", "Document", false);
    auto* pages = Shell::AddToolbarButton(preview.actions, "ExportPages", "Export all pages", "AdminShare", true);

    // The table scrolls in the stage when it grows past it; the capture takes the whole table.
    GameObject* stage = preview.stage;
    // The mask clips the table at the stage's edges, and the stage is its own viewport, so no
    // further object is needed between stage and holder.
    stage->AddComponent<Platform::UI::RectMask2D>();
    auto* scroll = stage->AddComponent<Platform::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* holder = Platform::UI::CreateUIObject("Holder", stage);
    auto* holderRect = RectTransform::Of(holder);
    // The holder spans the stage's width and hangs from its top, so it grows downwards as the
    // content that is scrolled.
    holderRect->SetAnchors({ 0, 1 }, { 1, 1 });
    holderRect->SetPivot({ 0.5f, 1 });
    holderRect->SetSizeDelta({ 0, 0 });
    Stack(holder, true, 0, { 0, 0, 24, 24 }, TextAnchor::UpperCenter);
    // This undoes what Stack set. With the width controlled or expanded, the table would be
    // stretched to the holder instead of keeping its 1000 units.
    holder->GetComponent<Platform::UI::VerticalLayoutGroup>()->SetChildControlWidth(false);
    holder->GetComponent<Platform::UI::VerticalLayoutGroup>()->SetChildForceExpandWidth(false);
    // The holder's height follows the table plus 24 above and below, which gives the scroll rect
    // its range.
    holder->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(holderRect);
    scroll->SetViewport(RectTransform::Of(stage));
    // BuildTable fills this in; it is the header's day label, which the view receives below.
    Platform::UI::Text* day = nullptr;
    auto* table = BuildTable(holder, &day);

    auto* view = object->AddComponent<ExcelViewPage>();
    Bind(*view, panel);
    view->saveExcelImage = save;
    view->smartExcelSave = pages;
    // The row and the separator lie under the inactive templates object, outside the table, so
    // they are no part of the exported image.
    view->excelMatchRow = RowTemplate(templates);
    view->separatorLine = SeparatorTemplate(templates);
    // The view gets the table and not the holder, so the holder's margins of 24 stay out of it.
    view->excelDisplayTransform = table;
    view->dayText = day;
    return view;
}

OneVsOneViewPage* BuildOneVsOneView(GameObject* content, GameObject* templates)
{
    GameObject* object = ViewObject(content, "OneVsOne");
    TreePanel panel = BuildTreePanel(object, templates, "TICK ONE MATCH FOR THE IMAGE");
    Preview preview = BuildPreview(object, "One versus one",
        "The ticked match in the post template.");
    auto* save = Shell::AddToolbarButton(preview.actions, "SaveImage", "Save image", "AdminShare", true);
    preview.stage->AddComponent<Platform::UI::RectMask2D>();
    // The stage's height at the reference size: 32 is the 8 below the header plus the 24 at the
    // bottom, matching the insets in BuildPreview.
    const float stageHeight = ContentHeight - PreviewHeaderHeight - 32;
    // Fitted by height, with 24 free above and below. The returned composer is not needed, because
    // the view's OnFirstStart finds the templates among its children.
    BuildMatchday(preview.stage, "Matchday", { 1080, 1080 }, (stageHeight - 48) / 1080);
    // Fitted by width: the 96 is the stage's two insets of 24 plus a margin of 24 on either side
    // of the card.
    auto* wide = BuildMatchday(preview.stage, "MatchdayWide", { 1200, 675 }, (PreviewWidth - 96) / 1200);
    // While this one is inactive, SaveImage passes it over and takes the square card. It is still
    // filled with the selected match; to export it, the square card has to be deactivated, as the
    // first active one wins.
    wide->gameObject()->SetActive(false);

    auto* view = object->AddComponent<OneVsOneViewPage>();
    Bind(*view, panel);
    view->saveImage = save;
    // The page begins with the table, so this view waits until SocialMediaPage::ShowView activates
    // it, and its first download waits with it.
    object->SetActive(false);
    return view;
}

// One half of the view switch: a caption over a marker fill shown while the half is chosen.
Common::Buttons::CustomButton* SwitchHalf(GameObject* parent, const char* name, const char* caption, float x,
    GameObject** marker)
{
    auto* hit = Theme::AddPanel(parent, name, ColorToken::SurfaceSunken, {}, true);
    // Transparent, so the switch's common background shows through the half that is not chosen,
    // while the panel still serves as the click area.
    hit->SetColor(Theme::Colour(ColorToken::SurfaceSunken, 0));
    GameObject* object = hit->gameObject();
    auto* rect = RectTransform::Of(object);
    // An x of 0 gives the left half and 0.5 the right half. The offsets then pull each edge in by
    // 4, so in the 320-wide switch a half is 160 - 8 = 152 wide.
    rect->SetAnchors({ x, 0 }, { x + 0.5f, 1 });
    rect->SetOffsetMin({ 4, 4 });
    rect->SetOffsetMax({ -4, -4 });
    // Created before the label, so the fill lies under the text. Both halves start with it
    // visible, until ShowView leaves it on for the chosen half alone.
    auto* fill = Theme::AddPanel(object, "Selected", ColorToken::Surface, Theme::BadgeSprite);
    Theme::Fill(fill->gameObject());
    *marker = fill->gameObject();
    // SocialMediaPage looks the text up by the name "Label" to recolour it, so the name has to
    // stay.
    auto* label = Theme::AddText(object, "Label", caption, TypeRole::Button, ColorToken::Text, TextAlignment::Center);
    Theme::Fill(label->gameObject());
    auto* button = object->AddComponent<Common::Buttons::CustomButton>();
    button->animateImages = false;
    return button;
}

} // namespace

SocialMediaPage* BuildSocialMediaPage(GameObject* pages)
{
    Shell::AdminPageFrame frame = Shell::MakePageFrame(pages, "Social media", "Social media");
    auto* switchFill = Theme::AddPanel(frame.actions, "Views", ColorToken::SurfaceSunken, Theme::BadgeSprite);
    // The switch asks for a fixed width because its halves are placed by anchors and give the
    // layout no width of their own.
    Theme::Prefer(switchFill->gameObject(), 320, Metrics::ButtonHeight);
    GameObject* tableMarker = nullptr;
    GameObject* oneVsOneMarker = nullptr;
    auto* tableButton = SwitchHalf(switchFill->gameObject(), "Table", "Table export", 0, &tableMarker);
    auto* oneVsOneButton = SwitchHalf(switchFill->gameObject(), "OneVsOne", "One vs one", 0.5f, &oneVsOneMarker);

    GameObject* templates = Platform::UI::CreateUIObject("Templates", frame.object);
    // An inactive parent keeps every template below it out of sight, whatever its own state. Both
    // views put their patterns here, so it holds one day tile for each picker.
    templates->SetActive(false);
    auto* excel = BuildTableView(frame.content, templates);
    auto* single = BuildOneVsOneView(frame.content, templates);

    // The page component is added once both views and the switch exist, and is then given all of
    // them; ShowView skips any reference that is empty.
    auto* page = frame.object->AddComponent<SocialMediaPage>();
    page->excelView = excel;
    page->oneVsOneView = single;
    page->tableButton = tableButton;
    page->oneVsOneButton = oneVsOneButton;
    page->tableMarker = tableMarker;
    page->oneVsOneMarker = oneVsOneMarker;
    return page;
}

} // namespace AdminApp::Pages::SocialMedia
