/*
 * Shows one notification as a row and offers editing, deleting and searching on it. Initialise
 * stores the data and fills the labels, colours, link chips and click handlers; it may run again
 * on the same row when the notification changes. Edit and removal are announced through static
 * events, so the row needs no pointer to the list or the composer. The data pointer may be null,
 * and the methods that depend on it test for that or are called after such a test.
 */
#include "admin/screens/pages/notifications/NotificationAdminDisplay.h"

#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminPopupsManager.h"
#include "framework/utility/EnumText.h"
#include "framework/utility/text/CultureText.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Pages::Custom::Notifications {

using Common::Dtos::NotificationAudience;
using Common::PushNotifications::Local::NotificationPayloadDisplay;
using Platform::Engine::Color;
using Platform::Engine::GameObject;

namespace {

void ShowLabel(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text)
{
    auto* target = label.Get();
    if (!target) return;
    // An empty text switches the label's object off; a later text switches it on again, which
    // matters because rows are refilled.
    target->gameObject()->SetActive(!text.empty());
    if (!text.empty()) target->SetText(text);
}

} // namespace

void NotificationAdminDisplay::Initialise(NotificationAdminDtoRef notification)
{
    _data = std::move(notification);
    // With null data the row keeps its earlier texts and handlers, but Id() becomes empty and the
    // handlers do nothing.
    if (!_data) return;
    ShowLabel(titleText, _data->Title());
    ShowLabel(messageText, _data->Message());
    // Day without a leading zero and short month, for example "5 Mar".
    if (auto* label = dateTimeText.Get()) label->SetText(_data->LocalDateTime().ToString("d MMM"));
    ShowAudience(_data->Audience());
    ShowLinks();

    Platform::Engine::Ref<NotificationAdminDisplay> self(this);
    if (auto* button = editButton.Get())
        button->AssignClickEvent(
            this,
            [self] {
                // The data is read at the click and not captured, so after a refill the button
                // passes on the current notification.
                if (auto* row = self.Get(); row && row->_data) OnEditNotification.Invoke(row->_data);
            },
            true);
    if (auto* button = removeButton.Get())
        button->AssignClickEvent(
            this,
            [self] {
                auto* row = self.Get();
                if (!row || !row->_data) return;
                Shell::AdminPopupsManager::Instance()->Show(
                    "Are you sure?",
                    [self] {
                        // The row may be destroyed while the pop-up is open, for instance by a new
                        // download, so the reference is tested a second time.
                        if (auto* target = self.Get()) Platform::Tasks::Forget(target->DeleteNotificationAsync());
                    },
                    std::string(RemoveDescription), std::string("Remove"));
            },
            true);
}

void NotificationAdminDisplay::ShowAudience(NotificationAudience audience)
{
    // Text and background colours change together to stay readable: dark on yellow for Vip, white
    // on dark grey for any other audience.
    const bool vip = audience == NotificationAudience::Vip;
    if (auto* label = audienceText.Get()) {
        label->SetText(BrimwoodFramework::Utility::EnumToString(audience));
        label->SetColor(vip ? Color::FromBytes(0x0D, 0x0D, 0x0D) : Color::white);
    }
    if (auto* image = audienceImage.Get())
        image->SetColor(vip ? Color::FromBytes(0xFF, 0xC4, 0x4B) : Color::FromBytes(0x24, 0x23, 0x27));
}

// Finds the chip container by climbing two parents from the edit button, so the row's hierarchy
// must keep that nesting. It reads _data without a test and relies on Initialise having checked
// it.
void NotificationAdminDisplay::ShowLinks()
{
    GameObject* editContainer = nullptr;
    if (auto* button = editButton.Get()) editContainer = button->gameObject()->parent();
    GameObject* chips = editContainer ? editContainer->parent() : nullptr;
    if (!chips) return;
    // Chips of the previous filling are removed first, otherwise refilling would add the links
    // twice. linkTemplate must therefore live outside this container, or it would be destroyed
    // with them.
    for (auto* chip : chips->GetComponentsInChildren<NotificationPayloadDisplay>(true))
        Platform::Engine::Object::Destroy(chip->gameObject());
    if (auto* chip = linkTemplate.Get())
        for (const std::string& url : _data->UrlPayloads()) {
            if (url.empty()) continue;
            GameObject* copy = GameObject::Instantiate(*chip->gameObject(), chips);
            copy->SetActive(true);
            copy->SetAsLastSibling();
            if (auto* display = copy->GetComponent<NotificationPayloadDisplay>()) display->Initialise(url);
        }
    // New chips were appended behind the edit button's container, so it is moved back to the end:
    // two links give chip, chip, edit.
    editContainer->SetAsLastSibling();
}

std::string NotificationAdminDisplay::Id() const { return _data ? _data->Id() : std::string(); }

bool NotificationAdminDisplay::Matches(const Controller::Dtos::NotificationAdminDto& notification, std::string_view text)
{
    // Kept in a local variable because the list below stores views, which need the string to live
    // until the match is done.
    const std::string audience = BrimwoodFramework::Utility::EnumToString(notification.Audience());
    std::vector<std::string_view> texts { notification.Title(), notification.Message(), audience };
    for (const std::string& url : notification.UrlPayloads()) texts.push_back(url);
    return BrimwoodFramework::Utility::Text::CultureText::MatchesEveryWord(text, texts);
}

void NotificationAdminDisplay::FilterByString(std::string_view text)
{
    if (!_data) return;
    // Switches the whole row on or off; a row without data is left as it is.
    gameObject()->SetActive(Matches(*_data, text));
}

Platform::Tasks::Task<> NotificationAdminDisplay::DeleteNotificationAsync()
{
    // The row is destroyed when its removal is announced, so nothing after the first wait touches it.
    NotificationAdminDtoRef notification = _data;
    // Chosen before the first wait, since notificationsSource is a member and the row may be gone
    // later.
    IAdminNotificationsSource& source = IAdminNotificationsSource::Or(notificationsSource);
    if (!co_await Shell::ShowLoadingAndCheckConnectionAsync()) co_return;
    // The overlay is already up at this point, so even the case with nothing to delete has to take
    // it down.
    if (!notification) {
        Shell::AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    auto deleted = co_await source.DeleteNotificationAsync(notification->Id());
    if (deleted.IsSuccess()) {
        Shell::AdminAlertsManager::Instance()->ShowAlert(Shell::AdminAlertType::Success, "Notification was removed");
        // An enabled list reacts by destroying this row, so the code after it uses the shell's
        // shared objects and no members. After a failed delete no event is raised and the row
        // stays.
        OnRemoveNotification.Invoke(notification);
    } else {
        Shell::AdminAlertsManager::Instance()->ShowAlert(deleted.FirstError());
    }
    Shell::AdminLoadingScreen::Instance()->DisableLoading();
}

void NotificationAdminDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(titleText);
    visitor(messageText);
    visitor(dateTimeText);
    visitor(audienceText);
    visitor(audienceImage);
    visitor(removeButton);
    visitor(editButton);
    visitor(linkTemplate);
}

} // namespace AdminApp::Pages::Custom::Notifications
