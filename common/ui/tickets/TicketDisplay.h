#pragma once

// A ticket drawn as a card: its name, the counts of events and insights, an outcome badge, its date or
// interval and its identifier, then one block per competition with its matches and their predictions. The
// client's ticket preview, the admin app's ticket pages and the ticket images all use this one card.
//
// Scene layout it relies on: the card's first four children are its fixed rows; the competition blocks, with
// a separator line between two of them, go from child index 4 on. The templates (lineTemplate,
// ticketContainer) are copied, never shown themselves; keep them inactive.

#include "common/ui/tickets/domain/TicketDisplayData.h"
#include "common/ui/tickets/local/TicketCompetitionContainer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Common::Tickets {

class TicketDisplay : public Platform::Engine::Clonable<TicketDisplay> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> ticketNameText;
    Platform::Engine::Ref<Platform::UI::Text> matchesText;
    Platform::Engine::Ref<Platform::UI::Text> predictionsText;
    Platform::Engine::Ref<Platform::UI::Text> statusText;
    Platform::Engine::Ref<Platform::UI::Text> dateText;
    Platform::Engine::Ref<Platform::UI::Text> idText;
    Platform::Engine::Ref<Platform::UI::Image> statusImage;
    Platform::Engine::Color _greenColor { Platform::Engine::Color::FromBytes(20, 202, 22, 255) };
    Platform::Engine::Color _redColor { Platform::Engine::Color::FromBytes(218, 29, 36, 255) };
    Platform::Engine::Color _purpleColor { Platform::Engine::Color::FromBytes(170, 95, 255, 255) };
    // Template of the separator line between two competitions.
    Platform::Engine::Ref<Platform::Engine::GameObject> lineTemplate;
    // Template of a competition block.
    Platform::Engine::Ref<Local::TicketCompetitionContainer> ticketContainer;

    // Building -----------------------------------------------------------------------------------------------
    // Builds the card from the record. `hideData` shows "Locked insight" in place of undecided predictions.
    // Calling it again on the same card replaces everything it built before.
    void Initialise(const Domain::TicketDisplayData& data, bool hideData);

    // The text shown as the ticket's name, and the identifier of the ticket last shown.
    std::string TicketName() const;
    const std::string& TicketId() const { return _id; }

    // The blocks and lines the card built, in child order.
    const std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>>& TicketObjects() const
    {
        return _ticketObjects;
    }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void ClearTicketObjects();
    Platform::Engine::GameObject* CreateAt(const Platform::Engine::GameObject& source, int childIndex);

    std::string _id;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> _ticketObjects;
};

} // namespace Common::Tickets
