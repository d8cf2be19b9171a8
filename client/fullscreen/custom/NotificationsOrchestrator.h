#pragma once

// The inbox: the full-screen page of the latest notifications, newest first, and the controller of the
// unseen badge. The notifications service fills it once at start-up (InitialiseAsync) and hands it every
// notification that arrives as a push message (AddNotification); rows are never removed while the app
// runs. Which notifications were seen is kept across runs in the repository's seen file: opening the page
// marks everything shown as seen.
//
// Saves of the seen ids (every row whose notification is seen, in display order) happen when the page
// opens with unseen rows, after every pushed notification, and at start-up when the page is open.
//
// The scroll view's content holds nothing but the rows, so a row's place in the list and among the
// content's children are the same. Main thread only.

#include "client/displays/notifications/NotificationClientDisplay.h"
#include "client/displays/notifications/NotificationsBadge.h"
#include "client/fullscreen/FullScreenPage.h"
#include "client/repository/dtos/NotificationClientDto.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/ScrollRect.h"

#include <cstdint>
#include <vector>

namespace ClientApp::FullScreenElements::Custom {

class NotificationsOrchestrator : public Local::FullScreenPage {
public:
    using NotificationClientDto = Repository::Dtos::NotificationClientDto;
    using NotificationClientDisplay = DisplayElements::Notifications::NotificationClientDisplay;

    // Scene data ---------------------------------------------------------------------------------------------
    // The rows go into its content; its object shows only while there is a row.
    Platform::Engine::Ref<Platform::UI::ScrollRect> spawnPlace;
    // Shows only while there is no row.
    Platform::Engine::Ref<Platform::Engine::GameObject> noResultsAvailable;
    Platform::Engine::Ref<DisplayElements::Notifications::NotificationsBadge> notificationsBadge;
    // The row template.
    Platform::Engine::Ref<NotificationClientDisplay> notificationClientDisplay;

    // Fetches the latest `maxNotificationsQuery` notifications of every audience and adds their rows to the
    // rows that exist when the fetch completes (see the class comment). A failed fetch only updates the
    // visuals; the badge keeps its state.
    Platform::Tasks::Task<void> InitialiseAsync(std::int32_t maxNotificationsQuery);
    // Shows one notification that arrived while the app runs: a new id gets a row above the first older
    // row (below every row of the same time); a known id whose record is not seen yet is shown anew; a
    // known seen one stays. Then the seen ids are saved and the visuals and badge updated.
    void AddNotification(NotificationClientDto notification);

    // The rows, newest first.
    std::vector<NotificationClientDisplay*> DisplayedNotifications() const;

protected:
    // The page opens: with unseen rows, every row is marked seen and the ids are saved; then the visuals and
    // the badge follow. The rows' date marks keep their own rule (see NotificationDateTimeClientDisplay).
    void OnEnable() override;

private:
    NotificationClientDisplay* CreateRow(NotificationClientDto notification, int position);
    Platform::Engine::GameObject* Content() const;
    bool HasUnseen() const;
    void SaveSeenIds() const;
    void UpdateVisuals();
    void UpdateBadge();

    std::vector<Platform::Engine::Ref<NotificationClientDisplay>> _displayedNotifications;
};

} // namespace ClientApp::FullScreenElements::Custom
