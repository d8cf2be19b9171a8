#pragma once

// The plain button of a modal by name. Its own click closes that modal when the manager is not busy;
// subclasses (the sport filter's button) replace the click with opening their modal.

#include "client/modals/domain/ModalName.h"
#include "common/ui/buttons/CustomButton.h"

namespace ClientApp::ModalsElements {

class ModalOpenButton : public Platform::Engine::Clonable<ModalOpenButton, Common::Buttons::CustomButton> {
public:
    Domain::ModalName modalName { Domain::ModalName::SportTypeFiltering };

    void OnClickAction() override;
};

} // namespace ClientApp::ModalsElements
