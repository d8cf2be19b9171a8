#pragma once

// The two export buttons under the ticket preview:
//   SaveTicketAsPng  writes the shown ticket card as a PNG into the local ticket images folder, through the
//                    snapshot layer (which names the file from the date, the card's ticket name and id, made
//                    safe for a file name); the toast names the file.
//   ShareTicketUrl   puts the shown ticket's web link on the system clipboard. A card that shows no ticket
//                    has no link: the editor is warned and the clipboard keeps what it held.
// Neither does anything without a card.

#include "common/ui/buttons/CustomButton.h"
#include "common/ui/tickets/TicketDisplay.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"

namespace AdminApp::Pages::Custom::Tickets {

class SaveTicketAsPng : public Platform::Engine::Clonable<SaveTicketAsPng, Common::Buttons::CustomButton> {
public:
    Platform::Engine::Vector2 margins { 125, 125 };
    Platform::Engine::Color32 backgroundColor { 0, 0, 0, 0 };
    Platform::Engine::Ref<Common::Tickets::TicketDisplay> ticket;

    void OnClickAction() override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

class ShareTicketUrl : public Platform::Engine::Clonable<ShareTicketUrl, Common::Buttons::CustomButton> {
public:
    Platform::Engine::Ref<Common::Tickets::TicketDisplay> ticket;

    void OnClickAction() override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace AdminApp::Pages::Custom::Tickets
