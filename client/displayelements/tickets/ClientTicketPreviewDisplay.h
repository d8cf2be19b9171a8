#pragma once

// One ticket card of the tickets tab: the ticket's name, its numbers of events and insights, an outcome
// badge ("TBD" in purple while any prediction is undecided, else "<won> / <total>" in red when any is lost or
// green) with a glow in the badge's colour, and a VIP marker for VIP-tier tickets. A tap opens the ticket
// preview page with the card's ticket and reports the tap to analytics.
//
// The tickets page makes cards from a template and calls Initialise again on a card whose ticket comes back
// on a refresh, so everything a card shows follows from its last Initialise.

#include "client/repository/dtos/TicketClientDto.h"
#include "common/ui/buttons/CustomButton.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Color.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace ClientApp::DisplayElements::Tickets {

class ClientTicketPreviewDisplay
    : public Platform::Engine::Clonable<ClientTicketPreviewDisplay, Common::Buttons::CustomButton> {
public:
    using TicketClientDto = Repository::Dtos::TicketClientDto;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> ticketName;
    Platform::Engine::Ref<Platform::UI::Text> totalMatchesText;
    Platform::Engine::Ref<Platform::UI::Text> totalPredictionsText;
    // Its left padding makes room for the VIP marker.
    Platform::Engine::Ref<Platform::UI::VerticalLayoutGroup> topLayoutGroup;
    Platform::Engine::Ref<Platform::Engine::GameObject> vipObject;
    // Left padding while the VIP marker shows, in layout units.
    int _leftVipSpace { 110 };
    Platform::Engine::Ref<Platform::UI::Text> statusText;
    // The glow behind the card; its last colour key takes the badge's colour.
    Platform::Engine::Ref<BrimwoodFramework::Utility::Rendering::UIGradient> lightShadowGradient;
    std::string _undefinedStatus { "TBD" };
    Platform::Engine::Color _greenColor { Platform::Engine::Color::FromBytes(5, 226, 0, 255) };
    Platform::Engine::Color _redColor { Platform::Engine::Color::FromBytes(250, 34, 41, 255) };
    Platform::Engine::Color _purpleColor { Platform::Engine::Color::FromBytes(170, 95, 255, 255) };

    // Showing ------------------------------------------------------------------------------------------------
    // Keeps the ticket, shows its name, then DisplayStatus.
    void Initialise(const TicketClientDto& data);
    // Counts ("• 1 event", "• 3 events", "• 1 insight", "• 0 insights"), badge, glow and VIP marker from the
    // kept ticket; nothing without one.
    void DisplayStatus();
    // The ticket shown; none until Initialise.
    const std::optional<TicketClientDto>& TicketData() const { return _ticketData; }

    // Tapping ------------------------------------------------------------------------------------------------
    // Ignored without a ticket and while the navigation bar slides or a full-screen page fades; otherwise the
    // click event, then the ticket preview opens with the ticket, then the analytics event.
    void OnClickAction() override;
    // "TicketClicked" with the ticket's id and its name cut to 100 UTF-16 units; nothing without a ticket.
    void SendAnalyticsData() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    std::optional<TicketClientDto> _ticketData;
};

} // namespace ClientApp::DisplayElements::Tickets
