#pragma once

// The ticket preview: a full-screen page that shows one ticket whole in a ticket card (every prediction
// visible, whatever the ticket's tier) with a share button. Ticket cards of the tickets tab and deep links to
// a ticket open it with the ticket as the one entry parameter.
//
// The page keeps the ticket of its last entry, also after it closes, until the next entry replaces it. An
// entry without parameters, or whose first parameter is not a TicketClientDto, leaves the page as it was; a
// missing ticket card stops the entry, a missing share button only skips the share set-up. The card and the
// button are looked up below the page (inactive ones included) when the scene gives none.

#include "client/externallinks/ShareButton.h"
#include "client/fullscreen/FullScreenPage.h"
#include "client/repository/dtos/TicketClientDto.h"
#include "common/ui/tickets/TicketDisplay.h"

#include <optional>

namespace ClientApp::FullScreenElements::Custom {

class TicketPreviewOrchestrator : public Local::FullScreenPage {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<ExternalLinks::Local::ShareButton> shareButton;
    Platform::Engine::Ref<Common::Tickets::TicketDisplay> _ticketDisplay;

    void ProcessEntryParameters(const Parameters& parameters) override;

    // The ticket shown; none before the first entry with a ticket.
    const std::optional<Repository::Dtos::TicketClientDto>& TicketClientDto() const { return _ticketClientDto; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    std::optional<Repository::Dtos::TicketClientDto> _ticketClientDto;
};

} // namespace ClientApp::FullScreenElements::Custom
