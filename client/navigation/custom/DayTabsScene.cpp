/*
 * Assembles the object trees of two day tabs and hands their parts to the page components. Both
 * page builders take the same path: the shell makes the tab frame, an inactive holder takes the
 * templates, the data page scene adds picker and panels, and Wire joins them to the page. The
 * tab's own parts come after that, and the events list is created in the order it reads from top
 * to bottom.
 */
#include "client/navigation/custom/DayTabsScene.h"

#include "client/datapages/DataPageScene.h"
#include "client/theme/ClientTheme.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

#include <array>

namespace ClientApp::Navigation::Custom::DayTabsScene {

using Common::Dtos::SportType;
using DisplayElements::Sports::ClientSportTypeDisplay;
using DisplayElements::Tickets::ClientTicketPreviewDisplay;
using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Platform::UI::Vector2;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;
namespace Scene = DataPages::DataPageScene;

namespace {

// Both anchors take the same point, so the size delta is the real size whatever the parent's size.
// The offset runs from that point to the pivot, with y upwards: anchor and pivot { 1, 0.5 } with
// offset { -20, 0 } put the right edge 20 inside the parent's.
RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 pivot, Vector2 offset, Vector2 size)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

// Anchored across the parent's width at its top edge, `height` tall, between `left` and `right` insets.
RectTransform* Row(GameObject* object, float top, float height, float left, float right)
{
    // Offsets are measured from the parent's top edge with y upwards, hence the minus signs: a top
    // of 42 and a height of 116 give a lower edge at -158 and an upper edge at -42.
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors({ 0, 1 }, { 1, 1 });
    rect->SetPivot({ 0, 1 });
    rect->SetOffsetMin({ left, -(top + height) });
    rect->SetOffsetMax({ -right, -top });
    return rect;
}

// A layout group that controls heights reads the preferred height, not the size delta. Each call
// adds a new LayoutElement, so call it once per object.
void FixHeight(GameObject* object, float height)
{
    object->AddComponent<Platform::UI::LayoutElement>()->SetPreferredHeight(height);
}

struct SportTile {
    const char* name;
    const char* icon;
    SportType sport;
};
// Tiles are created in this order. The array size must match the rows: a larger one would leave
// entries with a null name, which cannot become a std::string in MakeTile.
constexpr std::array<SportTile, 10> SportTiles { {
    { "Football", "Football", SportType::Football },
    { "Tennis", "Tennis", SportType::Tennis },
    { "Basketball", "Basketball", SportType::Basketball },
    { "Table tennis", "TableTennis", SportType::TableTennis },
    { "Volleyball", "Volleyball", SportType::Volleyball },
    { "Baseball", "Baseball", SportType::Baseball },
    { "Hockey", "Hockey", SportType::Hockey },
    { "Handball", "Handball", SportType::Handball },
    { "Boxing", "Box", SportType::Box },
    { "NFL", "NFL", SportType::NFL },
} };

// A tile: a card with the icon in a tinted round badge, the name and the two counts. `wide` tiles put the
// counts on the right, grid tiles under the name.
ClientSportTypeDisplay* MakeTile(
    GameObject* parent, const std::string& name, std::string_view icon, ColorToken accent, bool wide)
{
    auto* card = Theme::AddPanel(parent, name, ColorToken::Surface, Theme::CardSprite, true);
    GameObject* object = card->gameObject();
    constexpr float Badge = 104;
    auto* badge = Theme::AddRoundBadge(object, "Badge", Theme::Colour(accent, 0.16f), Badge);
    auto* glyph = Theme::AddIcon(badge->gameObject(), "Icon", icon, accent, 60);
    Place(glyph->gameObject(), { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0, 0 }, { 60, 60 });
    auto* title = Theme::AddText(object, "Name", name, TypeRole::Section, ColorToken::Text);
    auto* display = object->AddComponent<ClientSportTypeDisplay>();
    display->eventsText = Theme::AddText(object, "Events", {}, TypeRole::Caption, ColorToken::TextMuted);
    display->insightsText = Theme::AddText(object, "Insights", {}, TypeRole::Caption, ColorToken::TextMuted);
    if (wide) {
        Place(badge->gameObject(), { 0, 0.5f }, { 0, 0.5f }, { Metrics::SpaceLarge, 0 }, { Badge, Badge });
        // Row serves here for its pivot and the returned rect; the three lines after it replace
        // its anchors and offsets, so the title spans the tile's full height. The 300 on the right
        // is kept for the counts.
        auto* titleRect = Row(title->gameObject(), 0, 0, Metrics::SpaceLarge * 2 + Badge, 300);
        titleRect->SetAnchors({ 0, 0 }, { 1, 1 });
        titleRect->SetOffsetMin({ Metrics::SpaceLarge * 2 + Badge, 0 });
        titleRect->SetOffsetMax({ -300, 0 });
        display->eventsText->SetAlignment(TextAlignment::Right);
        display->insightsText->SetAlignment(TextAlignment::Right);
        Place(display->eventsText->gameObject(), { 1, 0.5f }, { 1, 0.5f }, { -Metrics::SpaceLarge, 22 }, { 280, 40 });
        Place(
            display->insightsText->gameObject(), { 1, 0.5f }, { 1, 0.5f }, { -Metrics::SpaceLarge, -22 }, { 280, 40 });
    } else {
        Place(badge->gameObject(), { 0, 1 }, { 0, 1 }, { Metrics::SpaceLarge, -Metrics::SpaceLarge }, { Badge, Badge });
        Row(title->gameObject(), Metrics::SpaceLarge + Badge + Metrics::SpaceSmall, 52, Metrics::SpaceLarge,
            Metrics::SpaceLarge);
        // Counted from the badge's lower edge, events run from 76 to 114 and insights from 116 to
        // 154. The name starts SpaceSmall below the badge and is 52 tall, so a SpaceSmall above 24
        // would push it into the events line.
        Row(display->eventsText->gameObject(), Metrics::SpaceLarge + Badge + 76, 38, Metrics::SpaceLarge,
            Metrics::SpaceLarge);
        Row(display->insightsText->gameObject(), Metrics::SpaceLarge + Badge + 116, 38, Metrics::SpaceLarge,
            Metrics::SpaceLarge);
    }
    // In a grid tile the chevron is 40 tall and starts 32 below the badge's top, so its middle
    // falls at 52, level with the middle of the 104 badge. In a wide tile the counts take the
    // right side, so it is switched off.
    auto* chevron = Theme::AddIcon(object, "Chevron", "ChevronRight", ColorToken::TextMuted, 40);
    if (wide)
        chevron->gameObject()->SetActive(false);
    else
        Place(
            chevron->gameObject(), { 1, 1 }, { 1, 1 }, { -Metrics::SpaceLarge, -Metrics::SpaceLarge - 32 }, { 40, 40 });
    return display;
}

Platform::UI::Text* AddCaption(GameObject* parent, std::string name, std::string text)
{
    auto* caption = Theme::AddText(parent, std::move(name), std::move(text), TypeRole::Row, ColorToken::TextMuted);
    caption->SetFontStyle(Platform::UI::FontStyle::Bold);
    FixHeight(caption->gameObject(), 56);
    return caption;
}

} // namespace

Shell::TabPage<SportTypeEventsPage> AddSportTypeEventsPage(Shell::ClientShell& shell, int index, std::string title)
{
    auto frame = shell.AddTabPage<SportTypeEventsPage>(index, std::move(title));
    SportTypeEventsPage* page = frame.page;
    GameObject* templates = Platform::UI::CreateUIObject("Templates", frame.object);
    // Deactivated before it is filled, so nothing built below it shows.
    templates->SetActive(false);
    auto* picker = Scene::AddDatePicker(frame.content, templates);
    auto panels = Scene::AddPanels(frame.content,
        { "Loading the day's events…", "No events scheduled for this day", "Events could not be loaded",
            "TabEventsEmpty" });
    Scene::Wire(*page, picker, panels);
    GameObject* list = panels.listContent;

    page->vipEventsText = AddCaption(list, "VipCaption", "VIP insights")->gameObject();
    GameObject* vipRow = Platform::UI::CreateUIObject("VipRow", list);
    FixHeight(vipRow, 200);
    // The row has the fixed height and stretches its child both ways, which is why the VIP tile
    // gets no FixHeight of its own, unlike the all-events tile placed directly in the list.
    auto* vipRowLayout = vipRow->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    vipRowLayout->SetChildControlWidth(true);
    vipRowLayout->SetChildControlHeight(true);
    vipRowLayout->SetChildForceExpandWidth(true);
    vipRowLayout->SetChildForceExpandHeight(true);
    page->vipHorizontalContainer = vipRow;
    page->vipSportContainer = MakeTile(vipRow, "VIP", "Star", ColorToken::Vip, true);
    page->vipSportContainer->hasVipPredictionsOnly = true;
    // Replaces the Surface colour MakeTile gave the card. The lookup relies on MakeTile putting
    // the panel's Image and the display component on the same object.
    page->vipSportContainer->gameObject()->GetComponent<Platform::UI::Image>()->SetColor(
        Theme::Colour(ColorToken::Vip, 0.12f));

    AddCaption(list, "AllCaption", "Today's picks");
    page->allEventsSportType = MakeTile(list, "All events", "TabEventsFill", ColorToken::Accent, true);
    FixHeight(page->allEventsSportType->gameObject(), 200);

    AddCaption(list, "SportsCaption", "By sport");
    GameObject* gridObject = Platform::UI::CreateUIObject("Grid", list);
    auto* grid = gridObject->AddComponent<Platform::UI::GridLayoutGroup>();
    grid->SetConstraint(Platform::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetSpacing({ Metrics::SpaceMedium, Metrics::SpaceMedium });
    // The grid sizes its cells itself, so these tiles need no FixHeight. Two columns take 800 plus
    // one SpaceMedium in width; with all ten tiles active there are five lines, 1500 plus four
    // spacings high.
    grid->SetCellSize({ 400, 300 });
    page->allEventsGrid = grid;
    for (const auto& tile : SportTiles) {
        auto* display = MakeTile(gridObject, tile.name, tile.icon, ColorToken::Accent, false);
        display->sports = { tile.sport };
        display->gameObject()->SetActive(false);
    }
    return frame;
}

ClientTicketPreviewDisplay* MakeTicketCard(GameObject* parent)
{
    auto* card = Theme::AddPanel(parent, "TicketCard", ColorToken::Surface, Theme::CardSprite, true);
    GameObject* object = card->gameObject();
    RectTransform::Of(object)->SetSizeDelta({ 1080 - 2 * Metrics::OuterMargin, 200 });
    FixHeight(object, 200);
    auto* display = object->AddComponent<ClientTicketPreviewDisplay>();

    // The glow: the card's own shape, fading from clear at the left into the badge's colour at the right.
    auto* glow = Theme::AddPanel(object, "Glow", ColorToken::Text, Theme::CardSprite);
    glow->SetColor(Platform::Engine::Color::white);
    RectTransform::Of(glow->gameObject())->StretchToParent();
    auto* gradient = glow->gameObject()->AddComponent<BrimwoodFramework::Utility::Rendering::UIGradient>();
    // A key is a value followed by its position. Opacity goes from 0 at the left to 0.05 at 55% of
    // the width and 0.3 at the right edge, so the glow gathers on the badge's side.
    gradient->SetEffectGradient(Platform::Engine::Gradient(
        { { Theme::Colour(ColorToken::Surface), 0 }, { Theme::Colour(ColorToken::Pending), 1 } },
        { { 0, 0 }, { 0.05f, 0.55f }, { 0.3f, 1 } }));
    display->lightShadowGradient = gradient;

    GameObject* top = Platform::UI::CreateUIObject("Top", object);
    // 42 above and 116 of content leave 42 below in the 200 tall card. The name's 56 and the
    // counts' 44 use 100 of the 116, which leaves 16 for the spacing.
    Row(top, 42, 116, Metrics::SpaceLarge, 300);
    auto* stack = top->AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack->SetSpacing(Metrics::SpaceSmall);
    stack->SetChildControlWidth(true);
    stack->SetChildControlHeight(true);
    stack->SetChildForceExpandWidth(true);
    // Without forced height the two children keep the heights FixHeight gives them instead of
    // sharing out spare space.
    stack->SetChildForceExpandHeight(false);
    display->topLayoutGroup = stack;
    display->ticketName = Theme::AddText(top, "Name", {}, TypeRole::Section, ColorToken::Text);
    FixHeight(display->ticketName->gameObject(), 56);
    GameObject* counts = Platform::UI::CreateUIObject("Counts", top);
    FixHeight(counts, 44);
    display->totalMatchesText = Theme::AddText(counts, "Events", {}, TypeRole::Caption, ColorToken::TextMuted);
    // Counts has no layout group, so its two texts are placed by hand, from 0 to 220 and from 230
    // to 490.
    Place(display->totalMatchesText->gameObject(), { 0, 0.5f }, { 0, 0.5f }, { 0, 0 }, { 220, 44 });
    display->totalPredictionsText = Theme::AddText(counts, "Insights", {}, TypeRole::Caption, ColorToken::TextMuted);
    Place(display->totalPredictionsText->gameObject(), { 0, 0.5f }, { 0, 0.5f }, { 230, 0 }, { 260, 44 });

    auto* vip = Theme::AddRoundBadge(object, "Vip", Theme::Colour(ColorToken::Vip, 0.16f), 88);
    Place(vip->gameObject(), { 0, 0.5f }, { 0, 0.5f }, { Metrics::SpaceLarge, 0 }, { 88, 88 });
    auto* star = Theme::AddIcon(vip->gameObject(), "Icon", "Star", ColorToken::Vip, 52);
    Place(star->gameObject(), { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0, 0 }, { 52, 52 });
    display->vipObject = vip->gameObject();

    auto* pill = Theme::AddPanel(object, "Badge", ColorToken::SurfaceRaised, Theme::PillSprite);
    pill->SetPixelsPerUnitMultiplier(31.0f / 36);
    // The right inset makes room for the chevron, which is 44 wide and sits SpaceMedium from the
    // edge.
    Place(pill->gameObject(), { 1, 0.5f }, { 1, 0.5f }, { -(Metrics::SpaceLarge + 56), 0 }, { 180, 72 });
    display->statusText =
        Theme::AddText(pill->gameObject(), "Status", {}, TypeRole::Badge, ColorToken::Pending, TextAlignment::Center);
    RectTransform::Of(display->statusText->gameObject())->StretchToParent();
    display->statusText->SetFontSize(32);
    auto* chevron = Theme::AddIcon(object, "Chevron", "ChevronRight", ColorToken::TextMuted, 44);
    Place(chevron->gameObject(), { 1, 0.5f }, { 1, 0.5f }, { -Metrics::SpaceMedium, 0 }, { 44, 44 });
    return display;
}

Shell::TabPage<TicketsPage> AddTicketsPage(Shell::ClientShell& shell, int index, std::string title)
{
    auto frame = shell.AddTabPage<TicketsPage>(index, std::move(title));
    TicketsPage* page = frame.page;
    GameObject* templates = Platform::UI::CreateUIObject("Templates", frame.object);
    templates->SetActive(false);
    auto* picker = Scene::AddDatePicker(frame.content, templates);
    auto panels = Scene::AddPanels(frame.content,
        { "Loading the day's tickets…", "No tickets for this day yet", "Tickets could not be loaded",
            "TabTicketsEmpty" });
    Scene::Wire(*page, picker, panels);
    page->contentTransform = panels.listContent;
    // The card's own active flag stays set and only its holder is inactive, so a copy placed under
    // an active parent shows without being switched on.
    page->ticketPreviewDisplayTemplate = MakeTicketCard(templates);
    return frame;
}

} // namespace ClientApp::Navigation::Custom::DayTabsScene
