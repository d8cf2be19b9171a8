#pragma once

// The ticket preview's scene, built in code on the client shell: the full-screen frame with the share button
// at the right of its top bar, and the ticket card (TicketDisplayPrefab) in a scrolling area that fills the
// rest. A texture snapshot manager is added to the scene when there is none, for the pictures the share
// button makes.
//
// Paths for scripts: "Canvas/FullScreens/TicketPreview/SafeArea/TopBar/Share",
// "Canvas/FullScreens/TicketPreview/SafeArea/Content/Scroll/Content/TicketDisplay".

#include "client/fullscreen/custom/TicketPreviewOrchestrator.h"
#include "client/shell/ClientShell.h"

namespace ClientApp::FullScreenElements::Custom::TicketPreviewScene {

Shell::FullScreenPageFrame<TicketPreviewOrchestrator> AddTicketPreviewPage(Shell::ClientShell& shell);

} // namespace ClientApp::FullScreenElements::Custom::TicketPreviewScene
