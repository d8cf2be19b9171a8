/*
 * Keeps the rows of the notifications list in step with the stored notifications. A download
 * replaces all rows at once, while two static events, one from the composer and one from the rows,
 * change single rows between downloads. Both paths work on _availableNotifications and refresh the
 * empty state afterwards. The asynchronous methods hold a Ref to the component and test it after
 * waiting, because the page may be destroyed in the meantime.
 */
#include "admin/screens/pages/notifications/AvailableAdminNotifications.h"

#include "admin/screens/pages/notifications/PushNotificationComposer.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminPopupsManager.h"

#include <algorithm>

namespace AdminApp::Pages::Custom::Notifications {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;

void AvailableAdminNotifications::Start() { Platform::Tasks::Forget(StartAsync()); }

Platform::Tasks::Task<> AvailableAdminNotifications::StartAsync()
{
    Ref<AvailableAdminNotifications> self(this);
    Shell::AdminLoadingScreen::Instance()->ShowLoading();
    if (auto* filter = searchFilter.Get())
        filter->Initialise([self](const std::string& text) {
            if (auto* list = self.Get()) list->FilterBySearchTerms(text);
        });
    // The clean-up is awaited before the download starts, so the list is read after old entries
    // have been dealt with. Its failure does not stop the start.
    auto cleaned = co_await IAdminNotificationsSource::Or(notificationsSource).CleanNotificationsAsync();
    if (cleaned.IsFailure()) Shell::AdminAlertsManager::Instance()->ShowAlert(cleaned.FirstError());
    // Normally the download that follows looks after the busy overlay. With the list gone there
    // will be no download, so the overlay is taken down here.
    if (!self) {
        Shell::AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    if (auto* button = forceDownloadButton.Get())
        button->AssignClickEvent(
            this,
            [self] {
                if (auto* list = self.Get()) list->OnForceDownloadClicked();
            },
            false);
    auto download = DownloadNotifications(false);
    // Set before the wait, not after it, so a list that is hidden and shown again during the first
    // download already counts as started.
    isInitialised = true;
    co_await std::move(download);
}

// Connections last from enable to disable, so a hidden list does not follow changes; the download
// on the next showing rebuilds its rows. On the very first enable isInitialised is still false,
// which leaves the first download to StartAsync instead of running two.
void AvailableAdminNotifications::OnEnable()
{
    Ref<AvailableAdminNotifications> self(this);
    removeConnection = NotificationAdminDisplay::OnRemoveNotification.Connect(
        [self](const NotificationAdminDtoRef& notification) {
            if (auto* list = self.Get()) list->OnNotificationRemoved(notification);
        });
    addOrUpdateConnection = PushNotificationComposer::OnAddOrUpdateNotification.Connect(
        [self](const NotificationAdminDtoRef& notification) {
            if (auto* list = self.Get()) list->OnAddOrUpdateNotification(notification);
        });
    if (isInitialised) Platform::Tasks::Forget(DownloadNotifications(false));
}

void AvailableAdminNotifications::OnDisable()
{
    removeConnection.Disconnect();
    addOrUpdateConnection.Disconnect();
}

void AvailableAdminNotifications::OnForceDownloadClicked()
{
    if (_availableNotifications.empty()) {
        Platform::Tasks::Forget(DownloadNotifications(true));
        return;
    }
    std::string description(ForceDescription);
    // Replaces the three characters "{0}", giving "A maximum of 25 will be displayed." for the
    // default. The placeholder must stay in ForceDescription: without it find returns npos and
    // replace throws.
    description.replace(description.find("{0}"), 3, std::to_string(maxSeenNotifications));
    Ref<AvailableAdminNotifications> self(this);
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?",
        [self] {
            // The pop-up can outlive the page, so the list is looked up again at the moment of
            // confirming.
            if (auto* list = self.Get()) Platform::Tasks::Forget(list->DownloadNotifications(true));
        },
        description);
}

Platform::Tasks::Task<> AvailableAdminNotifications::DownloadNotifications(bool force)
{
    Ref<AvailableAdminNotifications> self(this);
    // Source and count are read before the first wait, while the component surely exists. After
    // the waits, members are reached through self.
    IAdminNotificationsSource& source = IAdminNotificationsSource::Or(notificationsSource);
    const int count = maxSeenNotifications;
    if (!co_await Shell::ShowLoadingAndCheckConnectionAsync()) co_return;
    auto read = co_await source.GetNotificationsAsync(count, force);
    // Failure and a destroyed list both end here with the overlay removed and existing rows
    // untouched, but an alert is shown for a failure alone.
    if (read.IsFailure() || !self) {
        Shell::AdminLoadingScreen::Instance()->DisableLoading();
        if (read.IsFailure()) Shell::AdminAlertsManager::Instance()->ShowAlert(read.FirstError());
        co_return;
    }
    std::vector<NotificationAdminDtoRef> notifications = read.Value();
    // Null entries must go before sorting, because the comparison dereferences both sides.
    std::erase(notifications, nullptr);
    // The operands are swapped to sort descending: 10:00, 12:00, 11:00 becomes 12:00, 11:00,
    // 10:00. Entries with equal times keep the order in which they were read.
    std::stable_sort(notifications.begin(), notifications.end(),
        [](const auto& left, const auto& right) { return right->LocalDateTime() < left->LocalDateTime(); });
    self->DestroyRows();
    for (const auto& notification : notifications)
        if (auto* row = self->CreateRow(notification)) self->_availableNotifications.emplace_back(row);
    // Fresh rows all start active, so the current search has to be applied to them again.
    self->FilterBySearchTerms(self->SearchText());
    self->UpdateEmptyState();
    Shell::AdminLoadingScreen::Instance()->DisableLoading();
    Shell::AdminAlertsManager::Instance()->ShowAlert(Shell::AdminAlertType::Success, "Notifications downloaded!");
}

// Returns null when the template or the parent is not set, or when the copy carries no display
// component; callers skip such a row.
NotificationAdminDisplay* AvailableAdminNotifications::CreateRow(const NotificationAdminDtoRef& notification)
{
    auto* source = rowTemplate.Get();
    GameObject* parent = spawnPlacement.Get();
    if (!source || !parent) return nullptr;
    GameObject* copy = GameObject::Instantiate(*source->gameObject(), parent);
    copy->SetActive(true);
    auto* row = copy->GetComponent<NotificationAdminDisplay>();
    if (row) {
        // The row deletes through the same source from which the list reads.
        row->notificationsSource = notificationsSource;
        row->Initialise(notification);
    }
    return row;
}

void AvailableAdminNotifications::DestroyRows()
{
    for (auto& row : _availableNotifications)
        if (auto* target = row.Get()) Platform::Engine::Object::Destroy(target->gameObject());
    _availableNotifications.clear();
}

void AvailableAdminNotifications::OnAddOrUpdateNotification(const NotificationAdminDtoRef& notification)
{
    if (!notification) return;
    for (auto& row : _availableNotifications)
        if (row && row->Id() == notification->Id()) {
            // An existing row is refilled in place and keeps its position, even if its time has
            // changed.
            row->Initialise(notification);
            return;
        }
    if (auto* row = CreateRow(notification)) {
        // The new row is first on screen but last in the vector, so the vector's order must not be
        // taken for the display order.
        row->gameObject()->SetAsFirstSibling();
        _availableNotifications.emplace_back(row);
    }
    UpdateEmptyState();
}

void AvailableAdminNotifications::OnNotificationRemoved(const NotificationAdminDtoRef& notification)
{
    if (!notification) return;
    auto found = std::find_if(_availableNotifications.begin(), _availableNotifications.end(),
        [&](const auto& row) { return row && row->Id() == notification->Id(); });
    if (found != _availableNotifications.end()) {
        if (auto* row = found->Get()) Platform::Engine::Object::Destroy(row->gameObject());
        _availableNotifications.erase(found);
    }
    UpdateEmptyState();
}

void AvailableAdminNotifications::FilterBySearchTerms(const std::string& text)
{
    // Searching hides rows and does not remove them, so clearing the search can bring them back
    // without a download.
    for (auto& row : _availableNotifications)
        if (row) row->FilterByString(text);
}

std::string AvailableAdminNotifications::SearchText() const
{
    auto* filter = searchFilter.Get();
    auto term = filter ? filter->SearchTerm() : std::nullopt;
    return term.value_or(std::string());
}

void AvailableAdminNotifications::UpdateEmptyState()
{
    // Counts the rows held, not those visible: a search that hides all of them does not bring up
    // the empty state.
    if (auto* object = emptyState.Get()) object->SetActive(_availableNotifications.empty());
}

// Hands the component's Ref members to the engine's visitor; a newly added Ref belongs here as
// well. notificationsSource is a plain pointer and is not visited.
void AvailableAdminNotifications::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(searchFilter);
    visitor(spawnPlacement);
    visitor(forceDownloadButton);
    visitor(rowTemplate);
    visitor(emptyState);
    visitor(_availableNotifications);
}

} // namespace AdminApp::Pages::Custom::Notifications
