/*
 * Checks the page and navigation bar animations first, so a quick second tap cannot restart a fade
 * already running.
 */
#include "client/fullscreen/FullScreenOpenButton.h"

#include "client/fullscreen/FullScreenManager.h"
#include "client/navigation/NavigationBar.h"

namespace ClientApp::FullScreenElements {

void FullScreenOpenButton::OnClickAction()
{
    if (FullScreenManager::IsBusy() || Navigation::NavigationBar::IsBusy()) return;
    FullScreenManager::Instance()->ShowFullScreen(openingPage);
}

} // namespace ClientApp::FullScreenElements
