/*
 * Builds the statistics page's object tree in code and returns the page component with its
 * references filled in. BuildStatsPage makes the toolbar first, then a period grid and a sport
 * grid that share the same content area, with only the period grid left active. The helpers above
 * it make the repeated pieces: grid, summary block, card and mode button. Panels get their range
 * or sport here, while their figures arrive later through Initialise.
 */
#include "admin/screens/pages/stats/AdminStatsPagePrefab.h"

#include "admin/screens/display/stats/AdminStatsDisplayInfo.h"
#include "admin/screens/pages/stats/AdminStatsPanels.h"
#include "admin/screens/pages/stats/DateRangeExtensions.h"
#include "admin/screens/shell/AdminShell.h"
#include "admin/screens/theme/AdminTheme.h"
#include "platform/ui/Effects.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

#include <cmath>

namespace AdminApp::Pages::Custom::Stats {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

// The room a grid has once the rail and a margin on both sides are taken off the reference width.
// Cell sizes come from these constants, not from the parent's actual rectangle.
constexpr float ContentWidth = Metrics::ReferenceWidth - Metrics::RailWidth - 2 * Metrics::OuterMargin;
constexpr float ContentHeight = Metrics::ReferenceHeight - Metrics::ToolbarHeight - 2 * Metrics::OuterMargin;
// Serves both as the grid's spacing and in the cell size sums, so the two stay in step.
constexpr float Gap = 24;

// Sizes the cells so that `columns` by `rows` of them fill the content area: 5 columns have 4
// gaps, so 96 units come off the width before it is divided by 5.
GameObject* Grid(GameObject* parent, const char* name, int columns, int rows)
{
    GameObject* grid = Platform::UI::CreateUIObject(name, parent);
    Theme::Fill(grid);
    auto* layout = grid->AddComponent<Platform::UI::GridLayoutGroup>();
    float width = (ContentWidth - Gap * float(columns - 1)) / float(columns);
    float height = (ContentHeight - Gap * float(rows - 1)) / float(rows);
    // Rounded down, so the cells and gaps of a row cannot add up to more than the content width.
    layout->SetCellSize({ std::floor(width), std::floor(height) });
    layout->SetSpacing({ Gap, Gap });
    // Only the column count is fixed. `rows` merely shapes the cell height, so a card beyond
    // columns x rows would start a further row below the content area.
    layout->SetConstraint(Platform::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(columns);
    return grid;
}

// The four summary labels in a 2 x 2 block filling `parent` between `top` and `bottom` insets.
Display::Stats::AdminStatsDisplayInfo* AddDisplayInfo(GameObject* parent, float top, float bottom, float side)
{
    GameObject* block = Platform::UI::CreateUIObject("Summary", parent);
    Theme::Fill(block, side, top, side, bottom);
    auto* info = block->AddComponent<Display::Stats::AdminStatsDisplayInfo>();
    const char* names[] = { "Free", "Ads", "Vip", "Total" };
    // Runs parallel to `names`: label i is stored through targets[i], so the two arrays must be
    // reordered together.
    Platform::Engine::Ref<Platform::UI::Text>* targets[] = { &info->freeTicketsText, &info->adsTicketsText,
        &info->vipTicketsText, &info->totalText };
    GameObject* cells = Platform::UI::CreateUIObject("Cells", block);
    Theme::Fill(cells);
    // The cells and the "Empty" text below are siblings over the same area, handed to the display
    // as its two states.
    info->dataState = cells;
    for (int i = 0; i < 4; ++i) {
        auto* cell = Theme::AddPanel(cells, std::string(names[i]) + "Cell", ColorToken::Background, Theme::BadgeSprite);
        auto* rect = RectTransform::Of(cell->gameObject());
        float column = float(i % 2);
        float row = float(i / 2);
        // Anchors count upwards from the bottom, hence the 1 - row. "Ads" (i = 1) has column 1,
        // row 0 and spans (0.5, 0.5) to (1, 1), the top right quarter.
        rect->SetAnchors({ column * 0.5f, 1 - (row + 1) * 0.5f }, { (column + 1) * 0.5f, 1 - row * 0.5f });
        // Only the inner edges are pulled in, by 6 on both sides of a seam, which leaves 12
        // between cells and keeps the outer edges flush with the block.
        rect->SetOffsetMin({ column == 0 ? 0.0f : 6.0f, row == 0 ? 6.0f : 0.0f });
        rect->SetOffsetMax({ column == 0 ? -6.0f : 0.0f, row == 0 ? 0.0f : -6.0f });
        auto* text = Theme::AddText(
            cell->gameObject(), names[i], "", TypeRole::Row, ColorToken::Text, TextAlignment::TopLeft, true);
        if (i == 3) text->SetFontStyle(Platform::UI::FontStyle::Bold);
        text->SetLineSpacing(1.15f);
        Theme::Fill(text->gameObject(), 14, 12, 10, 8);
        *targets[i] = text;
    }
    auto* empty = Theme::AddText(
        block, "Empty", "No records in this period", TypeRole::Body, ColorToken::TextMuted, TextAlignment::Center);
    Theme::Fill(empty->gameObject());
    // Starts hidden, so until data is displayed the block shows four blank cells and not this
    // message.
    empty->gameObject()->SetActive(false);
    info->emptyState = empty->gameObject();
    return info;
}

GameObject* Card(GameObject* parent, const std::string& name)
{
    auto* card = Theme::AddPanel(parent, name, ColorToken::Surface, Theme::CardSprite);
    card->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    return card->gameObject();
}

// One half of the mode switch: a caption over a marker fill that shows while the mode is selected.
Common::Buttons::CustomButton* AddModeButton(
    GameObject* parent, const char* name, const char* caption, float x, Platform::Engine::Ref<GameObject>& marker)
{
    auto* hit = Theme::AddPanel(parent, name, ColorToken::SurfaceSunken, {}, true);
    // Drawn with zero alpha: the button's own panel stays in place, but the pill behind it shows
    // through while the marker is hidden.
    hit->SetColor(Theme::Colour(ColorToken::SurfaceSunken, 0));
    GameObject* object = hit->gameObject();
    auto* rect = RectTransform::Of(object);
    // `x` is 0 for the left half and 0.5 for the right one; the offsets then leave 4 units of the
    // pill visible around the button.
    rect->SetAnchors({ x, 0 }, { x + 0.5f, 1 });
    rect->SetOffsetMin({ 4, 4 });
    rect->SetOffsetMax({ -4, -4 });
    // Created before the label, so the caption is the later sibling and lies over the marker.
    auto* fill = Theme::AddPanel(object, "Selected", ColorToken::Surface, Theme::BadgeSprite);
    Theme::Fill(fill->gameObject());
    marker = fill->gameObject();
    auto* label = Theme::AddText(object, "Label", caption, TypeRole::Button, ColorToken::Text, TextAlignment::Center);
    Theme::Fill(label->gameObject());
    auto* button = object->AddComponent<Common::Buttons::CustomButton>();
    button->animateImages = false;
    return button;
}

} // namespace

// `source` is only passed on to the page and not owned here, so the caller must keep it alive for
// as long as the page reads from it.
AdminStatsPage* BuildStatsPage(GameObject* pages, IAdminStatsSource* source)
{
    Shell::AdminPageFrame frame = Shell::MakePageFrame(pages, "Statistics", std::string(AdminStatsPage::DefaultTitle));

    // The mode switch: a sunken pill holding the two mode buttons.
    auto* selectorImage = Theme::AddPanel(frame.actions, "Mode", ColorToken::SurfaceSunken, Theme::BadgeSprite);
    GameObject* selector = selectorImage->gameObject();
    Theme::Prefer(selector, 260, Metrics::ButtonHeight);
    // AddModeButton fills both references. The `choose` lambda copies them by value, so they must
    // be set before it is created.
    Platform::Engine::Ref<GameObject> matchesImage;
    Platform::Engine::Ref<GameObject> ticketsImage;
    auto* matches = AddModeButton(selector, "Matches", "Matches", 0, matchesImage);
    auto* tickets = AddModeButton(selector, "Tickets", "Tickets", 0.5f, ticketsImage);
    ticketsImage->SetActive(false);
    auto* close = Shell::AddToolbarButton(frame.actions, "Back", "Back", "ChevronLeft", false);
    auto* refresh = Shell::AddToolbarButton(frame.actions, "Refresh", "Refresh", "AdminRefresh", true);

    // The switch's own listeners, given before the page adds its fetch listener, so a fetch started by a click
    // already sees the new mode.
    auto choose = [matchesImage, ticketsImage, matches, tickets](bool matchMode) {
        if (auto* marker = matchesImage.Get()) marker->SetActive(matchMode);
        if (auto* marker = ticketsImage.Get()) marker->SetActive(!matchMode);
        for (auto* button : { matches, tickets }) {
            // True for the button whose mode is on: with matchMode false, `tickets` gives false ==
            // false and is selected, while `matches` gives true == false and is muted.
            bool selected = (button == matches) == matchMode;
            // Looks the caption up by the object name AddModeButton gave it, so the two must
            // agree.
            if (auto* label = button->gameObject()->Find("Label")->GetComponent<Platform::UI::Text>())
                label->SetColor(Theme::Colour(selected ? ColorToken::Text : ColorToken::TextMuted));
        }
    };
    // Each listener keeps its own copy of `choose`, so it does not depend on this function's
    // locals after the return.
    matches->AssignClickEvent([choose] { choose(true); }, false);
    tickets->AssignClickEvent([choose] { choose(false); }, false);
    // Neither listener has run yet, so the markers and caption colours are brought to the starting
    // mode by hand.
    choose(true);

    GameObject* periods = Grid(frame.content, "Periods", 3, 2);
    using Domain::DateRange;
    // The enum's order reversed, written out by hand, so the current week comes first. A new range
    // has to be added here to get a card.
    for (DateRange range : { DateRange::CurrentWeek, DateRange::LastWeek, DateRange::CurrentMonth, DateRange::LastMonth,
             DateRange::CurrentYear, DateRange::LastYear }) {
        std::string name = BrimwoodFramework::Utility::EnumToString(range);
        GameObject* card = Card(periods, name);
        auto* label = Theme::AddText(
            card, "Period", Utils::DateRangeExtensions::DisplayName(range), TypeRole::Section, ColorToken::Text);
        Theme::Fill(label->gameObject(), 24, 20, 24, 0);
        Theme::TopStrip(label->gameObject(), 40, 20);
        // Only the left inset changes: the y that TopStrip set is read back and kept, so the
        // strip's lower edge stays where it was.
        RectTransform::Of(label->gameObject())
            ->SetOffsetMin({ 24, RectTransform::Of(label->gameObject())->offsetMin().y });
        RectTransform::Of(label->gameObject())->SetOffsetMax({ -24, -20 });
        // The bottom inset of 88 leaves room for the details button, which starts 24 above the
        // card's lower edge: 64 units for it and the space over it.
        auto* info = AddDisplayInfo(card, 76, 88, 24);
        auto* details = Theme::AddSecondaryButton(card, "Details", "Sports breakdown");
        auto* detailsRect = RectTransform::Of(details->gameObject());
        detailsRect->SetAnchors({ 0, 0 }, { 1, 0 });
        detailsRect->SetPivot({ 0.5f, 0 });
        // With the anchors stretched across the card, the width is relative: -48 on a 400 wide
        // card gives 352, centred by the pivot with 24 free on both sides.
        detailsRect->SetSizeDelta({ -48, Metrics::ButtonHeight });
        detailsRect->SetAnchoredPosition({ 0, 24 });
        auto* chevron = Theme::AddIcon(details->gameObject(), "Chevron", "ChevronRight", ColorToken::TextMuted, 20);
        Theme::Place(chevron->gameObject(), { 1, 0.5f }, { -16, 0 }, { 20, 20 });

        auto* panel = card->AddComponent<Local::AdminPeriodStatsContainer>();
        panel->dateRange = range;
        panel->periodDisplayText = label;
        panel->statusInfo = info;
        panel->detailsButton = details;
    }

    GameObject* sports = Grid(frame.content, "Sports", 5, 2);
    // Takes the sports from the enum itself, so a new one gets a card without a change here,
    // though the grid is sized for ten.
    for (auto sport : BrimwoodFramework::Utility::EnumValues<Common::Dtos::SportType>()) {
        std::string name = BrimwoodFramework::Utility::EnumToString(sport);
        GameObject* card = Card(sports, name);
        // Must stay the card's first child: AdminSportStatsContainer looks for its name label
        // under child 0 and would otherwise write the sport's name into a summary text.
        GameObject* header = Platform::UI::CreateUIObject("Header", card);
        Theme::TopStrip(header, 40, 20);
        auto* badge = Theme::AddPanel(header, "Badge", ColorToken::Accent, Theme::PillSprite);
        badge->SetColor(Theme::Colour(ColorToken::Accent, 0.14f));
        Theme::Place(badge->gameObject(), { 0, 0.5f }, { 20, 0 }, { 40, 40 });
        // The icon is chosen by the sport's enum name, so a new sport needs an icon of that name.
        auto* icon = Theme::AddIcon(badge->gameObject(), "Icon", name, ColorToken::Text, 24);
        Theme::Place(icon->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 24, 24 });
        // Left blank because the sport container writes the name at its first Initialise.
        auto* label = Theme::AddText(header, "Name", "", TypeRole::Section, ColorToken::Text);
        Theme::Fill(label->gameObject(), 72, 0, 16, 0);
        AddDisplayInfo(card, 76, 20, 16);
        // No reference to the display block is handed over; the container searches its children
        // for it.
        card->AddComponent<Local::AdminSportStatsContainer>()->sportType = sport;
    }
    // Both grids fill the same content area and would overlap if they were active together.
    sports->SetActive(false);
    close->gameObject()->SetActive(false);

    // The fields are assigned after AddComponent, so whatever the component does on being added
    // cannot count on them.
    auto* page = frame.object->AddComponent<AdminStatsPage>();
    page->title = frame.title;
    page->forceDownload = refresh;
    page->closeButton = close;
    page->matchesButton = matches;
    page->ticketsButton = tickets;
    page->sportTypeGridContainer = sports;
    page->periodGridContainer = periods;
    page->selector = selector;
    page->matchesImage = matchesImage;
    page->ticketsImage = ticketsImage;
    page->statsSource = source;
    return page;
}

} // namespace AdminApp::Pages::Custom::Stats
