/*
 * Builds the match list pages in code: the page layout with its search, summary, scroll view and
 * editor area, the toolbar's date picker, and the objects behind the row and block templates. A
 * row is made in two steps, MakeRowObject for the bare object and BuildRow for its content, with
 * the row component added in between. A block is made by MakeBlockObject and tied to its component
 * by BindBlock, which finds the parts by name. The builders store the parts they make in the
 * components' reference fields, which the row and block code then reads to show its data.
 */
#include "admin/screens/display/matches/MatchListPrefab.h"

#include "admin/screens/shell/AdminShell.h"
#include "admin/screens/theme/AdminTheme.h"
#include "common/ui/buttons/CheckBox.h"
#include "common/ui/datepicker/local/DateDisplayObject.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"

#include <algorithm>
#include <cmath>

namespace AdminApp::Display::Matches {

using BrimwoodFramework::Utility::Rendering::UIGradient;
using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float EditorWidth = 560;
constexpr float ColumnGap = Metrics::SpaceLarge;
constexpr float FilterHeight = Metrics::FieldHeight;
constexpr float SummaryHeight = 104;
// Holds the two team lines that BuildRow places at 12 and 40: each badge is 26 high, so they end
// at 38 and 66 and leave 10 below.
constexpr float RowHeight = 76;
constexpr float HeaderHeight = 60;
constexpr float TimeLeft = 28;
// The time label runs from 28 to 98, so the teams begin 10 after it.
constexpr float TeamsLeft = 108;
// Has to hold the widest case: the undefined group of 64 + 8 + 2 = 74, three tier chips of 112 and
// three gaps of 8 make 434. A wider chip or another tier needs a larger value here.
constexpr float CountsWidth = 440;

GameObject* Card(GameObject* parent, const std::string& name)
{
    auto* card = Theme::AddPanel(parent, name, ColorToken::Surface, Theme::CardSprite);
    card->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    return card->gameObject();
}

// `expandCross` stretches the children only across the stacking direction: in width for a vertical
// group, in height for a horizontal one. Along the stacking direction forced expansion stays off,
// so the children keep their preferred size there unless they are flexible.
template <class Group>
Group* Stack(GameObject* object, float spacing, Platform::UI::TextAnchor alignment, bool expandCross)
{
    auto* layout = object->AddComponent<Group>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(alignment);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    constexpr bool vertical = std::is_same_v<Group, Platform::UI::VerticalLayoutGroup>;
    layout->SetChildForceExpandWidth(vertical && expandCross);
    layout->SetChildForceExpandHeight(!vertical && expandCross);
    return layout;
}

// A four-cell strip for the day's summary: free, ads, VIP and total, each a sunken cell with its text.
Stats::AdminStatsDisplayInfo* AddSummary(GameObject* parent)
{
    GameObject* card = Card(parent, "Summary");
    // The offset puts the strip one medium gap below the filter bar, which takes up the top
    // FilterHeight of the same column.
    Theme::TopStrip(card, SummaryHeight, FilterHeight + Metrics::SpaceMedium);
    auto* info = card->AddComponent<Stats::AdminStatsDisplayInfo>();
    // `names` and `targets` are read with the same index, so their order must match: a swapped
    // entry would put one tier's text in another tier's cell.
    const char* names[] = { "Free", "Ads", "Vip", "Total" };
    Platform::Engine::Ref<Platform::UI::Text>* targets[] = { &info->freeTicketsText, &info->adsTicketsText,
        &info->vipTicketsText, &info->totalText };
    GameObject* cells = Platform::UI::CreateUIObject("Cells", card);
    Theme::Fill(cells, 12, 12, 12, 12);
    auto* row = Stack<Platform::UI::HorizontalLayoutGroup>(cells, 12, Platform::UI::TextAnchor::MiddleLeft, true);
    // Stack leaves the width alone for a horizontal group. Turning it on here lets the four cells
    // share the whole strip.
    row->SetChildForceExpandWidth(true);
    for (int i = 0; i < 4; ++i) {
        auto* cell = Theme::AddPanel(cells, std::string(names[i]) + "Cell", ColorToken::Background, Theme::BadgeSprite);
        auto* text = Theme::AddText(
            cell->gameObject(), names[i], "", TypeRole::Caption, ColorToken::Text, TextAlignment::Left, true);
        if (i == 3) text->SetFontStyle(Platform::UI::FontStyle::Bold);
        text->SetLineSpacing(1.1f);
        Theme::Fill(text->gameObject(), 16, 8, 10, 6);
        *targets[i] = text;
    }
    return info;
}

Common::Filtering::SearchFilter* AddSearch(GameObject* bar)
{
    auto* field = Theme::AddInputField(bar, "Search", "Search");
    GameObject* object = field->gameObject();
    Theme::Prefer(object, -1, FilterHeight);
    // The flexible width lets the search field take what the filter check boxes leave free in the
    // bar.
    if (auto* element = object->GetComponent<Platform::UI::LayoutElement>()) element->SetFlexibleWidth(1);
    auto* icon = Theme::AddIcon(object, "Icon", "Search", ColorToken::TextMuted, 22);
    Theme::Place(icon->gameObject(), { 0, 0.5f }, { 16, 0 }, { 22, 22 });
    // The icon covers 16 to 38, so text and placeholder both start at 50. They need the same
    // insets, or the text would jump when typing begins.
    Theme::Fill(object->Find("Text"), 50, 0, 16, 0);
    Theme::Fill(object->Find("Placeholder"), 50, 0, 16, 0);
    return object->AddComponent<Common::Filtering::SearchFilter>();
}

// Made on the first call and found by name later, so every date picker shares this one tile as its
// template.
Common::DatePicker::Local::DateDisplayObject* TileTemplate()
{
    GameObject* templates = TemplatesRoot();
    if (GameObject* made = templates->Find("AdminDateTile"))
        return made->GetComponent<Common::DatePicker::Local::DateDisplayObject>();
    GameObject* object = Platform::UI::CreateUIObject("AdminDateTile", templates);
    // The width of 104 equals the filled tile behind the middle slot, which AddToolbarDatePicker
    // makes as 108 - 4.
    RectTransform::Of(object)->SetSizeDelta({ 104, Metrics::ButtonHeight });
    auto* tile = object->AddComponent<Common::DatePicker::Local::DateDisplayObject>();
    tile->inactive = Theme::Colour(ColorToken::TextMuted);
    tile->topText = Theme::AddText(object, "Top", {}, TypeRole::Badge, ColorToken::Text, TextAlignment::Center);
    Theme::Fill(tile->topText->gameObject(), 4, 4, 4, 24);
    tile->dateText = Theme::AddText(object, "Date", {}, TypeRole::Caption, ColorToken::Text, TextAlignment::Center);
    Theme::Fill(tile->dateText->gameObject(), 4, 22, 4, 4);
    return tile;
}

Common::DatePicker::DatePickerOrchestrator::StepControl AddStep(GameObject* strip, const char* name,
    const char* icon, Platform::UI::Vector2 anchor, float x)
{
    auto* fill = Theme::AddPanel(strip, name, ColorToken::SurfaceSunken, Theme::BadgeSprite, true);
    Theme::Place(fill->gameObject(), anchor, { x, 0 }, { 40, Metrics::ButtonHeight });
    auto* arrow = Theme::AddIcon(fill->gameObject(), "Icon", icon, ColorToken::Text, 20);
    Theme::Place(arrow->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 20, 20 });
    auto* button = fill->gameObject()->AddComponent<Common::Buttons::CustomButton>();
    return { button, arrow->gameObject() };
}

// A tier chip: the tier's dot and name over its won and lost counts.
GameObject* AddTierChip(GameObject* parent, const char* name, const char* caption, ColorToken colour,
    Platform::Engine::Ref<GameObject>& container, Platform::Engine::Ref<Platform::UI::Text>& won,
    Platform::Engine::Ref<Platform::UI::Text>& lost)
{
    auto* chip = Theme::AddPanel(parent, name, ColorToken::Background, Theme::BadgeSprite);
    GameObject* object = chip->gameObject();
    Theme::Prefer(object, 112, 52);
    auto* dot = Theme::AddPanel(object, "Dot", colour, Theme::PillSprite);
    Theme::Place(dot->gameObject(), { 0, 1 }, { 12, -12 }, { 8, 8 });
    auto* label = Theme::AddText(object, "Tier", caption, TypeRole::Badge, ColorToken::TextMuted);
    Theme::Fill(label->gameObject(), 26, 4, 8, 28);
    // The starting texts have the same form as those ShowCounts writes. In a chip 112 wide the won
    // count covers 12 to 56 and the lost count 60 to 104, so each has 44.
    auto* wonText = Theme::AddText(object, "Won", "W: 0", TypeRole::Caption, ColorToken::Text);
    wonText->SetFontStyle(Platform::UI::FontStyle::Bold);
    Theme::Fill(wonText->gameObject(), 12, 26, 56, 4);
    auto* lostText = Theme::AddText(object, "Lost", "L: 0", TypeRole::Caption, ColorToken::Text);
    lostText->SetFontStyle(Platform::UI::FontStyle::Bold);
    Theme::Fill(lostText->gameObject(), 60, 26, 8, 4);
    // These are references to the row's own fields, so the assignments connect the chip to the row
    // that ShowCounts works on.
    container = object;
    won = wonText;
    lost = lostText;
    return object;
}

// `top` is the distance from the row's upper edge and is negated for the badge, because y grows
// upwards. The three reference parameters are the row's fields for this team and are set at the
// end.
Platform::UI::Text* AddTeam(GameObject* row, const char* name, float top, Platform::Engine::Ref<Platform::UI::Image>& image,
    Platform::Engine::Ref<Platform::UI::Text>& label, Platform::Engine::Ref<Platform::UI::Text>& initials)
{
    auto* badge = Theme::AddPanel(row, std::string(name) + "Badge", ColorToken::SurfaceSunken, Theme::PillSprite);
    Theme::Place(badge->gameObject(), { 0, 1 }, { TeamsLeft, -top }, { 26, 26 });
    // Added before the logo, so the logo is drawn over the letters. While the logo is clear they
    // can be seen through it.
    auto* letters = Theme::AddText(
        badge->gameObject(), "Initials", "", TypeRole::Badge, ColorToken::TextMuted, TextAlignment::Center);
    letters->SetFontSize(10);
    Theme::Fill(letters->gameObject());
    // No picture yet: drawn clear until a logo arrives.
    auto* logo = Theme::AddIcon(badge->gameObject(), "Logo", {}, ColorToken::Surface, 26);
    logo->SetColor(Platform::Engine::Color::clear);
    Theme::Fill(logo->gameObject());
    auto* text = Theme::AddText(row, std::string(name) + "Name", "", TypeRole::Row, ColorToken::Text);
    // The insets give the name a height of 30 for either team: with `top` 12 it runs from 10 to
    // 40, with 40 from 38 to 68. The right inset of 440 + 56 = 496 stops it 8 before the counts,
    // which end 48 from the row's right edge.
    Theme::Fill(text->gameObject(), TeamsLeft + 38, top - 2, CountsWidth + 56, RowHeight - top - 28);
    image = logo;
    label = text;
    initials = letters;
    return text;
}

} // namespace

// Looks through the roots of all loaded scenes on each call and keeps no pointer of its own. If
// the holder has gone with its scene, the next call makes a new one and the templates are built
// again on demand. The holder is inactive, so nothing below it shows; copies placed under an
// active parent do.
GameObject* TemplatesRoot()
{
    for (auto* scene : Platform::Engine::SceneManager::LoadedScenes())
        for (auto& root : scene->roots())
            if (root->name() == "AdminTemplates") return root.get();
    GameObject* holder = GameObject::Create("AdminTemplates");
    holder->SetActive(false);
    return holder;
}

// The list column leaves EditorWidth plus a gap free on the right and the editor area fills that
// width, so the two never overlap. The pointers in the result refer to objects in the tree under
// `content`, and they are valid only as long as that tree exists.
MatchListLayout BuildMatchListLayout(GameObject* content, const std::string& emptyHeadline, const std::string& emptyLine)
{
    MatchListLayout layout;
    layout.listColumn = Platform::UI::CreateUIObject("List", content);
    Theme::Fill(layout.listColumn, 0, 0, EditorWidth + ColumnGap, 0);

    layout.filterBar = Platform::UI::CreateUIObject("Filters", layout.listColumn);
    Theme::TopStrip(layout.filterBar, FilterHeight);
    Stack<Platform::UI::HorizontalLayoutGroup>(layout.filterBar, 12, Platform::UI::TextAnchor::MiddleLeft, true);
    layout.searchFilter = AddSearch(layout.filterBar);
    layout.summary = AddSummary(layout.listColumn);

    // Two gaps: one between the filter bar and the summary, one between the summary and the list.
    float top = FilterHeight + SummaryHeight + 2 * Metrics::SpaceMedium;
    GameObject* area = Platform::UI::CreateUIObject("Matches", layout.listColumn);
    Theme::Fill(area, 0, top, 0, 0);
    layout.emptyState = Shell::AddEmptyState(area, "TabEventsEmpty", emptyHeadline, emptyLine);
    auto* viewportImage = Theme::AddPanel(area, "Viewport", ColorToken::Background, {}, true);
    // The fill is clear, so the empty state added before the viewport can be seen through it when
    // the list has no blocks.
    viewportImage->SetColor(Theme::Colour(ColorToken::Background, 0));
    GameObject* viewport = viewportImage->gameObject();
    Theme::Fill(viewport);
    viewport->AddComponent<Platform::UI::RectMask2D>();
    GameObject* list = Platform::UI::CreateUIObject("Content", viewport);
    auto* listRect = RectTransform::Of(list);
    // Stretched along the viewport's top edge with the pivot at the top, so the list grows
    // downwards as blocks are added and its first block stays in place.
    listRect->SetAnchors({ 0, 1 }, { 1, 1 });
    listRect->SetPivot({ 0.5f, 1 });
    listRect->SetSizeDelta({ 0, 0 });
    Stack<Platform::UI::VerticalLayoutGroup>(list, Metrics::SpaceMedium, Platform::UI::TextAnchor::UpperLeft, true)
        ->SetPadding({ 0, 0, 0, Metrics::SpaceLarge });
    // The height starts at 0 and is set from the stack's preferred height. Without this the scroll
    // view would have no content height to scroll through.
    list->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    layout.scroll = viewport->AddComponent<Platform::UI::ScrollRect>();
    layout.scroll->SetHorizontal(false);
    layout.scroll->SetViewport(RectTransform::Of(viewport));
    // BuildCompetitionBlocks places its blocks under this content object and returns without
    // making any when it isn't set.
    layout.scroll->SetContent(listRect);

    layout.editorArea = Platform::UI::CreateUIObject("Editor", content);
    auto* editorRect = RectTransform::Of(layout.editorArea);
    // Pinned to the right edge over the full height: the width is the fixed EditorWidth, while the
    // height follows the page.
    editorRect->SetAnchors({ 1, 0 }, { 1, 1 });
    editorRect->SetPivot({ 1, 0.5f });
    editorRect->SetSizeDelta({ EditorWidth, 0 });
    editorRect->SetAnchoredPosition({ 0, 0 });
    return layout;
}

// Two components share the work: CheckBox on the small box draws the state, and
// InteractableCheckbox on the whole chip is linked to it through `_checkbox`.
Common::Buttons::InteractableCheckbox* AddFilterCheckbox(
    GameObject* filterBar, const std::string& name, const std::string& caption)
{
    auto* fill = Theme::AddPanel(filterBar, name, ColorToken::Surface, Theme::BadgeSprite, true);
    fill->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    GameObject* object = fill->gameObject();

    auto* boxImage = Theme::AddPanel(object, "Box", ColorToken::SurfaceSunken, Theme::BadgeSprite);
    boxImage->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::TextMuted, 0.5f));
    Theme::Place(boxImage->gameObject(), { 0, 0.5f }, { 16, 0 }, { 24, 24 });
    auto* mark = Theme::AddPanel(boxImage->gameObject(), "Mark", ColorToken::Accent, Theme::BadgeSprite);
    Theme::Fill(mark->gameObject());
    auto* tick = Theme::AddIcon(mark->gameObject(), "Tick", "Check", ColorToken::OnAccent, 18);
    Theme::Place(tick->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 18, 18 });
    auto* box = boxImage->gameObject()->AddComponent<Common::Buttons::CheckBox>();
    box->checkboxImage = boxImage;
    box->checkMark = mark->gameObject();
    box->uncheckedColor = Theme::Colour(ColorToken::SurfaceSunken);

    // The label has to exist before the chip's width is chosen, because its preferred width is one
    // of the two candidates. For the caption "Live" the estimate is 72 + 11 * 4 = 116; a measured
    // width of 30.2 would give 31 + 52 + 16 = 99, so 116 is used.
    auto* label = Theme::AddText(object, "Label", caption, TypeRole::Body, ColorToken::Text);
    Theme::Fill(label->gameObject(), 52, 0, 12, 0);
    // The box, the caption in its own font and the padding: a long caption is never cut.
    Theme::Prefer(object, std::max(72 + 11 * float(caption.size()), std::ceil(label->preferredWidth()) + 52 + 16),
        FilterHeight);
    auto* checkbox = object->AddComponent<Common::Buttons::InteractableCheckbox>();
    checkbox->_checkbox = box;
    checkbox->animateImages = false;
    return checkbox;
}

Common::DatePicker::DatePickerOrchestrator* AddToolbarDatePicker(GameObject* actions)
{
    constexpr float Slot = 108;
    constexpr float Step = 44;
    GameObject* strip = Platform::UI::CreateUIObject("DatePicker", actions);
    // The strip is 3 * 108 + 2 * 44 = 412 wide. The slots reach 162 to either side of the centre
    // and the step buttons, 40 wide at the edges, begin at 166, which leaves a gap of 4.
    Theme::Prefer(strip, 3 * Slot + 2 * Step, Metrics::ButtonHeight);
    auto* picker = strip->AddComponent<Common::DatePicker::DatePickerOrchestrator>();
    // The chosen day always sits in the middle slot, which carries the filled tile.
    auto* chosen = Theme::AddPanel(strip, "Chosen", ColorToken::Rail, Theme::BadgeSprite);
    Theme::Place(chosen->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { Slot - 4, Metrics::ButtonHeight });
    const char* names[] = { "Left", "Middle", "Right" };
    RectTransform* slots[3];
    // Slot centres lie at -108, 0 and 108. The slots are made after the filled tile, so the dates
    // are drawn on top of it.
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Platform::UI::CreateUIObject(names[i], strip);
        Theme::Place(slot, { 0.5f, 0.5f }, { float(i - 1) * Slot, 0 }, { Slot, Metrics::ButtonHeight });
        slots[i] = RectTransform::Of(slot);
    }
    picker->leftContainer = slots[0];
    picker->middleContainer = slots[1];
    picker->rightContainer = slots[2];
    picker->dateDisplayTemplate = TileTemplate();
    picker->back = AddStep(strip, "Back", "ChevronLeft", { 0, 0.5f }, 0);
    picker->forward = AddStep(strip, "Forward", "ChevronRight", { 1, 0.5f }, 0);
    return picker;
}

// Gives only the background, the height and the divider. The caller adds its row component to the
// result and then passes that component to BuildRow.
GameObject* MakeRowObject(const std::string& name)
{
    auto* fill = Theme::AddPanel(TemplatesRoot(), name, ColorToken::Surface, {}, true);
    GameObject* object = fill->gameObject();
    Theme::Prefer(object, -1, RowHeight);
    auto* divider = Theme::AddPanel(object, "Divider", ColorToken::Divider);
    auto* rect = RectTransform::Of(divider->gameObject());
    rect->SetAnchors({ 0, 1 }, { 1, 1 });
    rect->SetPivot({ 0.5f, 1 });
    // The divider lies on the row's top edge, and a width delta of -40 insets it by 20 on each
    // side.
    rect->SetSizeDelta({ -40, 1 });
    rect->SetAnchoredPosition({ 0, 0 });
    return object;
}

// The row component must already sit on its object, since the parts are added under
// row.gameObject(). Without `withLight` the returned RowLight is left as it was constructed, so
// its members are of use only to callers that asked for the light.
RowLight BuildRow(AdminMatchRowBase& row, bool withLight)
{
    GameObject* object = row.gameObject();
    row.animateImages = false;
    RowLight parts;
    if (withLight) {
        auto* light = Theme::AddPanel(object, "Light", ColorToken::Pending, Theme::BadgeSprite);
        Theme::Place(light->gameObject(), { 0, 0.5f }, { 10, 0 }, { 6, RowHeight - 24 });
        auto* glow = light->gameObject()->AddComponent<Platform::UI::Shadow>();
        glow->SetEffectColor(Theme::Colour(ColorToken::Pending, 0.6f));
        glow->SetEffectDistance({ 0, 0 });
        glow->SetBlur(10);
        auto* gradient = light->gameObject()->AddComponent<UIGradient>();
        gradient->SetGradientType(UIGradient::Type::Vertical);
        // One colour throughout; only the alpha changes, from 0.5 at the ends to 1 in the middle,
        // so the bar looks brightest at its centre.
        gradient->SetEffectGradient(Platform::Engine::Gradient(
            { { Theme::Colour(ColorToken::Pending), 0 }, { Theme::Colour(ColorToken::Pending), 1 } },
            { { 0.5f, 0 }, { 1, 0.5f }, { 0.5f, 1 } }));
        // Starts hidden, so a row shows its light only after something switches it on.
        light->gameObject()->SetActive(false);
        parts = { light, glow, gradient };
    }
    auto* time = Theme::AddText(object, "Time", "", TypeRole::Row, ColorToken::Text);
    time->SetFontStyle(Platform::UI::FontStyle::Bold);
    Theme::Place(time->gameObject(), { 0, 0.5f }, { TimeLeft, 0 }, { 70, 28 });
    row.leftInfo = time;
    AddTeam(object, "TeamOne", 12, row.teamOneImage, row.teamOneName, row.teamOneInitials);
    AddTeam(object, "TeamTwo", 40, row.teamTwoImage, row.teamTwoName, row.teamTwoInitials);

    GameObject* counts = Platform::UI::CreateUIObject("Predictions", object);
    auto* countsRect = RectTransform::Of(counts);
    countsRect->SetAnchors({ 1, 0.5f }, { 1, 0.5f });
    countsRect->SetPivot({ 1, 0.5f });
    countsRect->SetSizeDelta({ CountsWidth, 52 });
    // The chevron takes 18 + 20 = 38 at the right edge, so the counts end 10 before it.
    countsRect->SetAnchoredPosition({ -48, 0 });
    Stack<Platform::UI::HorizontalLayoutGroup>(counts, 8, Platform::UI::TextAnchor::MiddleRight, false);
    // The undefined count's chip and the separator after it show and hide together.
    GameObject* undefinedGroup = Platform::UI::CreateUIObject("UndefinedGroup", counts);
    Stack<Platform::UI::HorizontalLayoutGroup>(undefinedGroup, 8, Platform::UI::TextAnchor::MiddleLeft, false);
    auto* undefinedChip = Theme::AddPanel(undefinedGroup, "Undefined", ColorToken::Pending, Theme::BadgeSprite);
    undefinedChip->SetColor(Theme::Colour(ColorToken::Pending, 0.14f));
    Theme::Prefer(undefinedChip->gameObject(), 64, 52);
    auto* undefined = Theme::AddText(
        undefinedChip->gameObject(), "Text", "", TypeRole::Caption, ColorToken::Pending, TextAlignment::Center);
    undefined->SetFontStyle(Platform::UI::FontStyle::Bold);
    Theme::Fill(undefined->gameObject());
    row.undefinedPredictionsText = undefined;
    auto* separator = Theme::AddPanel(undefinedGroup, "Line", ColorToken::Divider);
    Theme::Prefer(separator->gameObject(), 2, 36);
    // `line` gets the whole group and not just the separator. ShowCounts switches `line` off when
    // nothing is undefined, and the chip's background has to go with it.
    row.line = undefinedGroup;
    AddTierChip(counts, "Free", "Free", ColorToken::Accent, row.freePredictionsContainer, row.freePredictionsWonText,
        row.freePredictionsLostText);
    AddTierChip(counts, "Ads", "Ads", ColorToken::Loss, row.adsPredictionsContainer, row.adsPredictionsWonText,
        row.adsPredictionsLostText);
    AddTierChip(counts, "Vip", "VIP", ColorToken::Vip, row.vipPredictionsContainer, row.vipPredictionsWonText,
        row.vipPredictionsLostText);
    row.predictionsInfo = counts;
    // Hidden until ShowMatch finds predictions, so a row that was never filled shows no zero
    // counts.
    counts->SetActive(false);

    auto* chevron = Theme::AddIcon(object, "Chevron", "ChevronRight", ColorToken::TextMuted, 20);
    Theme::Place(chevron->gameObject(), { 1, 0.5f }, { -18, 0 }, { 20, 20 });
    return parts;
}

// The names "Header", "Flag", "Image", "Name" and "Rows" form the paths BindBlock looks up.
// Renaming or moving one of these objects means changing BindBlock too.
GameObject* MakeBlockObject(const std::string& name)
{
    GameObject* card = Card(TemplatesRoot(), name);
    Stack<Platform::UI::VerticalLayoutGroup>(card, 0, Platform::UI::TextAnchor::UpperLeft, true)
        ->SetPadding({ 0, 0, 0, 8 });

    GameObject* header = Platform::UI::CreateUIObject("Header", card);
    Theme::Prefer(header, -1, HeaderHeight);
    Stack<Platform::UI::HorizontalLayoutGroup>(header, 12, Platform::UI::TextAnchor::MiddleLeft, false)
        ->SetPadding({ 24, 24, 0, 0 });
    auto* badge = Theme::AddPanel(header, "Flag", ColorToken::SurfaceSunken, Theme::PillSprite);
    Theme::Prefer(badge->gameObject(), 32, 32);
    auto* flag = Theme::AddIcon(badge->gameObject(), "Image", {}, ColorToken::Surface, 32);
    flag->SetColor(Platform::Engine::Color::white);
    Theme::Fill(flag->gameObject(), 2, 2, 2, 2);
    auto* title = Theme::AddText(header, "Name", "", TypeRole::Section, ColorToken::Text);
    title->SetFontSize(21);
    Theme::Prefer(title->gameObject(), -1, 32);
    // Lets the title take the rest of the header's width after the flag.
    if (auto* element = title->gameObject()->GetComponent<Platform::UI::LayoutElement>()) element->SetFlexibleWidth(1);

    // The rows have a stack of their own below the header, without spacing, because each row
    // brings its own divider.
    GameObject* rows = Platform::UI::CreateUIObject("Rows", card);
    Stack<Platform::UI::VerticalLayoutGroup>(rows, 0, Platform::UI::TextAnchor::UpperLeft, true);
    return card;
}

// Expects an object built by MakeBlockObject: the results of Find for the flag image and the name
// are dereferenced without a check. It has to run before the block is initialised, or the header
// stays empty and the rows go directly under the card.
void BindBlock(AdminCompetitionBlockBase& block)
{
    GameObject* object = block.gameObject();
    block.flag = object->Find("Header/Flag");
    block.flagImage = object->Find("Header/Flag/Image")->GetComponent<Platform::UI::Image>();
    block.competitionName = object->Find("Header/Name")->GetComponent<Platform::UI::Text>();
    block.rowsParent = object->Find("Rows");
}

} // namespace AdminApp::Display::Matches
