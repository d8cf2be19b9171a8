#pragma once

// The tickets tab: the tickets of the day chosen in its date picker, one card (ClientTicketPreviewDisplay)
// per ticket, ordered by outcome (WinStatusIndex, ascending) and then by tier (Free, LockedWithAd,
// LockedWithVip); equal tickets keep the repository's order. A data page (DataPages::DataPage).
//
// The cards are the children of contentTransform and the page keeps no other list of them. Both list steps
// spread their work over frames, one card destroyed, made or updated per frame, and stop at the next check
// once their request has been replaced:
//   - a full reload (InstantiateDataAsync) destroys every card, makes one per ticket from the template, each
//     named after its ticket, and scrolls the list to its top; it runs while the loading panel shows;
//   - a refresh (UpdateDataAsync) destroys the cards whose ticket has gone, reuses each card whose ticket is
//     still there (matched by Id; its texts and status are refreshed, its name is kept), makes cards for new
//     tickets and leaves every card at its ticket's position; the scroll position stays.
// Each step logs its own cancellation ("DisplayDataAsync canceled.") and failures ("An error occurred while
// displaying data: " / "An error occurred while updating UI data: ") and keeps the cards made so far.
//
// Keep the template outside contentTransform (and inactive): the list steps treat every card below
// contentTransform as the list's.

#include "client/datapages/DataPage.h"
#include "client/displayelements/tickets/ClientTicketPreviewDisplay.h"
#include "client/navigation/NavigationPage.h"
#include "client/repository/dtos/TicketClientDto.h"

#include <vector>

namespace ClientApp::Navigation::Custom {

class TicketsPage : public DataPages::DataPage<NavigationPage, Repository::Dtos::TicketClientDto> {
public:
    using ClientTicketPreviewDisplay = DisplayElements::Tickets::ClientTicketPreviewDisplay;

    // Scene data ---------------------------------------------------------------------------------------------
    // The parent of the cards inside the data panel's scrolling list.
    Platform::Engine::Ref<Platform::Engine::GameObject> contentTransform;
    Platform::Engine::Ref<ClientTicketPreviewDisplay> ticketPreviewDisplayTemplate;

    // The list steps (see the file comment) --------------------------------------------------------------------
    Task<> InstantiateDataAsync(Items tickets, CancellationToken token);
    Task<> UpdateDataAsync(Items tickets, CancellationToken token) override;

    // The tickets in card order: ascending WinStatusIndex, then ascending tier, stable.
    static Items InTicketOrder(Items tickets);
    // The cards now below contentTransform, inactive ones included, in child order.
    std::vector<ClientTicketPreviewDisplay*> Cards() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    Task<ItemsResult> RequestAsync(Date day, CancellationToken token) override;
    Task<> DisplayDataAsync(Items items, CancellationToken token) override
    {
        return InstantiateDataAsync(std::move(items), token);
    }

private:
    ClientTicketPreviewDisplay* MakeCard(const Repository::Dtos::TicketClientDto& ticket);
};

} // namespace ClientApp::Navigation::Custom
