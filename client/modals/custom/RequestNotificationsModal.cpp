/*
 * Wires the enable button so that a press closes the modal and the permission prompt follows once
 * the sheet is down.
 */
#include "client/modals/custom/RequestNotificationsModal.h"

#include "client/modals/ModalsManager.h"

namespace ClientApp::ModalsElements::Custom {

void RequestNotificationsModal::Start()
{
    // Without this call the close buttons would stay unwired.
    ModalPage::Start();
    auto* button = enableNotificationsButton.Get();
    if (!button) return;
    button->AssignClickEvent(
        this,
        [this] {
            if (ModalsManager::IsBusy()) return;
            ModalsManager::Instance()->CloseModal(modalName, [this] {
                if (showNotificationRequest) showNotificationRequest();
            });
        },
        false);
}

} // namespace ClientApp::ModalsElements::Custom
