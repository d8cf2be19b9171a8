#pragma once

// The share button of the match predictions page and of the ticket preview: it shares the shown match or
// ticket through the phone's share sheet (Platform::Native::NativeShare) as a short text with the record's
// app link and a picture: for a ticket, the ticket card drawn off-screen as a JPEG; for a match, the screen
// as it is now.
//
// The page that shows a record sets the button up with it (Initialise). A button that is disabled forgets its
// record (a shown button must be set up again), and a tap on a button without a record, or on a ticket's
// button without its card, only raises the click event.
//
// The ticket picture is owned by the share: it is released as soon as it has been encoded, before the share
// sheet opens, whatever the share's outcome, so no picture stays behind per share.

#include "client/repository/dtos/MatchClientDto.h"
#include "client/repository/dtos/TicketClientDto.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/deeplinking/domain/DeepLinkingType.h"
#include "common/ui/tickets/TicketDisplay.h"
#include "platform/engine/Vector.h"

#include <string>

namespace ClientApp::ExternalLinks::Local {

class ShareButton : public Platform::Engine::Clonable<ShareButton, Common::Buttons::CustomButton> {
public:
    using DeepLinkingType = Common::DeepLinkingUtils::Domain::DeepLinkingType;

    // The texts of the two shares, before the line break and the link.
    static constexpr const char* TicketShareText = "🔥 Check these selections now!";
    static constexpr const char* MatchShareText = "🔥 Check the insights for this event: ";

    // Scene data ---------------------------------------------------------------------------------------------
    // Margins around the ticket card in its picture (canvas units, horizontal and vertical).
    Platform::Engine::Vector2 margins { 40, 40 };

    // Setting up ---------------------------------------------------------------------------------------------
    // A match: ignored when its Id is empty; the shared name is "<team one> vs <team two>".
    void Initialise(const Repository::Dtos::MatchClientDto& match);
    // A ticket and the card that shows it: ignored when the ticket's Id is empty.
    void Initialise(const Repository::Dtos::TicketClientDto& ticket, Common::Tickets::TicketDisplay* ticketDisplay);

    // Sharing ----------------------------------------------------------------------------------------------
    // The click event, then (when set up) the analytics event "ShareButton" with the type and id, then the
    // share sheet.
    void OnClickAction() override;
    // The text shared for the present record: the line above, a line break and the app link.
    std::string ShareText() const;

    DeepLinkingType Type() const { return type; }
    const std::string& Id() const { return id; }
    const std::string& ComposedName() const { return composedName; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnDisable() override;

private:
    void ShareTicket(const std::string& text);
    void ShareMatch(const std::string& text);

    DeepLinkingType type { DeepLinkingType::Matches };
    std::string id;
    std::string composedName;
    Platform::Engine::Ref<Common::Tickets::TicketDisplay> _ticketDisplay;
};

} // namespace ClientApp::ExternalLinks::Local
