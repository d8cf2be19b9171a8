#pragma once

// A button that closes the modal holding it: the modal wires it at its start step (replacing its other
// listeners) to close the modal unless the manager is busy.

#include "common/ui/buttons/CustomButton.h"

namespace ClientApp::ModalsElements {

class ModalCloseButton : public Platform::Engine::Clonable<ModalCloseButton, Common::Buttons::CustomButton> { };

} // namespace ClientApp::ModalsElements
