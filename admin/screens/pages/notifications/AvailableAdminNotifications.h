#pragma once

// The list of the notifications page: the newest stored notifications (at most maxSeenNotifications), newest
// first, with a search over them.
//
// At the first start it binds the search field, runs the once-a-day clean-up (a failure is only shown),
// binds the force-download button and downloads. Each later showing downloads again (from the controller's
// cache unless forced); while shown it follows the composer's stored notifications and the rows' removals.
// A download that fails, forced or not, keeps the rows; a connection failure stops it before any read.

#include "admin/screens/pages/notifications/IAdminNotificationsSource.h"
#include "admin/screens/pages/notifications/NotificationAdminDisplay.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/filtering/SearchFilter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"

#include <string>
#include <vector>

namespace AdminApp::Pages::Custom::Notifications {

class AvailableAdminNotifications : public Platform::Engine::Component {
public:
    static constexpr std::string_view ForceDescription =
        "You will download all the notifications again. A maximum of {0} will be displayed.";

    // Scene data ---------------------------------------------------------------------------------------------
    bool isInitialised { false };
    int maxSeenNotifications { 25 };
    Platform::Engine::Ref<Common::Filtering::SearchFilter> searchFilter;
    Platform::Engine::Ref<Platform::Engine::GameObject> spawnPlacement;
    Platform::Engine::Ref<Common::Buttons::CustomButton> forceDownloadButton;
    Platform::Engine::Ref<NotificationAdminDisplay> rowTemplate;
    // Shown while the list has no rows (a designed empty state); optional.
    Platform::Engine::Ref<Platform::Engine::GameObject> emptyState;
    // Where the list reads; the admin controller when null.
    IAdminNotificationsSource* notificationsSource { nullptr };

    // Operations ---------------------------------------------------------------------------------------------
    // Busy overlay, connection check, read; on success the rows are rebuilt newest first, the search applied
    // again and "Notifications downloaded!" shown. The task ends when the download has ended.
    Platform::Tasks::Task<> DownloadNotifications(bool force);
    // The force button: at once without rows, otherwise after the "Are you sure?" pop-up.
    void OnForceDownloadClicked();
    // A stored notification: the row with its Id is filled again, or a new row goes on top.
    void OnAddOrUpdateNotification(const NotificationAdminDtoRef& notification);
    // The row with the notification's Id is removed and destroyed.
    void OnNotificationRemoved(const NotificationAdminDtoRef& notification);
    void FilterBySearchTerms(const std::string& text);

    const std::vector<Platform::Engine::Ref<NotificationAdminDisplay>>& Rows() const
    {
        return _availableNotifications;
    }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Tasks::Task<> StartAsync();
    NotificationAdminDisplay* CreateRow(const NotificationAdminDtoRef& notification);
    void DestroyRows();
    void UpdateEmptyState();
    std::string SearchText() const;

    std::vector<Platform::Engine::Ref<NotificationAdminDisplay>> _availableNotifications;
    Platform::Engine::Connection removeConnection;
    Platform::Engine::Connection addOrUpdateConnection;
};

} // namespace AdminApp::Pages::Custom::Notifications
