#pragma once

// The inbox's screen parts, built into the full-screen frame the shell made for it:
//
//   SafeArea/Content/List                       the scroll view (ScrollRect); its Viewport/Rows hold the rows
//   SafeArea/Content/Empty                      the no-results panel
//   Templates (inactive)                        the row and the link-row templates
//
// A row is a card: an accent bar while unseen, the title beside its date mark, the message, and one link
// row per payload URL. AddNotificationsBadge puts the unseen dot on a button (the inbox bell).

#include "client/displays/notifications/NotificationsBadge.h"
#include "client/fullscreen/custom/NotificationsOrchestrator.h"
#include "client/shell/ClientShell.h"
#include "platform/engine/GameObject.h"

namespace ClientApp::FullScreenElements::Custom {

// Fills the frame and wires the page's scene data (scroll view, no-results object, templates).
void BuildNotificationsPage(const Shell::FullScreenPageFrame<NotificationsOrchestrator>& frame);

// A red dot at the top-right corner of `button`, hidden until the inbox has something unseen; the page is
// wired to it.
DisplayElements::Notifications::NotificationsBadge* AddNotificationsBadge(
    Platform::Engine::GameObject* button, NotificationsOrchestrator* page);

} // namespace ClientApp::FullScreenElements::Custom
