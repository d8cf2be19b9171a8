/*
 * Closes the modal named by modalName on a click, unless the manager is busy.
 */
#include "client/modals/ModalOpenButton.h"

#include "client/modals/ModalsManager.h"

namespace ClientApp::ModalsElements {

void ModalOpenButton::OnClickAction()
{
    if (ModalsManager::IsBusy()) return;
    ModalsManager::Instance()->CloseModal(modalName);
}

} // namespace ClientApp::ModalsElements
