#pragma once

// The frame around the ticket composer on the tickets page: opening it hides the list side and shows the
// composer with the ticket to edit (or none, for a new ticket); its close and cancel buttons go back to the
// list side, which downloads the day's tickets again as it shows.

#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/screens/pages/tickets/AdminTicketMatchesContainer.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <functional>

namespace AdminApp::Pages::Custom::Tickets {

class AdminTicketsEditor : public Platform::Engine::Component {
public:
    using TicketRef = Controller::Dtos::TicketAdminDtoRef;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::Engine::GameObject> ticketsPreviewPanel;
    Platform::Engine::Ref<Common::Buttons::CustomButton> closeButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> cancelButton;
    Platform::Engine::Ref<AdminTicketMatchesContainer> matchesContainer;

    void Initialise(const TicketRef& ticket);
    // Back to the list side.
    void Close();

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
};

} // namespace AdminApp::Pages::Custom::Tickets
