#pragma once

// A button that opens a full-screen page from the scene (no parameters, no callback). A tap while a page or
// the navigation bar animates is ignored, not queued. It raises no click event of its own.

#include "client/fullscreen/domain/FullScreen.h"
#include "common/ui/buttons/CustomButton.h"

namespace ClientApp::FullScreenElements {

class FullScreenOpenButton : public Platform::Engine::Clonable<FullScreenOpenButton, Common::Buttons::CustomButton> {
public:
    // Scene data: the page the button opens.
    Domain::FullScreen openingPage { Domain::FullScreen::Notifications };

    void OnClickAction() override;
};

} // namespace ClientApp::FullScreenElements
