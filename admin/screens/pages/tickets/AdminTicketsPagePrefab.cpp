/*
 * Builds the object tree of the tickets page and wires its components to each other, leaving their
 * behaviour to the component classes. BuildTicketsPage drives it: BuildListSide fills the list and
 * preview, BuildComposer the editing side, and both draw on the small helpers for rows, pills,
 * scroll areas and buttons. The two sides are linked through the editor component, which the
 * list's container receives and which holds the list side to hide and show again. Layout is mostly
 * insets and offsets that depend on one another, so a changed width or height usually has to be
 * followed through the neighbours that clear it.
 */
#include "admin/screens/pages/tickets/AdminTicketsPagePrefab.h"

#include "admin/screens/display/stats/AdminStatsDisplayInfo.h"
#include "admin/screens/pages/tickets/AdminTicketPreviewDisplay.h"
#include "admin/screens/pages/tickets/AdminTicketsContainer.h"
#include "admin/screens/pages/tickets/AdminTicketsEditor.h"
#include "admin/screens/pages/tickets/AdminTicketsViewContainer.h"
#include "admin/screens/pages/tickets/TicketExportButtons.h"
#include "admin/screens/display/matches/MatchListPrefab.h"
#include "admin/screens/editors/EditorPrefabs.h"
#include "admin/screens/display/hierarchy/HierarchyPrefabs.h"
#include "admin/screens/pages/tickets/AdminTicketMatchesContainer.h"
#include "admin/screens/selectors/SelectorPrefabs.h"
#include "admin/screens/shell/AdminShell.h"
#include "admin/screens/theme/AdminTheme.h"
#include "common/ui/tickets/TicketDisplayPrefab.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Pages::Custom::Tickets {

using BrimwoodFramework::Utility::Rendering::UIGradient;
using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float ContentWidth = Metrics::ReferenceWidth - Metrics::RailWidth - 2 * Metrics::OuterMargin;
constexpr float PreviewWidth = 560;
constexpr float Gap = 24;
// What remains of the content width once the 560 column and the gap are taken off: a content width
// of 1600 would give 1600 - 560 - 24 = 1016. The ticket rows and the composer's match tree are
// both sized from it.
constexpr float ListWidth = ContentWidth - PreviewWidth - Gap;
constexpr float RowHeight = 84;
// Height kept free at the bottom of a card for a ButtonRow: the button height with SpaceLarge
// below and above. Blocks stacked above the buttons start at this offset, on the list side and in
// the composer alike.
constexpr float ButtonsHeight = Metrics::ButtonHeight + 2 * Metrics::SpaceLarge;

// An empty object stretched over its parent, used where a whole group has to be shown or hidden
// with one SetActive.
GameObject* Layer(GameObject* parent, const char* name)
{
    GameObject* layer = Platform::UI::CreateUIObject(name, parent);
    Theme::Fill(layer);
    return layer;
}

// The right-aligned row of controls in the toolbar's place, belonging to one side of the page.
GameObject* ToolsRow(GameObject* side, float left)
{
    GameObject* tools = Platform::UI::CreateUIObject("Tools", side);
    Theme::TopStrip(tools, Metrics::ToolbarHeight);
    // The bottom inset is derived from the reference height, so on a side of that height the row
    // comes out ToolbarHeight - 32 tall, 16 clear of the toolbar's top and bottom. A toolbar of 96
    // would give a row of 64.
    Theme::Fill(tools, left, 16, Metrics::OuterMargin, Metrics::ReferenceHeight - Metrics::ToolbarHeight + 16);
    auto* row = tools->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildAlignment(Platform::UI::TextAnchor::MiddleRight);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    // Without forced expansion the controls keep their preferred widths and gather at the right;
    // with it they would be spread over the whole row.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    return tools;
}

// A small square icon button (edit, delete) for a row.
Common::Buttons::CustomButton* IconButton(GameObject* parent, const char* name, const char* icon, ColorToken tint)
{
    auto* fill = Theme::AddPanel(parent, name, ColorToken::SurfaceSunken, Theme::BadgeSprite, true);
    auto* picture = Theme::AddIcon(fill->gameObject(), "Icon", icon, tint, 22);
    Theme::Place(picture->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 22, 22 });
    return fill->gameObject()->AddComponent<Common::Buttons::CustomButton>();
}

// A pill with a centred bold label; the row tints the fill and colours the label.
Platform::UI::Text* Pill(GameObject* parent, const char* name, float right, float width, Platform::UI::Image*& fill)
{
    // The fill goes back through the reference parameter because the caller needs it apart from
    // the label, to colour it or to pass it on. The distance in `right` is negated since the pill
    // is anchored to the row's right edge.
    fill = Theme::AddPanel(parent, name, ColorToken::SurfaceSunken, Theme::BadgeSprite);
    Theme::Place(fill->gameObject(), { 1, 0.5f }, { -right, 0 }, { width, 34 });
    auto* label = Theme::AddText(fill->gameObject(), "Label", "", TypeRole::Button, ColorToken::Text,
        TextAlignment::Center);
    Theme::Fill(label->gameObject());
    return label;
}

// Builds one complete row under the templates object and fills in the display's references, so the
// display needs no lookups by name. Texts start out empty.
AdminTicketPreviewDisplay* RowTemplate(GameObject* templates)
{
    auto* panel = Theme::AddPanel(templates, "TicketRow", ColorToken::Surface, Theme::BadgeSprite, true);
    GameObject* row = panel->gameObject();
    panel->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    RectTransform::Of(row)->SetSizeDelta({ ListWidth - 48, RowHeight });
    Theme::Prefer(row, -1, RowHeight);

    // The light: a bar on the left that runs into the outcome colour.
    auto* light = Theme::AddPanel(row, "Light", ColorToken::Surface, Theme::BadgeSprite);
    auto* lightRect = RectTransform::Of(light->gameObject());
    // Anchored to the full height of the left edge, so the size is relative to the row: -24 leaves
    // 12 free above and below, which makes the bar 84 - 24 = 60 tall, 6 wide and 14 in from the
    // left.
    lightRect->SetAnchors({ 0, 0 }, { 0, 1 });
    lightRect->SetPivot({ 0, 0.5f });
    lightRect->SetSizeDelta({ 6, -24 });
    lightRect->SetAnchoredPosition({ 14, 0 });
    auto* gradient = light->gameObject()->AddComponent<UIGradient>();
    gradient->SetGradientType(UIGradient::Type::Vertical);
    // These are starting colours; the display receives the gradient itself through
    // lightShadowGradient just below.
    gradient->SetEffectGradient(Platform::Engine::Gradient(
        { { Theme::Colour(ColorToken::Divider), 0 }, { Theme::Colour(ColorToken::Pending), 0.45f } }, {}));

    auto* display = row->AddComponent<AdminTicketPreviewDisplay>();
    display->lightShadowGradient = gradient;
    display->animateImages = false;
    display->ticketName = Theme::AddText(row, "Name", "", TypeRole::Section, ColorToken::Text);
    Theme::Fill(display->ticketName->gameObject(), 36, 14, 420, RowHeight - 14 - 32);
    display->totalMatchesText = Theme::AddText(row, "Matches", "", TypeRole::Caption, ColorToken::TextMuted);
    Theme::Fill(display->totalMatchesText->gameObject(), 36, 50, 0, 12);
    // Fill has set the left and bottom offsets, which stay when the anchors move to the left edge.
    // The right offset then counts from that edge too, so it must be set afterwards: the column
    // runs from 36 to 156. The predictions column is made the same way and runs from 160 to 320.
    RectTransform::Of(display->totalMatchesText->gameObject())->SetAnchors({ 0, 0 }, { 0, 1 });
    RectTransform::Of(display->totalMatchesText->gameObject())->SetOffsetMax({ 36 + 120, -50 });
    display->totalPredictionsText = Theme::AddText(row, "Predictions", "", TypeRole::Caption, ColorToken::TextMuted);
    Theme::Fill(display->totalPredictionsText->gameObject(), 36 + 124, 50, 0, 12);
    RectTransform::Of(display->totalPredictionsText->gameObject())->SetAnchors({ 0, 0 }, { 0, 1 });
    RectTransform::Of(display->totalPredictionsText->gameObject())->SetOffsetMax({ 36 + 124 + 160, -50 });

    Platform::UI::Image* statusFill = nullptr;
    Platform::UI::Image* tierFill = nullptr;
    // Offsets count from the row's right edge, with 52 per icon button: Delete at 20, Edit at 72,
    // the tier pill at 20 + 104 + 12 = 136 and the status pill at 136 + 76 + 12 = 224. Changing a
    // pill's width or the button step means redoing the offsets to its left.
    display->statusText = Pill(row, "Status", 20 + 2 * 52 + 12 + 76 + 12, 96, statusFill);
    display->lockingType = Pill(row, "Tier", 20 + 2 * 52 + 12, 76, tierFill);
    // Only the status fill is handed to the display; the tier's fill gets its colour here.
    display->statusBadge = statusFill;
    // The tier's colours (VIP gold above all) read best on the dark of the rail.
    tierFill->SetColor(Theme::Colour(ColorToken::Rail));
    auto* edit = IconButton(row, "Edit", "AdminEdit", ColorToken::Text);
    Theme::Place(edit->gameObject(), { 1, 0.5f }, { -(20 + 52), 0 }, { 44, 44 });
    auto* remove = IconButton(row, "Delete", "AdminTrash", ColorToken::Loss);
    Theme::Place(remove->gameObject(), { 1, 0.5f }, { -20, 0 }, { 44, 44 });
    display->editButton = edit;
    display->deleteButton = remove;
    return display;
}

// A clipped vertical scroll area filling `parent` with the given insets; its content grows with its children.
struct ScrollArea {
    // Both pointers refer to objects in the UI tree and the struct owns neither. The content is a
    // child of the object that carries the scroll component.
    Platform::UI::ScrollRect* scroll { nullptr };
    GameObject* content { nullptr };
};
ScrollArea AddScrollArea(GameObject* parent, const char* name, float left, float top, float right, float bottom)
{
    ScrollArea area;
    auto* hit = Theme::AddPanel(parent, name, ColorToken::Surface, {}, true);
    // At zero alpha the panel paints nothing, so the card behind it stays visible through the
    // scroll area.
    hit->SetColor(Theme::Colour(ColorToken::Surface, 0));
    GameObject* object = hit->gameObject();
    Theme::Fill(object, left, top, right, bottom);
    object->AddComponent<Platform::UI::RectMask2D>();
    area.content = Platform::UI::CreateUIObject("Content", object);
    auto* contentRect = RectTransform::Of(area.content);
    // Stretched across the top edge with the pivot on that edge, the content grows downwards and
    // its first child stays at the top when the height changes.
    contentRect->SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect->SetPivot({ 0.5f, 1 });
    contentRect->SetSizeDelta({ 0, 0 });
    auto* stack = area.content->AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack->SetSpacing(Metrics::SpaceMedium);
    stack->SetChildControlWidth(true);
    // Children are given their width but keep their own height.
    stack->SetChildControlHeight(false);
    stack->SetChildForceExpandWidth(false);
    stack->SetChildForceExpandHeight(false);
    // The content has no height of its own, since its size is set to zero above. The fitter takes
    // the height from the stack's preferred size; without it the scroll component would see
    // nothing to scroll.
    area.content->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    area.scroll = object->AddComponent<Platform::UI::ScrollRect>();
    area.scroll->SetHorizontal(false);
    // The viewport is the object that also carries the mask, so the area that clips and the area
    // that scrolling is measured against are the same.
    area.scroll->SetViewport(RectTransform::Of(object));
    area.scroll->SetContent(contentRect);
    return area;
}

// Returns the bare button object. The caller adds the component that decides what a click does,
// which lets the same look serve the export components and a plain CustomButton.
GameObject* ActionButton(GameObject* parent, const char* name, const char* caption, const char* icon, bool primary)
{
    GameObject* object = Theme::MakeButtonObject(parent, name, caption,
        primary ? ColorToken::Accent : ColorToken::SurfaceSunken, primary ? ColorToken::OnAccent : ColorToken::Text);
    auto* picture =
        Theme::AddIcon(object, "Icon", icon, primary ? ColorToken::OnAccent : ColorToken::Text, Metrics::IconSize);
    Theme::Place(picture->gameObject(), { 0, 0.5f }, { 16, 0 }, { 22, 22 });
    // Relies on MakeButtonObject naming its caption child "Label". The icon covers 16 to 38 from
    // the left, so a caption starting at 44 clears it by 6.
    Theme::Fill(object->Find("Label"), 44, 0, 12, 0);
    return object;
}

// A row of equal buttons along the bottom of `parent`.
GameObject* ButtonRow(GameObject* parent, const char* name)
{
    GameObject* buttons = Platform::UI::CreateUIObject(name, parent);
    auto* buttonsRect = RectTransform::Of(buttons);
    buttonsRect->SetAnchors({ 0, 0 }, { 1, 0 });
    buttonsRect->SetPivot({ 0.5f, 0 });
    // The negative width leaves 24 free on each side: in a parent 560 wide the row is 512, and
    // with two buttons and one gap of 12 they have 500 to share.
    buttonsRect->SetSizeDelta({ -48, Metrics::ButtonHeight });
    buttonsRect->SetAnchoredPosition({ 0, Metrics::SpaceLarge });
    auto* row = buttons->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(true);
    row->SetChildForceExpandHeight(true);
    return buttons;
}

// Fills the list side and wires the container, which must already exist on it. The date picker,
// refresh and new ticket buttons go into the page frame's own toolbar, so they don't belong to
// `side` and aren't hidden along with it.
void BuildListSide(Shell::AdminPageFrame& frame, GameObject* side, AdminTicketsContainer* container)
{
    auto* picker = Display::Matches::AddToolbarDatePicker(frame.actions);
    auto* refresh = Shell::AddToolbarButton(frame.actions, "Refresh", "Refresh", "AdminRefresh", false);
    auto* add = Shell::AddToolbarButton(frame.actions, "NewTicket", "New ticket", "Plus", true);

    Display::Matches::MatchListLayout layout = Display::Matches::BuildMatchListLayout(side, "No tickets on this day",
        "Pick another day, or compose a ticket from the day's published matches with New ticket.");
    auto* wonOnly = Display::Matches::AddFilterCheckbox(layout.filterBar, "WonOnly", "Won only");

    container->searchFilter = layout.searchFilter;
    container->datePicker = picker;
    container->wonTicketsOnly = wonOnly;
    container->ticketsSummary = layout.summary;
    // The row is built under the templates root instead of the scroll content, so it doesn't
    // appear as an entry of the list.
    container->ticketTemplate = RowTemplate(Display::Matches::TemplatesRoot());
    container->scroll = layout.scroll;
    container->forceDownload = refresh;
    container->addTicketButton = add;
    container->emptyList = layout.emptyState;

    GameObject* previewCard = layout.editorArea;
    // The list layout leaves the side bare (the match editors draw their own card): the preview sits on one.
    auto* cardFill = Theme::AddPanel(previewCard, "Card", Theme::ColorToken::Surface, Theme::CardSprite, true);
    cardFill->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(Theme::ColorToken::Divider));
    Theme::Fill(cardFill->gameObject());
    // The view sits on the card and not on the tools object it shows and hides. It listens for
    // ticket clicks only while enabled, so on the tools object it would stop listening once it hid
    // them, and no click could bring them back.
    auto* view = previewCard->AddComponent<AdminTicketsViewContainer>();
    view->emptyData = Shell::AddEmptyState(previewCard, "Document", "No ticket open",
        "Click a ticket on the left to preview it, send its notification or export it.");
    // Reading sizeDelta as a width holds only while the preview area isn't stretched horizontally.
    // The empty state then gets 40 free on each side, for instance 480 in an area 560 wide.
    RectTransform::Of(view->emptyData.Get())->SetSizeDelta({ RectTransform::Of(previewCard)->sizeDelta().x - 80, 260 });

    GameObject* previewTools = Layer(previewCard, "Tools");
    view->previewTools = previewTools;
    // From the bottom up the card holds the buttons, the notification block, a gap of 8 and then
    // this scroll area, so its bottom inset is the sum of those heights. The ticket is 560 - 48 =
    // 512 wide to match the side insets of 24.
    auto card = AddScrollArea(
        previewTools, "Ticket", 24, 24, 24, ButtonsHeight + Editors::Prefabs::NotificationEditorHeight + 8);
    auto* ticket = Common::Tickets::TicketDisplayPrefab::Create(card.content, PreviewWidth - 48);
    view->ticketScroll = card.scroll;
    view->ticketDisplay = ticket;

    GameObject* notification = Platform::UI::CreateUIObject("Notification", previewTools);
    Theme::Fill(notification, 0, 0, 0, ButtonsHeight);
    // Fill stretched the block over the card; these calls then tie it to the bottom edge with a
    // fixed height, resting on top of the button area. They have to come after Fill, which would
    // otherwise overwrite them.
    RectTransform::Of(notification)->SetAnchors({ 0, 0 }, { 1, 0 });
    RectTransform::Of(notification)->SetPivot({ 0.5f, 0 });
    RectTransform::Of(notification)->SetSizeDelta({ 0, Editors::Prefabs::NotificationEditorHeight });
    RectTransform::Of(notification)->SetAnchoredPosition({ 0, ButtonsHeight });
    view->notificationEditor = Editors::Prefabs::MakeDeepLinkNotificationEditor(notification, "Block", 0);

    GameObject* buttons = ButtonRow(previewTools, "Buttons");
    auto* save = ActionButton(buttons, "SavePng", "Save PNG", "AdminImage", false)->AddComponent<SaveTicketAsPng>();
    // Save and share point at the same display that the view fills on a click, so they work from
    // the ticket on show and need no update when the selection changes.
    save->ticket = ticket;
    auto* share = ActionButton(buttons, "CopyLink", "Copy link", "AdminLink", false)->AddComponent<ShareTicketUrl>();
    share->ticket = ticket;
    view->sendNotificationButton =
        ActionButton(buttons, "Send", "Send push", "Bell", true)->AddComponent<Common::Buttons::CustomButton>();
    // Starts out in the same state that the view's ShowEmpty sets on every enable.
    previewTools->SetActive(false);
}

// The picker and refresh button come in as parameters because they live in the composer's toolbar,
// outside the body built here. The composer also receives both sides of the page, and is returned
// so that the caller can link it to the editor.
AdminTicketMatchesContainer* BuildComposer(GameObject* side, Common::DatePicker::DatePickerOrchestrator* picker,
    Common::Buttons::CustomButton* refresh, GameObject* listSide)
{
    GameObject* body = Platform::UI::CreateUIObject("Body", side);
    // The top inset adds the toolbar height because `side` covers the whole page, toolbar
    // included.
    Theme::Fill(body, Metrics::OuterMargin, Metrics::ToolbarHeight + Metrics::OuterMargin, Metrics::OuterMargin,
        Metrics::OuterMargin);
    auto* composer = body->AddComponent<AdminTicketMatchesContainer>();
    composer->datePicker = picker;
    composer->forceDownload = refresh;
    composer->editorObject = side;
    composer->previewObject = listSide;

    // The tree: a filter bar (search, free only) over the day's competitions.
    auto* treeCard = Theme::AddPanel(body, "Matches", ColorToken::Surface, Theme::CardSprite)->gameObject();
    treeCard->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    auto* treeRect = RectTransform::Of(treeCard);
    treeRect->SetAnchors({ 0, 0 }, { 0, 1 });
    treeRect->SetPivot({ 0, 0.5f });
    treeRect->SetSizeDelta({ ListWidth, 0 });
    GameObject* bar = Platform::UI::CreateUIObject("Filters", treeCard);
    Theme::TopStrip(bar, Metrics::FieldHeight, 24);
    Theme::Fill(bar, 24, 24, 24, 0);
    // Fill has just stretched the bar over the card, so the top anchors and the height are set
    // again after it. The bar ends up FieldHeight tall with 24 free on each side.
    RectTransform::Of(bar)->SetAnchors({ 0, 1 }, { 1, 1 });
    RectTransform::Of(bar)->SetSizeDelta({ -48, Metrics::FieldHeight });
    auto* search = Theme::AddInputField(bar, "Search", "Search");
    Theme::Fill(search->gameObject(), 0, 0, 220, 0);
    auto* icon = Theme::AddIcon(search->gameObject(), "Icon", "Search", ColorToken::TextMuted, 22);
    Theme::Place(icon->gameObject(), { 0, 0.5f }, { 16, 0 }, { 22, 22 });
    // Typed text and placeholder get the same insets, so the text doesn't jump when typing starts.
    // The left inset of 50 clears the icon, which ends at 16 + 22 = 38. Both children are found by
    // name.
    Theme::Fill(search->gameObject()->Find("Text"), 50, 0, 16, 0);
    Theme::Fill(search->gameObject()->Find("Placeholder"), 50, 0, 16, 0);
    composer->searchFilter = search->gameObject()->AddComponent<Common::Filtering::SearchFilter>();
    GameObject* boxHolder = Platform::UI::CreateUIObject("FreeOnly", bar);
    // The bar is ListWidth - 48 wide, so this left inset leaves a box 204 wide at its right end.
    // The search field stops 220 from the right, which puts 16 between the two.
    Theme::Fill(boxHolder, ListWidth - 48 - 204, 0, 0, 0);
    auto* boxRow = boxHolder->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    boxRow->SetChildControlWidth(true);
    boxRow->SetChildControlHeight(true);
    boxRow->SetChildForceExpandWidth(true);
    boxRow->SetChildForceExpandHeight(true);
    composer->freePredictionsOnly = Display::Matches::AddFilterCheckbox(boxHolder, "FreeOnly", "Free only");
    GameObject* treeArea = Platform::UI::CreateUIObject("Tree", treeCard);
    // The tree begins SpaceMedium below the filter bar, whose top inset and height are repeated in
    // this sum.
    Theme::Fill(treeArea, 24, 24 + Metrics::FieldHeight + Metrics::SpaceMedium, 24, 24);
    GameObject* treeContent = Display::Hierarchy::MakeHierarchyList(treeArea, "List");
    // MakeHierarchyList returns the content object, so the scroll component has to be looked up
    // among its parents.
    composer->scroll = treeContent->GetComponentInParent<Platform::UI::ScrollRect>();
    composer->competitionComposer = Display::Hierarchy::HierarchyCompetitionTemplate();

    // The form: name and tier, the live card, the notification block, clear and save.
    auto* formCard = Theme::AddPanel(body, "Ticket", ColorToken::Surface, Theme::CardSprite)->gameObject();
    formCard->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    auto* formRect = RectTransform::Of(formCard);
    // The form hangs on the right edge and the tree on the left. In a body ContentWidth wide,
    // ListWidth and PreviewWidth leave exactly Gap between them.
    formRect->SetAnchors({ 1, 0 }, { 1, 1 });
    formRect->SetPivot({ 1, 0.5f });
    formRect->SetSizeDelta({ PreviewWidth, 0 });
    composer->ticketName = Editors::Prefabs::AddCaptionedField(
        formCard, "Name", "Ticket name", "Weekend specials", 0, 0.62f, 24, 6, 20);
    auto* tierCaption = Editors::Prefabs::AddCaption(formCard, "TierCaption", "Tier");
    // The name field ends and the tier column begins at 0.62 of the card's width, each with an
    // inset of 6 there, so the columns are 12 apart. The top of 20 matches the name field and
    // keeps both captions on one line.
    Editors::Prefabs::PlaceTop(tierCaption->gameObject(), 0.62f, 1, 6, 24, 20, Editors::Prefabs::CaptionHeight);
    composer->lockingType = Selectors::MakeLockingTypeSelector(formCard, "Tier");
    Editors::Prefabs::PlaceTop(composer->lockingType->gameObject(), 0.62f, 1, 6, 24,
        20 + Editors::Prefabs::CaptionHeight, Metrics::FieldHeight);

    const float formTop = 20 + Editors::Prefabs::CaptionedFieldHeight + Metrics::SpaceMedium;
    // The same stack as on the list side: buttons, notification block and a gap of 8 below the
    // preview.
    const float bottom = ButtonsHeight + Editors::Prefabs::NotificationEditorHeight + 8;
    auto preview = AddScrollArea(formCard, "Preview", 24, formTop, 24, bottom);
    composer->ticketPreviewScroll = preview.scroll;
    composer->ticketDisplay = Common::Tickets::TicketDisplayPrefab::Create(preview.content, PreviewWidth - 48);

    GameObject* notification = Platform::UI::CreateUIObject("Notification", formCard);
    auto* notificationRect = RectTransform::Of(notification);
    notificationRect->SetAnchors({ 0, 0 }, { 1, 0 });
    notificationRect->SetPivot({ 0.5f, 0 });
    notificationRect->SetSizeDelta({ 0, Editors::Prefabs::NotificationEditorHeight });
    notificationRect->SetAnchoredPosition({ 0, ButtonsHeight });
    auto* block = Editors::Prefabs::MakeDeepLinkNotificationEditor(notification, "Block", 0);
    auto* addNotification = Theme::AddSecondaryButton(notification, "AddNotification", "Add a notification");
    Theme::Place(addNotification->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { PreviewWidth - 48, Metrics::ButtonHeight });
    // One button is shared by the notification block and the composer, so both references have to
    // change if it is replaced.
    block->addNotificationButton = addNotification;
    composer->deepLinkNotificationEditor = block;
    composer->addNotificationButton = addNotification;

    GameObject* buttons = ButtonRow(formCard, "Buttons");
    composer->clearButton =
        ActionButton(buttons, "Clear", "Clear", "AdminTrash", false)->AddComponent<Common::Buttons::CustomButton>();
    composer->saveButton =
        ActionButton(buttons, "Save", "Save ticket", "Check", true)->AddComponent<Common::Buttons::CustomButton>();
    return composer;
}

} // namespace

// The container is added before BuildListSide, which fills in its references, and gets its link to
// the editor only once the composer side exists.
AdminTicketsPage* BuildTicketsPage(GameObject* pages)
{
    Shell::AdminPageFrame frame = Shell::MakePageFrame(pages, "Tickets", "Tickets");
    GameObject* listSide = Layer(frame.content, "List");
    auto* container = listSide->AddComponent<AdminTicketsContainer>();
    BuildListSide(frame, listSide, container);

    // Parented to the frame's object instead of its content, and created after the frame's own
    // parts, so it is drawn over them and covers the page toolbar as well.
    GameObject* composerSide = Layer(frame.object, "Composer");
    // The list side's toolbar controls stay active while the composer is open, since only the list
    // object is hidden. This background and the toolbar after it cover them.
    Theme::Fill(Theme::AddPanel(composerSide, "Background", ColorToken::Background, {}, true)->gameObject());
    auto* toolbar = Theme::AddPanel(composerSide, "Toolbar", ColorToken::Surface, {}, true)->gameObject();
    Theme::TopStrip(toolbar, Metrics::ToolbarHeight);
    auto* divider = Theme::AddPanel(toolbar, "Divider", ColorToken::Divider);
    auto* dividerRect = RectTransform::Of(divider->gameObject());
    dividerRect->SetAnchors({ 0, 0 }, { 1, 0 });
    dividerRect->SetPivot({ 0.5f, 0 });
    dividerRect->SetSizeDelta({ 0, 2 });
    auto* title = Theme::AddText(toolbar, "Title", "Ticket composer", TypeRole::Title, ColorToken::Text);
    Theme::Fill(title->gameObject(), Metrics::OuterMargin, 0, 900, 0);
    GameObject* composerTools = ToolsRow(composerSide, 420);
    // The composer has its own picker and refresh button, separate from those of the list side.
    auto* composerPicker = Display::Matches::AddToolbarDatePicker(composerTools);
    auto* composerRefresh = Shell::AddToolbarButton(composerTools, "Refresh", "Refresh", "AdminRefresh", false);
    auto* cancel = Shell::AddToolbarButton(composerTools, "Cancel", "Cancel", "", false);
    auto* close = Shell::AddToolbarButton(composerTools, "Close", "Close", "Close", false);
    auto* editor = composerSide->AddComponent<AdminTicketsEditor>();
    // Despite the field's name this is the whole list side, rows and preview together, so opening
    // the editor hides both.
    editor->ticketsPreviewPanel = listSide;
    editor->closeButton = close;
    editor->cancelButton = cancel;
    container->ticketsEditorPanel = editor;
    editor->matchesContainer = BuildComposer(composerSide, composerPicker, composerRefresh, listSide);
    // Hidden once everything on it is wired; the editor's Initialise shows it again. The page
    // component also resets both sides whenever it is enabled.
    composerSide->SetActive(false);

    auto* page = frame.object->AddComponent<AdminTicketsPage>();
    page->ticketsPreview = listSide;
    page->ticketsEditor = composerSide;
    return page;
}

} // namespace AdminApp::Pages::Custom::Tickets
