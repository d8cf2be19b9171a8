#pragma once

// The notifications page's layout: the toolbar (title, the search field and Download, the force download),
// the list of stored notifications on the left (cards with title, day, audience badge, message, link chips
// and the edit and remove buttons; a designed empty state while there are none) and the composer on the
// right (title, message, links, the VIP and cloud-saving check boxes, Cancel and Send). The row, chip and
// link-row templates live under the inactive scene root "AdminTemplates".
//
// Paths for scripts: "Canvas/Main/Pages/Notifications/Toolbar/Actions/Search", ".../Actions/Download";
// ".../Content/Composer/Header/New"; ".../Content/Composer/Form/Viewport/Content/Title", ".../Body",
// ".../Links/AddLink", ".../Vip", ".../CloudSaving"; ".../Content/Composer/Footer/Send", ".../Cancel";
// list rows under ".../Content/List/Rows/Viewport/Content".

#include "admin/screens/pages/notifications/AvailableAdminNotifications.h"
#include "admin/screens/pages/notifications/PushNotificationComposer.h"
#include "admin/screens/shell/BaseAdminPage.h"

namespace AdminApp::Pages::Custom::Notifications {

// The page object: its name for the navigation and the two parts it holds.
class AdminNotificationsPage : public Shell::BaseAdminPage {
public:
    AdminNotificationsPage() { pageName = Shell::AdminPageName::Notifications; }

    Platform::Engine::Ref<AvailableAdminNotifications> list;
    Platform::Engine::Ref<PushNotificationComposer> composer;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override
    {
        visitor(list);
        visitor(composer);
    }
};

// Builds the page under `pages` (inactive is up to the caller); every part reads and writes through
// `source`, the admin controller when null.
AdminNotificationsPage* BuildNotificationsPage(Platform::Engine::GameObject* pages, IAdminNotificationsSource* source);

} // namespace AdminApp::Pages::Custom::Notifications
