#pragma once

// One competition block of a ticket card: a header row with the competition's name and flag (child 0), then
// one match block per match at child positions 1, 2, ...

#include "common/ui/tickets/domain/TicketDisplayData.h"
#include "common/ui/tickets/local/TicketMatchContainer.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Common::Tickets::Local {

class TicketCompetitionContainer : public Platform::Engine::Clonable<TicketCompetitionContainer> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> competitionName;
    Platform::Engine::Ref<Platform::UI::Image> flagImage;
    // Template of a match block.
    Platform::Engine::Ref<TicketMatchContainer> matchContainer;

    // Fills the block and builds its match blocks, in the record's order. Called once per block.
    void Initialise(const Domain::TicketCompetitionData& data, bool hideData);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace Common::Tickets::Local
