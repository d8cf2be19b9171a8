#pragma once

// The admin app's scene, built in code on a landscape canvas at the 1920 x 1080 reference, in the admin's
// light theme and in drawing order:
//   Canvas/Login                 the sign-in page (shown first)
//   Canvas/Main                  the main UI (shown after sign-in): the navigation rail on the left and the
//                                pages right of it, each page with its toolbar on top
//   Canvas/Popup                 the confirmation pop-up over a dimmed window
//   Canvas/Alerts                the toasts at the top right, one view per type
//   Canvas/Loading               the busy overlay
// The selector entry templates live under the inactive root "AdminTemplates"; the root "Snapshots" holds the
// snapshot layer that writes exported images.
//
// Paths for scripts: "Canvas/Login/Card/Email", ".../Password", ".../SignIn";
// "Canvas/Main/Rail/Entries/<page caption>"; "Canvas/Main/Pages/Statistics/Toolbar/Refresh" and so on
// (each page's layout file lists its own paths).

#include "admin/screens/pages/clientmatches/ClientMatchesPagePrefab.h"
#include "admin/screens/pages/livematches/LiveMatchesPagePrefab.h"
#include "admin/screens/pages/notifications/NotificationsPagePrefab.h"
#include "admin/screens/pages/socialmedia/SocialMediaPage.h"
#include "admin/screens/pages/stats/AdminStatsPage.h"
#include "admin/screens/pages/tickets/AdminTicketsPage.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminLoginPage.h"
#include "admin/screens/shell/AdminNavigationManager.h"
#include "admin/screens/shell/AdminPopupsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

#include <string>

namespace AdminApp::Shell {

// A page's frame: the page object, its toolbar (title on the left, actions on the right) and its content.
struct AdminPageFrame {
    Platform::Engine::GameObject* object { nullptr };
    Platform::Engine::GameObject* toolbar { nullptr };
    // A right-aligned row in the toolbar for buttons.
    Platform::Engine::GameObject* actions { nullptr };
    Platform::Engine::GameObject* content { nullptr };
    Platform::UI::Text* title { nullptr };
};

struct AdminScene {
    Platform::Engine::GameObject* canvas { nullptr };
    AdminLoginPage* login { nullptr };
    Platform::Engine::GameObject* mainUI { nullptr };
    AdminNavigationManager* navigation { nullptr };
    AdminPopupsManager* popups { nullptr };
    AdminAlertsManager* alerts { nullptr };
    AdminLoadingScreen* loading { nullptr };
    Pages::Custom::Stats::AdminStatsPage* statistics { nullptr };
    Pages::Custom::Tickets::AdminTicketsPage* tickets { nullptr };
    Pages::SocialMedia::SocialMediaPage* socialMedia { nullptr };
    Pages::Custom::Notifications::AdminNotificationsPage* notifications { nullptr };
    Pages::LiveMatches::LiveMatchesPagePrefab liveMatches;
    Pages::ClientMatches::ClientMatchesPagePrefab clientMatches;
};

struct AdminSceneOptions {
    AdminPageName defaultPage { AdminPageName::LiveMatches };
    // Where the statistics page reads; the admin controller when null.
    Pages::Custom::Stats::IAdminStatsSource* statsSource { nullptr };
    // Where the notifications page reads, stores and pushes; the admin controller when null.
    Pages::Custom::Notifications::IAdminNotificationsSource* notificationsSource { nullptr };
};

// Builds the whole scene into the active scene; the program sets the screen's size (1920 x 1080 by default).
AdminScene BuildAdminScene(const AdminSceneOptions& options = {});

// Parts the pages share ---------------------------------------------------------------------------------------
AdminPageFrame MakePageFrame(
    Platform::Engine::GameObject* pages, const std::string& objectName, const std::string& title);
// A designed empty state centred in `parent`: an icon in a tinted circle, a headline and one muted line.
Platform::Engine::GameObject* AddEmptyState(
    Platform::Engine::GameObject* parent, std::string_view icon, const std::string& headline, const std::string& line);
// A toolbar button with an icon and a caption, sized to fit, at the end of a toolbar's actions row.
Common::Buttons::CustomButton* AddToolbarButton(Platform::Engine::GameObject* actions, const std::string& name,
    const std::string& caption, std::string_view icon, bool primary);

} // namespace AdminApp::Shell
