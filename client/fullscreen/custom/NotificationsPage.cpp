/*
 * Builds the inbox page's objects and, separately, the unseen dot on a button the caller passes.
 * BuildNotificationsPage makes the row and link templates, the scrolling list and the empty panel,
 * and stores what the orchestrator needs in the page's fields. Heights are worked out from the
 * inside: texts and fixed pieces report their preferred sizes to the stacks around them, and the
 * fitter on the list's content turns the sum into the scrolling height. A row therefore has no
 * fixed height and grows with its message.
 */
#include "client/fullscreen/custom/NotificationsPage.h"

#include "client/displays/notifications/NotificationClientDisplay.h"
#include "client/displays/notifications/NotificationDateTimeClientDisplay.h"
#include "client/theme/ClientTheme.h"
#include "common/ui/pushnotifications/local/NotificationPayloadDisplay.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Gradient.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObject.h"

#include <type_traits>

namespace ClientApp::FullScreenElements::Custom {

using namespace Theme;
using BrimwoodFramework::Utility::Rendering::UIGradient;
using Common::PushNotifications::Local::NotificationPayloadDisplay;
using DisplayElements::Notifications::NotificationClientDisplay;
using DisplayElements::Notifications::NotificationDateTimeClientDisplay;
using DisplayElements::Notifications::NotificationsBadge;
using Platform::Engine::GameObject;
using Platform::UI::ContentSizeFitter;
using Platform::UI::HorizontalLayoutGroup;
using Platform::UI::LayoutElement;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Platform::UI::TextAnchor;
using Platform::UI::VerticalLayoutGroup;

namespace {

constexpr float DateMarkWidth = 170;
constexpr float DateMarkHeight = 60;
constexpr float LinkRowHeight = Metrics::MinTapSize;
constexpr float UnseenBarWidth = 10;

GameObject* Node(std::string name, GameObject* parent) { return Platform::UI::CreateUIObject(std::move(name), parent); }

// A width or height of 0 leaves that direction to the layout: Size(object, 0, LinkRowHeight) fixes
// only the height. Minimum and preferred size are set alike, so a stack short of space does not
// squeeze the object.
LayoutElement* Size(GameObject* object, float width, float height)
{
    auto* element = object->AddComponent<LayoutElement>();
    if (width > 0) {
        element->SetMinWidth(width);
        element->SetPreferredWidth(width);
    }
    if (height > 0) {
        element->SetMinHeight(height);
        element->SetPreferredHeight(height);
    }
    return element;
}

template <class Group>
Group* Stack(GameObject* object, float spacing, Platform::UI::RectOffset padding = {})
{
    auto* group = object->AddComponent<Group>();
    group->SetSpacing(spacing);
    group->SetPadding(padding);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    // Children of a vertical stack are widened to its full width. In a horizontal one they keep
    // their preferred width, and only a child with a flexible width takes up the rest.
    group->SetChildForceExpandWidth(std::is_same_v<Group, VerticalLayoutGroup>);
    group->SetChildForceExpandHeight(false);
    return group;
}

// The date pill: a green gradient while unseen, dark once seen (the colours are the display's own).
NotificationDateTimeClientDisplay* DateMark(GameObject* parent)
{
    auto* pill = AddPanel(parent, "Date", ColorToken::Text, PillSprite);
    // The multiplier is 31 over half the pill's height, here 31 / 30. Deriving it from the
    // constant keeps it in step when the height changes.
    pill->SetPixelsPerUnitMultiplier(31 / (DateMarkHeight / 2));
    Size(pill->gameObject(), DateMarkWidth, DateMarkHeight);
    auto* gradient = pill->gameObject()->AddComponent<UIGradient>();
    gradient->SetGradientType(UIGradient::Type::Horizontal);
    gradient->SetEffectGradient(Platform::Engine::Gradient(
        { { Colour(ColorToken::Accent), 0 }, { Platform::Engine::Color::FromBytes(150, 255, 120), 1 } }, {}));
    auto* text = AddText(pill->gameObject(), "Text", {}, TypeRole::Badge, ColorToken::Text, TextAlignment::Center);
    RectTransform::Of(text->gameObject())->StretchToParent();
    auto* mark = pill->gameObject()->AddComponent<NotificationDateTimeClientDisplay>();
    mark->dateText = text;
    return mark;
}

NotificationPayloadDisplay* LinkTemplate(GameObject* parent)
{
    auto* pill = AddPanel(parent, "Link", ColorToken::SurfaceRaised, CardSprite, true);
    GameObject* object = pill->gameObject();
    Size(object, 0, LinkRowHeight);
    Stack<HorizontalLayoutGroup>(object, Metrics::SpaceSmall, { 32, 32, 0, 0 })
        ->SetChildAlignment(TextAnchor::MiddleLeft);
    auto* text = AddText(object, "Text", {}, TypeRole::Caption, ColorToken::Accent);
    // The text takes all the free width, which pushes the arrow to the right end of the pill.
    text->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    auto* arrow = AddIcon(object, "Arrow", "ArrowRight", ColorToken::Accent, 40);
    Size(arrow->gameObject(), 40, 40);
    auto* link = object->AddComponent<NotificationPayloadDisplay>();
    link->textDisplay = text;
    return link;
}

NotificationClientDisplay* RowTemplate(GameObject* parent, NotificationPayloadDisplay* linkTemplate)
{
    auto* card = AddPanel(parent, "Notification", ColorToken::Surface, CardSprite);
    GameObject* row = card->gameObject();
    Stack<VerticalLayoutGroup>(row, Metrics::SpaceSmall, { 48, 40, 36, 36 });

    auto* bar = AddPanel(row, "UnseenBar", ColorToken::Accent, PillSprite);
    bar->SetPixelsPerUnitMultiplier(31 / (UnseenBarWidth / 2));
    // Takes the bar out of the card's vertical stack, which would otherwise give it a line of its
    // own above the header.
    bar->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    auto* barRect = RectTransform::Of(bar->gameObject());
    barRect->SetAnchors({ 0, 0 }, { 0, 1 });
    barRect->SetPivot({ 0, 0.5f });
    // The anchors span the card's full height, so -56 makes the bar 28 shorter at each end: 144 in
    // a card 200 high. Starting 18 from the left and 10 wide, it ends at 28, inside the card's
    // left padding of 48.
    barRect->SetSizeDelta({ UnseenBarWidth, -56 });
    barRect->SetAnchoredPosition({ 18, 0 });

    GameObject* header = Node("Header", row);
    Stack<HorizontalLayoutGroup>(header, Metrics::SpaceMedium)->SetChildAlignment(TextAnchor::MiddleLeft);
    auto* title = AddText(header, "Title", {}, TypeRole::Row, ColorToken::Text);
    title->SetFontStyle(Platform::UI::FontStyle::Bold);
    // The title fills what the date mark leaves, so the mark stays at the right end whatever the
    // title's length.
    title->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    auto* mark = DateMark(header);
    // The bar is a child of the card, but the date mark holds it, together with the pill that also
    // tells unseen from seen.
    mark->unseenMarker = bar->gameObject();

    auto* message = AddText(row, "Message", {}, TypeRole::Body, ColorToken::TextMuted, TextAlignment::TopLeft, true);

    auto* display = row->AddComponent<NotificationClientDisplay>();
    display->titleText = title;
    display->messageText = message;
    // The link template is a sibling of the row template and not a part of it, so a fresh copy of
    // the row contains no link.
    display->payloadTemplate = linkTemplate;
    return display;
}

} // namespace

void BuildNotificationsPage(const Shell::FullScreenPageFrame<NotificationsOrchestrator>& frame)
{
    GameObject* templates = Node("Templates", frame.object);
    templates->SetActive(false);
    // Made before the row template, which stores a pointer to it.
    auto* linkTemplate = LinkTemplate(templates);
    auto* rowTemplate = RowTemplate(templates, linkTemplate);

    GameObject* list = Node("List", frame.content);
    RectTransform::Of(list)->StretchToParent();
    auto* scroll = list->AddComponent<Platform::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* viewport = Node("Viewport", list);
    RectTransform::Of(viewport)->StretchToParent();
    // Clips the rows to the viewport as they scroll.
    viewport->AddComponent<Platform::UI::RectMask2D>();
    GameObject* rows = Node("Rows", viewport);
    auto* rowsRect = RectTransform::Of(rows);
    // The content hangs from the viewport's top edge and takes its width; with the pivot at the
    // top, the height set by the fitter extends it downwards, so new rows do not move the upper
    // edge.
    rowsRect->SetAnchors({ 0, 1 }, { 1, 1 });
    rowsRect->SetPivot({ 0.5f, 1 });
    rowsRect->SetSizeDelta({ 0, 0 });
    Stack<VerticalLayoutGroup>(rows, Metrics::SpaceMedium,
        { Metrics::OuterMargin, Metrics::OuterMargin, Metrics::OuterMargin, Metrics::OuterMargin });
    rows->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(RectTransform::Of(viewport));
    scroll->SetContent(rowsRect);

    auto empty = Shell::AddStatePanel(frame.content, "Empty", "Inbox", "You are all caught up");

    auto* page = frame.page;
    page->spawnPlace = scroll;
    page->noResultsAvailable = empty.object;
    page->notificationClientDisplay = rowTemplate;
    // Off from the start, as there are no rows yet; the orchestrator's UpdateVisuals turns it on
    // once its list has one.
    list->SetActive(false);
}

// With a null page the badge is still built and returned, but not linked to any inbox. A page
// holds one badge, so a second call with the same page replaces the link to the first.
NotificationsBadge* AddNotificationsBadge(GameObject* button, NotificationsOrchestrator* page)
{
    auto* badge = button->AddComponent<NotificationsBadge>();
    auto* dot = AddRoundBadge(button, "UnseenDot", Colour(ColorToken::Loss), 26);
    auto* rect = RectTransform::Of(dot->gameObject());
    rect->SetAnchors({ 0.5f, 0.5f }, { 0.5f, 0.5f });
    rect->SetPivot({ 0.5f, 0.5f });
    rect->SetSizeDelta({ 26, 26 });
    // Measured from the button's middle to the dot's centre: 22 right and 22 up, so the 26 wide
    // dot covers 9 to 35 in both directions.
    rect->SetAnchoredPosition({ 22, 22 });
    // Hidden until the badge is told that something is unseen.
    dot->gameObject()->SetActive(false);
    badge->alertObject = dot->gameObject();
    if (page) page->notificationsBadge = badge;
    return badge;
}

} // namespace ClientApp::FullScreenElements::Custom
