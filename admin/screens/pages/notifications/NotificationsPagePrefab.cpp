/*
 * Builds the whole notifications page in code. BuildNotificationsPage makes the page frame and its
 * two columns, then BuildList and BuildComposer fill them; each ends by adding its controller
 * component and handing it the widgets just made. List rows, link chips and link rows are not
 * placed on the page but kept as templates, built on first request and found by name afterwards.
 * The source pointer is passed on unchanged to both controllers. Object names matter here, because
 * several steps find children by name, such as "Label", "Text" and "Placeholder".
 */
#include "admin/screens/pages/notifications/NotificationsPagePrefab.h"

#include "admin/screens/shell/AdminShell.h"
#include "admin/screens/theme/AdminTheme.h"
#include "common/ui/buttons/CheckBox.h"
#include "platform/ui/Effects.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Pages::Custom::Notifications {

using Common::PushNotifications::Local::NotificationPayloadDisplay;
using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Platform::UI::TextAnchor;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float ComposerWidth = 560;
constexpr float ColumnGap = 24;
constexpr float ChipWidth = 230;
constexpr float SmallButtonHeight = 36;

GameObject* Node(std::string name, GameObject* parent) { return Platform::UI::CreateUIObject(std::move(name), parent); }

// Group picks the axis. The group sizes its children on both axes, but only a vertical stack also
// stretches them to its full width; in a horizontal one, spare width goes to children given a
// flexible width. Heights are not stretched on either axis, so rows rely on a preferred height or
// on their content.
template <class Group>
Group* Stack(GameObject* object, float spacing, Platform::UI::RectOffset padding = {})
{
    auto* layout = object->AddComponent<Group>();
    layout->SetSpacing(spacing);
    layout->SetPadding(padding);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(std::is_same_v<Group, Platform::UI::VerticalLayoutGroup>);
    layout->SetChildForceExpandHeight(false);
    return layout;
}

void Flexible(GameObject* object)
{
    // Reuses a layout element that is already there, so a preferred size set on it earlier stays
    // in force.
    auto* element = object->GetComponent<Platform::UI::LayoutElement>();
    if (!element) element = object->AddComponent<Platform::UI::LayoutElement>();
    element->SetFlexibleWidth(1);
}

// Hands back the object rather than the image, so the caller can add a layout group or a
// controller to the card itself, as the list row and the composer column do.
GameObject* Card(GameObject* parent, std::string name)
{
    auto* card = Theme::AddPanel(parent, std::move(name), ColorToken::Surface, Theme::CardSprite);
    card->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    return card->gameObject();
}

// A scroll list filling `parent` between a top and a bottom inset; returns its content.
GameObject* ScrollList(GameObject* parent, const char* name, float top, float bottom, Platform::UI::RectOffset padding,
    float spacing, Platform::UI::ScrollRect** scroll = nullptr)
{
    GameObject* content = Theme::AddScrollList(parent, name, padding, spacing, scroll);
    // The content lies two levels below the list's root (root, viewport, content), so the insets
    // go on the grandparent. For the notification rows a top of 36 and a bottom of 0 leave room
    // for the heading alone.
    Theme::Fill(content->parent()->parent(), 0, top, 0, bottom);
    return content;
}

// A small button with an optional icon before its caption.
Common::Buttons::CustomButton* SmallButton(
    GameObject* parent, const char* name, const char* caption, std::string_view icon, ColorToken text, float width)
{
    GameObject* object = Theme::MakeButtonObject(parent, name, caption, ColorToken::SurfaceSunken, text);
    // A width of -1 sets no preferred width and leaves it to the parent's layout. A positive width
    // is also written to the rect, so the button has its size where no layout group drives it.
    Theme::Prefer(object, width, SmallButtonHeight);
    if (width > 0) RectTransform::Of(object)->SetSizeDelta({ width, SmallButtonHeight });
    if (!icon.empty()) {
        auto* picture = Theme::AddIcon(object, "Icon", icon, text, 18);
        Theme::Place(picture->gameObject(), { 0, 0.5f }, { 14, 0 }, { 18, 18 });
        // The icon covers 14 to 32 from the left edge, so the caption starts at 36. Without an
        // icon the label keeps the insets it was made with.
        Theme::Fill(object->Find("Label"), 36, 0, 10, 0);
    }
    return object->AddComponent<Common::Buttons::CustomButton>();
}

// The link chip, built once. The name in the lookup must stay equal to the name of the panel made
// below; if they differed, each call would add another chip to the templates root.
NotificationPayloadDisplay* ChipTemplate()
{
    GameObject* templates = Theme::TemplatesRoot();
    if (GameObject* made = templates->Find("NotificationLinkChip")) return made->GetComponent<NotificationPayloadDisplay>();
    auto* pill = Theme::AddPanel(templates, "NotificationLinkChip", ColorToken::SurfaceSunken, Theme::BadgeSprite, true);
    GameObject* object = pill->gameObject();
    Theme::Prefer(object, ChipWidth, SmallButtonHeight);
    auto* icon = Theme::AddIcon(object, "Icon", "Share", ColorToken::TextMuted, 16);
    Theme::Place(icon->gameObject(), { 0, 0.5f }, { 12, 0 }, { 16, 16 });
    auto* text = Theme::AddText(object, "Text", "", TypeRole::Caption, ColorToken::Text);
    // The icon ends at 12 + 16 = 28, which leaves 8 before the text at 36. The chip's width is
    // fixed, so the text has 230 - 36 - 12 = 182 to itself.
    Theme::Fill(text->gameObject(), 36, 0, 12, 0);
    auto* chip = object->AddComponent<NotificationPayloadDisplay>();
    chip->textDisplay = text;
    return chip;
}

// The card copied for each stored notification, built once like the chip. Texts start empty
// because the display fills them when it is initialised with a notification.
NotificationAdminDisplay* RowTemplate()
{
    GameObject* templates = Theme::TemplatesRoot();
    if (GameObject* made = templates->Find("NotificationRow")) return made->GetComponent<NotificationAdminDisplay>();
    GameObject* row = Card(templates, "NotificationRow");
    Stack<Platform::UI::VerticalLayoutGroup>(row, 10, { 24, 24, 20, 20 });

    GameObject* header = Node("Header", row);
    Stack<Platform::UI::HorizontalLayoutGroup>(header, 12)->SetChildAlignment(TextAnchor::MiddleLeft);
    Theme::Prefer(header, -1, 28);
    auto* title = Theme::AddText(header, "Title", "", TypeRole::Row, ColorToken::Text);
    title->SetFontStyle(Platform::UI::FontStyle::Bold);
    Flexible(title->gameObject());
    // Keeps the day and the badge on the right when a notification has no title to push them there.
    GameObject* spacer = Node("Spacer", header);
    // The title has a weight of 1 against 0.001 here, so while it is shown the spacer takes only
    // about a thousandth of the spare width.
    spacer->AddComponent<Platform::UI::LayoutElement>()->SetFlexibleWidth(0.001f);
    auto* date = Theme::AddText(header, "Date", "", TypeRole::Caption, ColorToken::TextMuted, TextAlignment::Right);
    // Day and badge have fixed widths (72 and 76), so they line up from card to card whatever the
    // title's length.
    Theme::Prefer(date->gameObject(), 72, 24);
    auto* badge = Theme::AddPanel(header, "Audience", ColorToken::Rail, Theme::BadgeSprite);
    Theme::Prefer(badge->gameObject(), 76, 26);
    auto* audience =
        Theme::AddText(badge->gameObject(), "Label", "", TypeRole::Badge, ColorToken::OnRail, TextAlignment::Center);
    Theme::Fill(audience->gameObject());

    // Unlike the header and the footer, the message gets no preferred height here, so its text
    // decides how tall the card becomes.
    auto* message =
        Theme::AddText(row, "Message", "", TypeRole::Body, ColorToken::TextMuted, TextAlignment::TopLeft, true);

    GameObject* footer = Node("Footer", row);
    Stack<Platform::UI::HorizontalLayoutGroup>(footer, 8)->SetChildAlignment(TextAnchor::MiddleLeft);
    Theme::Prefer(footer, -1, SmallButtonHeight);
    // This extra level is needed: the display puts its chips into the parent of the edit button's
    // container, which is the footer. With the buttons directly in the footer, the chips would
    // land in the card's vertical stack instead.
    GameObject* actions = Node("Actions", footer);
    Stack<Platform::UI::HorizontalLayoutGroup>(actions, 8)->SetChildAlignment(TextAnchor::MiddleRight);
    // The buttons' container takes the width the chips leave over and aligns to the right, so the
    // buttons stay at the card's edge with any number of chips.
    Flexible(actions);
    auto* edit = SmallButton(actions, "Edit", "Edit", "Sliders", ColorToken::Text, 100);
    auto* remove = SmallButton(actions, "Remove", "Remove", "Close", ColorToken::Loss, 136);

    auto* display = row->AddComponent<NotificationAdminDisplay>();
    display->titleText = title;
    display->messageText = message;
    display->dateTimeText = date;
    display->audienceText = audience;
    display->audienceImage = badge;
    display->editButton = edit;
    display->removeButton = remove;
    // The chip is a sibling of the row under the templates root, not a child, so a copied card
    // holds no blank chip of its own.
    display->linkTemplate = ChipTemplate();
    return display;
}

// The link row the composer copies for each URL, built once and then found by name. The input
// field's own object is the row, which is what lets the editor find the field on its own object
// and remove everything by destroying that object.
NotificationAdminPayloadEditor* PayloadRowTemplate()
{
    GameObject* templates = Theme::TemplatesRoot();
    if (GameObject* made = templates->Find("PayloadRow")) return made->GetComponent<NotificationAdminPayloadEditor>();
    auto* field = Theme::AddInputField(templates, "PayloadRow", "https://example.com/match");
    GameObject* object = field->gameObject();
    Theme::Prefer(object, -1, Metrics::FieldHeight);
    // The remove button takes 36 plus a margin of 8 on the right, 44 in all; the inset of 60 keeps
    // typed text and placeholder 16 clear of it.
    Theme::Fill(object->Find("Text"), 16, 0, 60, 0);
    Theme::Fill(object->Find("Placeholder"), 16, 0, 60, 0);
    auto* remove = Theme::AddPanel(object, "Remove", ColorToken::Surface, Theme::BadgeSprite, true);
    Theme::Place(remove->gameObject(), { 1, 0.5f }, { -8, 0 }, { 36, 36 });
    auto* icon = Theme::AddIcon(remove->gameObject(), "Icon", "Close", ColorToken::TextMuted, 18);
    Theme::Place(icon->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 18, 18 });
    auto* editor = object->AddComponent<NotificationAdminPayloadEditor>();
    // Only the reference is set here. The click is bound in the editor's Start, so each copy's
    // button destroys its own row.
    editor->removeButton = remove->gameObject()->AddComponent<Common::Buttons::CustomButton>();
    editor->inputField = field;
    return editor;
}

// A bold field heading with a fixed height of 30; the width is left to the form's vertical stack.
void Caption(GameObject* parent, const char* name, const char* text)
{
    auto* caption = Theme::AddText(parent, name, text, TypeRole::Caption, ColorToken::TextMuted);
    caption->SetFontStyle(Platform::UI::FontStyle::Bold);
    Theme::Prefer(caption->gameObject(), -1, 30);
}

// A check box with a label and a hint line, where the whole row is the control: the checkbox
// component sits on the row object, not on the small box.
Common::Buttons::InteractableCheckbox* CheckRow(GameObject* parent, const char* name, const char* label,
    const char* hint, bool defaultOn)
{
    auto* hit = Theme::AddPanel(parent, name, ColorToken::Surface, {}, true);
    // The panel is there to take clicks, so it is made fully transparent instead of being removed.
    hit->SetColor(Theme::Colour(ColorToken::Surface, 0));
    GameObject* object = hit->gameObject();
    Theme::Prefer(object, -1, 52);
    auto* box = Theme::AddCheckBox(object, "Check", 24);
    Theme::Place(box->gameObject(), { 0, 0.5f }, { 2, 0 }, { 24, 24 });
    auto* text = Theme::AddText(object, "Label", label, TypeRole::Row, ColorToken::Text);
    // The row is 52 high: the label gets 52 - 4 - 26 = 22 and the hint below 52 - 28 - 2 = 22,
    // starting 2 under the label. Both begin at 40, past the box, which ends at 26.
    Theme::Fill(text->gameObject(), 40, 4, 0, 26);
    auto* line = Theme::AddText(object, "Hint", hint, TypeRole::Caption, ColorToken::TextMuted);
    Theme::Fill(line->gameObject(), 40, 28, 0, 2);
    auto* checkbox = object->AddComponent<Common::Buttons::InteractableCheckbox>();
    checkbox->defaultEnabled = defaultOn;
    checkbox->animateImages = false;
    // Applies the default at once, so the box already shows it before the composer first resets
    // the form.
    checkbox->UpdateStatus(defaultOn);
    return checkbox;
}

// Fills the left column and the toolbar. The search field and the download button go under the
// page's toolbar actions, while heading, rows and empty state go under the column; the list
// component on the column ties both places together.
AvailableAdminNotifications* BuildList(GameObject* column, GameObject* actions, IAdminNotificationsSource* source)
{
    auto* search = Theme::AddInputField(actions, "Search", "Search notifications");
    Theme::Prefer(search->gameObject(), 380, Metrics::ButtonHeight);
    auto* glass = Theme::AddIcon(search->gameObject(), "Icon", "Search", ColorToken::TextMuted, 20);
    Theme::Place(glass->gameObject(), { 0, 0.5f }, { 14, 0 }, { 20, 20 });
    // The magnifier ends at 14 + 20 = 34, so text and placeholder both start at 44. They need the
    // same insets, or the text would jump when typing begins.
    Theme::Fill(search->gameObject()->Find("Text"), 44, 0, 16, 0);
    Theme::Fill(search->gameObject()->Find("Placeholder"), 44, 0, 16, 0);
    auto* filter = search->gameObject()->AddComponent<Common::Filtering::SearchFilter>();
    auto* download = Shell::AddToolbarButton(actions, "Download", "Download", "AdminRefresh", true);

    auto* heading = Theme::AddText(column, "Heading", "Latest notifications, newest first", TypeRole::Caption,
        ColorToken::TextMuted);
    heading->SetFontStyle(Platform::UI::FontStyle::Bold);
    Theme::TopStrip(heading->gameObject(), 24);
    // The heading strip is 24 high, so a top inset of 36 leaves 12 between it and the first card.
    GameObject* rows = ScrollList(column, "Rows", 36, 0, { 0, 0, 0, 4 }, Metrics::SpaceMedium);
    // The empty state belongs to the column, not to the scroll content, so it is not among the
    // spawned rows.
    GameObject* empty = Shell::AddEmptyState(column, "Inbox", "No notifications yet",
        "Write one in the composer: stored notifications show here and in the app's inbox.");

    auto* list = column->AddComponent<AvailableAdminNotifications>();
    list->searchFilter = filter;
    list->spawnPlacement = rows;
    list->forceDownloadButton = download;
    list->rowTemplate = RowTemplate();
    list->emptyState = empty;
    list->notificationsSource = source;
    return list;
}

// Fills the right column as a fixed header, a scrolling form and a fixed footer, then gives the
// composer its widgets. The heights of header and footer are also the form's insets, so changing
// either constant moves both.
PushNotificationComposer* BuildComposer(GameObject* column, IAdminNotificationsSource* source)
{
    constexpr float HeaderHeight = 76;
    constexpr float FooterHeight = 88;
    GameObject* header = Node("Header", column);
    Theme::TopStrip(header, HeaderHeight);
    auto* title = Theme::AddText(header, "Title", "New notification", TypeRole::Section, ColorToken::Text);
    // The New button takes 96 plus a margin of 24, so the right inset of 160 leaves 40 between it
    // and the title, which changes in edit mode.
    Theme::Fill(title->gameObject(), 28, 0, 160, 0);
    auto* add = SmallButton(header, "New", "New", "Plus", ColorToken::Text, 96);
    Theme::Place(add->gameObject(), { 1, 0.5f }, { -24, 0 }, { 96, SmallButtonHeight });
    auto* divider = Theme::AddPanel(header, "Divider", ColorToken::Divider);
    auto* dividerRect = RectTransform::Of(divider->gameObject());
    // Anchored to both bottom corners with no extra width, the line spans the header and stays one
    // unit high at its lower edge.
    dividerRect->SetAnchors({ 0, 0 }, { 1, 0 });
    dividerRect->SetPivot({ 0.5f, 0 });
    dividerRect->SetSizeDelta({ 0, 1 });

    Platform::UI::ScrollRect* scroll = nullptr;
    // The form starts at 77, one below the header, and ends 88 above the bottom, so neither fixed
    // strip covers a field. The scroll rect is handed out because the composer scrolls back to the
    // top on each change of state.
    GameObject* form = ScrollList(column, "Form", HeaderHeight + 1, FooterHeight, { 28, 28, 20, 20 }, 6, &scroll);
    Caption(form, "TitleCaption", "Title");
    auto* titleField = Theme::AddInputField(form, "Title", "What the push says first");
    Theme::Prefer(titleField->gameObject(), -1, Metrics::FieldHeight);
    Caption(form, "BodyCaption", "Message");
    auto* bodyField = Theme::AddInputField(form, "Body", "The text under the title");
    bodyField->SetLineType(Platform::UI::InputField::LineType::MultiLineNewline);
    Theme::Prefer(bodyField->gameObject(), -1, 132);
    // A multi-line message has to start in the top left corner and wrap, and the placeholder gets
    // the same treatment so that both begin at the same spot. The field is 132 high, which leaves
    // 132 - 2 * 14 = 104 for text.
    for (const char* part : { "Text", "Placeholder" }) {
        GameObject* text = bodyField->gameObject()->Find(part);
        Theme::Fill(text, 16, 14, 16, 14);
        auto* label = text->GetComponent<Platform::UI::Text>();
        label->SetAlignment(TextAlignment::TopLeft);
        label->SetEnableWordWrapping(true);
        label->SetOverflowMode(Platform::UI::TextOverflowMode::Overflow);
    }
    Caption(form, "LinksCaption", "Links");
    GameObject* links = Node("Links", form);
    Stack<Platform::UI::VerticalLayoutGroup>(links, 8);
    // The button lives in the same container as the link rows. The composer relies on that to
    // insert new rows above it; elsewhere, rows would simply be appended.
    auto* addLink = SmallButton(links, "AddLink", "Add link", "Plus", ColorToken::Text, -1);
    Theme::Prefer(addLink->gameObject(), -1, 44);
    Caption(form, "AudienceCaption", "Delivery");
    // With these defaults a new notification goes to the general audience and is stored in the
    // cloud.
    auto* vip = CheckRow(form, "Vip", "VIP members only", "Only the VIP audience receives it.", false);
    auto* cloud = CheckRow(form, "CloudSaving", "Save to the cloud",
        "Stored notifications show in the list and in the app's inbox.", true);

    GameObject* footer = Node("Footer", column);
    auto* footerRect = RectTransform::Of(footer);
    footerRect->SetAnchors({ 0, 0 }, { 1, 0 });
    footerRect->SetPivot({ 0.5f, 0 });
    footerRect->SetSizeDelta({ 0, FooterHeight });
    auto* line = Theme::AddPanel(footer, "Divider", ColorToken::Divider);
    Theme::TopStrip(line->gameObject(), 1);
    auto* send = Theme::AddPrimaryButton(footer, "Send", "Send");
    Theme::Place(send->gameObject(), { 1, 0.5f }, { -28, 0 }, { 160, Metrics::ButtonHeight });
    auto* cancel = Theme::AddSecondaryButton(footer, "Cancel", "Cancel");
    // Send covers 28 to 188 from the right edge; another 12 of space puts the right edge of Cancel
    // at 200.
    Theme::Place(cancel->gameObject(), { 1, 0.5f }, { -28 - 160 - 12, 0 }, { 140, Metrics::ButtonHeight });

    auto* composer = column->AddComponent<PushNotificationComposer>();
    composer->pageTitle = title;
    // The composer rewrites this caption to "Update" or "Send", so the button's child must keep
    // the name "Label".
    composer->sendButtonText = send->gameObject()->Find("Label")->GetComponent<Platform::UI::Text>();
    composer->scrollRect = scroll;
    composer->spawnContainer = links;
    composer->payloadEditor = PayloadRowTemplate();
    composer->addPayloadButton = addLink;
    composer->titleInputField = titleField;
    composer->bodyInputField = bodyField;
    composer->cloudSaving = cloud;
    composer->vipMessagesOnly = vip;
    composer->sendButton = send;
    composer->cancelButton = cancel;
    composer->addButton = add;
    // May be null; the composer resolves the source when it sends, not here.
    composer->notificationsSource = source;
    return composer;
}

} // namespace

AdminNotificationsPage* BuildNotificationsPage(GameObject* pages, IAdminNotificationsSource* source)
{
    Shell::AdminPageFrame frame = Shell::MakePageFrame(pages, "Notifications", "Notifications");
    GameObject* listColumn = Node("List", frame.content);
    // The right inset is the composer's width plus the gap, 560 + 24 = 584, so the list takes
    // whatever width remains and the columns do not overlap.
    Theme::Fill(listColumn, 0, 0, ComposerWidth + ColumnGap, 0);
    GameObject* composerColumn = Card(frame.content, "Composer");
    auto* rect = RectTransform::Of(composerColumn);
    // Pinned to the right edge over the full height: the anchors stretch vertically, so a height
    // delta of 0 means as tall as the content area, while the width stays at 560.
    rect->SetAnchors({ 1, 0 }, { 1, 1 });
    rect->SetPivot({ 1, 0.5f });
    rect->SetSizeDelta({ ComposerWidth, 0 });
    rect->SetAnchoredPosition({ 0, 0 });

    auto* list = BuildList(listColumn, frame.actions, source);
    auto* composer = BuildComposer(composerColumn, source);
    // The page component goes on the frame's outer object, not on the content, and only holds
    // references to the two parts, which already have their widgets and source.
    auto* page = frame.object->AddComponent<AdminNotificationsPage>();
    page->list = list;
    page->composer = composer;
    return page;
}

} // namespace AdminApp::Pages::Custom::Notifications
