#pragma once

// The notification pre-permission prompt that the pacing opens (RequestNotifications). Its enable button
// closes the modal (unless the modals are busy) and then runs the system permission prompt of the
// notifications service; closing it with the close button leads to the same prompt through that service's
// modal-closed handler.

#include "client/modals/ModalPage.h"
#include "common/ui/buttons/CustomButton.h"

#include <functional>

namespace ClientApp::ModalsElements::Custom {

class RequestNotificationsModal : public ModalPage {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Common::Buttons::CustomButton> enableNotificationsButton;
    // The notifications service's permission prompt (NotificationsManager::ShowNotificationRequest), run as
    // the close callback of the enable button.
    std::function<void()> showNotificationRequest;

protected:
    // The base wiring of the close buttons, then the enable button's click action (its other listeners kept).
    void Start() override;
};

} // namespace ClientApp::ModalsElements::Custom
