/*
 * Keeps the inbox rows in one list in display order and derives the panels and the badge from it.
 * Rows come from the start-up fetch or singly from AddNotification, and both go through CreateRow.
 * Whether a notification was seen is held in its row's record; SaveSeenIds and HasUnseen read it
 * there, so records have to be marked before either is called.
 */
#include "client/fullscreen/custom/NotificationsOrchestrator.h"

#include "client/repository/ClientRepository.h"
#include "common/database/utility/NotificationsFilterInfo.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace ClientApp::FullScreenElements::Custom {

using Platform::Engine::GameObject;
using Repository::ClientRepository;

Platform::Tasks::Task<void> NotificationsOrchestrator::InitialiseAsync(std::int32_t maxNotificationsQuery)
{
    // The page can be destroyed while the fetch is suspended. This reference tells so afterwards,
    // and no member may be touched before it has been checked.
    Platform::Engine::Ref<NotificationsOrchestrator> self(this);
    Common::Database::Utility::NotificationsFilterInfo filter(maxNotificationsQuery, std::nullopt);
    auto result = co_await ClientRepository::Instance()->GetNotificationsAsync(filter, {});
    if (!self) co_return;
    if (result.IsFailure()) {
        UpdateVisuals();
        co_return;
    }

    // Read after the fetch, so ids saved while it was running count as well.
    std::vector<std::string> seenIds = ClientRepository::Instance()->GetSeenNotificationIds();
    std::vector<NotificationClientDto> notifications = std::move(result).Value();
    bool pageWasOpen = false;
    for (auto& notification : notifications) {
        if (std::find(seenIds.begin(), seenIds.end(), notification.Id()) != seenIds.end()) notification.SetAsSeen();
        // A page that is already open had its OnEnable before these rows existed, so they are
        // marked as seen here instead.
        if (gameObject()->activeInHierarchy()) {
            notification.SetAsSeen();
            pageWasOpen = true;
        }
    }
    // Newest first; the stable sort leaves notifications of the same time in the order they were
    // fetched.
    std::stable_sort(notifications.begin(), notifications.end(),
        [](const auto& left, const auto& right) { return left.LocalDateTime() > right.LocalDateTime(); });
    for (auto& notification : notifications) CreateRow(std::move(notification), -1);

    UpdateBadge();
    // Without rows the list of ids would be empty, and an empty list is not saved here.
    if (pageWasOpen && !_displayedNotifications.empty()) SaveSeenIds();
    UpdateVisuals();
}

void NotificationsOrchestrator::AddNotification(NotificationClientDto notification)
{
    auto same = std::find_if(_displayedNotifications.begin(), _displayedNotifications.end(),
        [&](const auto& row) { return row && row->Data() && row->Data()->Id() == notification.Id(); });
    if (same == _displayedNotifications.end()) {
        // Looks for the first strictly older row. With rows at 12:00, 10:00 and 09:00, a new one
        // at 10:00 finds 09:00 and goes in at index 2, below its equal; when none is older, -1
        // appends it.
        auto older = std::find_if(_displayedNotifications.begin(), _displayedNotifications.end(), [&](const auto& row) {
            return row && row->Data() && row->Data()->LocalDateTime() < notification.LocalDateTime();
        });
        int position = older == _displayedNotifications.end() ? -1 : int(older - _displayedNotifications.begin());
        CreateRow(std::move(notification), position);
    } else if (!(*same)->Data()->IsSeen()) {
        (*same)->Initialise(std::move(notification));
    }
    SaveSeenIds();
    UpdateVisuals();
    UpdateBadge();
}

std::vector<NotificationsOrchestrator::NotificationClientDisplay*>
NotificationsOrchestrator::DisplayedNotifications() const
{
    std::vector<NotificationClientDisplay*> rows;
    for (const auto& row : _displayedNotifications)
        if (auto* live = row.Get()) rows.push_back(live);
    return rows;
}

void NotificationsOrchestrator::OnEnable()
{
    if (HasUnseen()) {
        for (const auto& row : _displayedNotifications)
            if (row && row->Data()) row->Data()->SetAsSeen();
        SaveSeenIds();
    }
    UpdateVisuals();
    UpdateBadge();
}

// A negative position appends the row, any other inserts it before the row at that index. Returns
// null, with the list unchanged, when the template or the scroll content is missing.
NotificationsOrchestrator::NotificationClientDisplay* NotificationsOrchestrator::CreateRow(
    NotificationClientDto notification, int position)
{
    auto* source = notificationClientDisplay.Get();
    GameObject* content = Content();
    if (!source || !content) {
        Platform::Engine::Log::Error("NotificationsOrchestrator: the row template or the scroll view is missing.");
        return nullptr;
    }
    GameObject* object = GameObject::Instantiate(*source->gameObject(), content);
    object->SetActive(true);
    auto* row = object->GetComponent<NotificationClientDisplay>();
    row->Initialise(std::move(notification));
    if (position < 0) {
        _displayedNotifications.emplace_back(row);
        object->SetAsLastSibling();
    } else {
        _displayedNotifications.insert(_displayedNotifications.begin() + position, Platform::Engine::Ref(row));
        // One index serves both the list and the children. Any other object placed in the content
        // ahead of the rows would shift the inserted ones out of step.
        object->SetSiblingIndex(position);
    }
    return row;
}

GameObject* NotificationsOrchestrator::Content() const
{
    auto* scroll = spawnPlace.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    return content ? content->gameObject() : nullptr;
}

bool NotificationsOrchestrator::HasUnseen() const
{
    return std::any_of(_displayedNotifications.begin(), _displayedNotifications.end(),
        [](const auto& row) { return row && row->Data() && !row->Data()->IsSeen(); });
}

void NotificationsOrchestrator::SaveSeenIds() const
{
    std::vector<std::string> ids;
    // Unseen rows are left out, so a notification that arrived but was not looked at can still
    // count as unseen at the next start.
    for (const auto& row : _displayedNotifications)
        if (row && row->Data() && row->Data()->IsSeen()) ids.push_back(row->Data()->Id());
    ClientRepository::Instance()->SaveSeenNotificationIds(ids);
}

void NotificationsOrchestrator::UpdateVisuals()
{
    bool any = !_displayedNotifications.empty();
    if (auto* scroll = spawnPlace.Get()) scroll->gameObject()->SetActive(any);
    if (auto* empty = noResultsAvailable.Get()) empty->SetActive(!any);
}

void NotificationsOrchestrator::UpdateBadge()
{
    if (auto* badge = notificationsBadge.Get()) badge->UpdateAlertStatus(HasUnseen());
}

} // namespace ClientApp::FullScreenElements::Custom
