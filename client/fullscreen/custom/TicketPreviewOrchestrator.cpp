/*
 * Takes a ticket from the entry parameters, stores a copy, and sets up the ticket card and the
 * share button from that copy.
 */
#include "client/fullscreen/custom/TicketPreviewOrchestrator.h"

#include "platform/engine/GameObject.h"

namespace ClientApp::FullScreenElements::Custom {

void TicketPreviewOrchestrator::ProcessEntryParameters(const Parameters& parameters)
{
    if (parameters.empty()) return;
    // Looked up only while the reference is empty, so a card set by the scene wins.
    if (!_ticketDisplay) _ticketDisplay = gameObject()->GetComponentInChildren<Common::Tickets::TicketDisplay>(true);
    if (!_ticketDisplay) return;
    const auto* ticket = ParameterAt<Repository::Dtos::TicketClientDto>(parameters, 0);
    if (!ticket) return;
    _ticketClientDto = *ticket;
    _ticketDisplay->Initialise(_ticketClientDto->ToTicketDisplayData(), false);
    if (!shareButton) shareButton = gameObject()->GetComponentInChildren<ExternalLinks::Local::ShareButton>(true);
    // Comes after the card's set-up, as the button is given the card along with the ticket.
    if (shareButton) shareButton->Initialise(*_ticketClientDto, _ticketDisplay.Get());
}

void TicketPreviewOrchestrator::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    FullScreenPage::VisitReferences(visitor);
    visitor(shareButton);
    visitor(_ticketDisplay);
}

} // namespace ClientApp::FullScreenElements::Custom
