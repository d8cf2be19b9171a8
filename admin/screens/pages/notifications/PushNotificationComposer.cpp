/*
 * Drives the composer form in two modes, writing a new notification or editing a stored one.
 * UpdateState is the one place that switches mode and refills the form; buttons, row events and a
 * finished send all go through it. The mode is inEditMode together with _data, a clone of the
 * notification being edited, which is empty in new mode. AddOrUpdateNotificationAsync checks the
 * form, stores the notification where needed, and pushes only new ones. Handlers and the send hold
 * a Ref to the composer and test it, since it may be gone by the time they run.
 */
#include "admin/screens/pages/notifications/PushNotificationComposer.h"

#include "admin/screens/pages/notifications/NotificationAdminDisplay.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "common/ui/deeplinking/Uri.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/Guid.h"

#include <algorithm>

namespace AdminApp::Pages::Custom::Notifications {

using Common::Dtos::NotificationAudience;
using Controller::Dtos::NotificationAdminDto;
using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using Shell::AdminAlertsManager;
using Shell::AdminAlertType;
using Shell::AdminLoadingScreen;

namespace {

// Characters, not bytes: an emoji or an accented letter counts once.
std::size_t CharacterCount(std::string_view text)
{
    // Skips UTF-8 continuation bytes, whose top two bits are 10. An é is stored as C3 A9: C3 is
    // counted, A9 is not, so it adds 1.
    return std::size_t(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void SetActive(const Ref<Common::Buttons::InteractableCheckbox>& box, bool active)
{
    if (auto* target = box.Get()) target->gameObject()->SetActive(active);
}

void ResetToDefault(const Ref<Common::Buttons::InteractableCheckbox>& box)
{
    if (auto* target = box.Get()) target->ResetToDefault();
}

} // namespace

void PushNotificationComposer::Start()
{
    Ref<PushNotificationComposer> self(this);
    auto bind = [&](const Ref<Common::Buttons::CustomButton>& button, std::function<void()> action, bool replace) {
        if (auto* target = button.Get()) target->AssignClickEvent(this, std::move(action), replace);
    };
    bind(
        cancelButton,
        [self] {
            // Cancel keeps the mode: in edit mode the form is filled again from _data, which
            // undoes unsaved changes; in new mode it is cleared. Leaving edit mode is what the New
            // button does.
            if (auto* composer = self.Get()) composer->UpdateState(composer->inEditMode);
        },
        false);
    bind(
        sendButton,
        [self] {
            if (auto* composer = self.Get()) Platform::Tasks::Forget(composer->AddOrUpdateNotificationAsync());
        },
        false);
    bind(
        addPayloadButton,
        [self] {
            if (auto* composer = self.Get()) composer->AddPayloadRow();
        },
        true);
    bind(
        addButton,
        [self] {
            if (auto* composer = self.Get()) composer->UpdateState(false);
        },
        true);
    // Brings the form to the state of a new notification, whatever the scene left in its fields.
    UpdateState(false);
}

void PushNotificationComposer::OnEnable()
{
    Ref<PushNotificationComposer> self(this);
    // The event is static and shared by all rows, so one connection hears an edit from any of
    // them, but only while the composer is enabled.
    editConnection = NotificationAdminDisplay::OnEditNotification.Connect([self](const NotificationAdminDtoRef& n) {
        if (auto* composer = self.Get()) composer->OnEditNotification(n);
    });
    removeConnection =
        NotificationAdminDisplay::OnRemoveNotification.Connect([self](const NotificationAdminDtoRef& n) {
            if (auto* composer = self.Get()) composer->OnRemoveNotification(n);
        });
}

void PushNotificationComposer::OnDisable()
{
    editConnection.Disconnect();
    removeConnection.Disconnect();
}

void PushNotificationComposer::OnEditNotification(const NotificationAdminDtoRef& notification)
{
    if (!notification) return;
    // The clone keeps the editor apart from the row's object, so Cancel returns to the values as
    // they were when Edit was pressed. It has to be set before UpdateState, which fills the form
    // from it.
    _data = notification->Clone();
    UpdateState(true);
}

void PushNotificationComposer::OnRemoveNotification(const NotificationAdminDtoRef& notification)
{
    // Closes the editor only if the removed notification is the one being edited; a draft or
    // another edit stays untouched. Ids are compared because _data is a clone and its pointer
    // differs from the row's.
    if (inEditMode && _data && notification && _data->Id() == notification->Id()) UpdateState(false);
}

void PushNotificationComposer::UpdateState(bool isEditing)
{
    inEditMode = isEditing;
    if (!isEditing) _data.reset();
    if (auto* text = pageTitle.Get()) text->SetText(isEditing ? "Notification editor" : "New notification");
    if (auto* text = sendButtonText.Get()) text->SetText(isEditing ? "Update" : "Send");
    // The choice is hidden while editing, because an edit is stored regardless of the box.
    SetActive(cloudSaving, !isEditing);
    if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);

    // Old link rows go first in both modes; otherwise the links of the previous notification would
    // stay beside the new ones and be sent with them.
    ClearPayloadRows();
    if (isEditing && _data) {
        SetField(titleInputField, _data->Title());
        SetField(bodyInputField, _data->Message());
        if (auto* box = vipMessagesOnly.Get()) box->UpdateStatus(_data->Audience() == NotificationAudience::Vip);
        for (const std::string& url : _data->UrlPayloads()) AddPayloadRow(url);
        // Reset although hidden, so it holds its default and not an earlier choice.
        ResetToDefault(cloudSaving);
    } else {
        SetField(titleInputField, {});
        SetField(bodyInputField, {});
        ResetToDefault(vipMessagesOnly);
        ResetToDefault(cloudSaving);
    }
}

// Copies the link-row template into the links container and returns the new row, or null when the
// template or the container is missing.
NotificationAdminPayloadEditor* PushNotificationComposer::AddPayloadRow(const std::string& url)
{
    auto* source = payloadEditor.Get();
    GameObject* parent = spawnContainer.Get();
    if (!source || !parent) return nullptr;
    GameObject* copy = GameObject::Instantiate(*source->gameObject(), parent);
    copy->SetActive(true);
    if (auto* button = addPayloadButton.Get(); button && button->gameObject()->parent() == parent)
        copy->SetSiblingIndex(button->gameObject()->GetSiblingIndex());
    auto* row = copy->GetComponent<NotificationAdminPayloadEditor>();
    if (row) row->SetTextData(url);
    return row;
}

std::vector<NotificationAdminPayloadEditor*> PushNotificationComposer::PayloadRows() const
{
    GameObject* parent = spawnContainer.Get();
    if (!parent) return {};
    // Searches the container on each call instead of keeping a list, so rows that removed
    // themselves need no bookkeeping. Inactive rows are included.
    return parent->GetComponentsInChildren<NotificationAdminPayloadEditor>(true);
}

void PushNotificationComposer::ClearPayloadRows()
{
    // The rows are collected before the first one is destroyed, so the loop does not walk a
    // hierarchy that is changing.
    for (auto* row : PayloadRows()) Platform::Engine::Object::Destroy(row->gameObject());
}

bool PushNotificationComposer::IsAbsoluteUri(std::string_view text)
{
    return Common::DeepLinkingUtils::Uri::TryCreate(text).has_value();
}

void PushNotificationComposer::SetField(const Ref<Platform::UI::InputField>& field, const std::string& text)
{
    if (auto* target = field.Get()) target->SetText(text);
}

std::string PushNotificationComposer::FieldText(const Ref<Platform::UI::InputField>& field)
{
    auto* target = field.Get();
    return target ? target->text() : std::string();
}

Platform::Tasks::Task<> PushNotificationComposer::AddOrUpdateNotificationAsync()
{
    Ref<PushNotificationComposer> self(this);
    // Title, body and links are copied before the first wait, so the values that passed the checks
    // are the ones sent. The checks also come before the busy overlay, so a rejected form stays
    // open for correction.
    const std::string title = FieldText(titleInputField);
    const std::string body = FieldText(bodyInputField);
    if (CharacterCount(title) < 3) {
        AdminAlertsManager::Instance()->ShowAlert(
            AdminAlertType::Warning, "Title is too short", "The title must have at least 3 characters");
        co_return;
    }
    if (CharacterCount(body) < 3) {
        AdminAlertsManager::Instance()->ShowAlert(
            AdminAlertType::Warning, "Body is too short", "The body must have at least 3 characters");
        co_return;
    }
    std::vector<std::string> payloads;
    for (auto* row : PayloadRows()) {
        std::string url = row->PayloadUrl();
        // A row left blank stops the send as well; it is not dropped silently.
        if (url.empty() || !IsAbsoluteUri(url)) {
            AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Warning, "Invalid payloads",
                "Ensure all payloads are valid URLs or remove unused fields");
            co_return;
        }
        payloads.push_back(std::move(url));
    }

    if (!co_await Shell::ShowLoadingAndCheckConnectionAsync()) co_return;
    // The composer may have been destroyed during the wait. Its members must not be read then, but
    // the overlay still has to be closed.
    if (!self) {
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }

    // Fixed in a local because the mode can change during the waits below, and storing and pushing
    // must follow the same decision.
    const bool editing = inEditMode && _data;
    auto* cloudBox = cloudSaving.Get();
    const bool isCloudSaved = cloudBox && cloudBox->IsChecked();
    auto* vipBox = vipMessagesOnly.Get();
    const NotificationAudience audience =
        vipBox && vipBox->IsChecked() ? NotificationAudience::Vip : NotificationAudience::General;
    // An edit keeps its Id, date and metadata, so it replaces the stored entry and keeps its day.
    // A new one gets a fresh Id, the current time and no metadata.
    auto notification = std::make_shared<NotificationAdminDto>(
        editing ? _data->Id() : BrimwoodFramework::Utility::Guid::NewGuidText(), audience, title,
        editing ? _data->LocalDateTime() : BrimwoodFramework::Utility::TimeUtils::DateTime::Now(), body, payloads,
        editing ? std::optional(_data->Metadata()) : std::nullopt);
    IAdminNotificationsSource& source = IAdminNotificationsSource::Or(notificationsSource);

    if (editing || isCloudSaved) {
        auto stored = co_await source.AddOrUpdateNotificationAsync(notification);
        // A failed store ends here: nothing is pushed, and the form keeps its content.
        if (stored.IsFailure()) {
            AdminAlertsManager::Instance()->ShowAlert(stored.FirstError());
            AdminLoadingScreen::Instance()->DisableLoading();
            co_return;
        }
        AdminAlertsManager::Instance()->ShowAlert(
            AdminAlertType::Success, editing ? "Notification was updated" : "Notification created!");
        // Raised only after a successful store, so a new notification sent without cloud saving is
        // not announced.
        OnAddOrUpdateNotification.Invoke(notification);
    }
    // Saving an edit sends no push. A new notification is pushed whether or not it was stored, and
    // the form is cleared only if the push succeeds.
    if (editing) {
        if (self) self->UpdateState(false);
    } else {
        auto pushed = co_await source.SendCloudPushNotification(notification, isCloudSaved, std::nullopt);
        if (pushed.IsSuccess()) {
            AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Push notification sent!");
            if (self) self->UpdateState(false);
        } else {
            AdminAlertsManager::Instance()->ShowAlert(pushed.FirstError());
        }
    }
    AdminLoadingScreen::Instance()->DisableLoading();
}

// Covers the scene references. A new Ref field must be added here for the visitor to reach it; the
// source pointer and _data are not among them.
void PushNotificationComposer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(pageTitle);
    visitor(sendButtonText);
    visitor(scrollRect);
    visitor(spawnContainer);
    visitor(payloadEditor);
    visitor(addPayloadButton);
    visitor(titleInputField);
    visitor(bodyInputField);
    visitor(cloudSaving);
    visitor(vipMessagesOnly);
    visitor(sendButton);
    visitor(cancelButton);
    visitor(addButton);
}

} // namespace AdminApp::Pages::Custom::Notifications
