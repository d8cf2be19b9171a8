#pragma once

// Marks the button that closes its full-screen page: the page wires it at its start step (replacing the
// button's other listeners) to close the page when no page animates.

#include "common/ui/buttons/CustomButton.h"

namespace ClientApp::FullScreenElements {

class FullScreenCloseButton : public Platform::Engine::Clonable<FullScreenCloseButton, Common::Buttons::CustomButton> {
};

} // namespace ClientApp::FullScreenElements
