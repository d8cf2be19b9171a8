#pragma once

// One match block of a ticket card: the teams, the match's local date and time, the sport's icon, and one
// prediction row per prediction under the block's child 1 (the scene keeps the rows' container there).

#include "common/ui/tickets/domain/TicketDisplayData.h"
#include "common/ui/tickets/local/TicketPredictionDisplay.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Common::Tickets::Local {

class TicketMatchContainer : public Platform::Engine::Clonable<TicketMatchContainer> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> dateText;
    Platform::Engine::Ref<Platform::UI::Text> teamsDisplayName;
    Platform::Engine::Ref<Platform::UI::Image> sportIcon;
    // Template of a prediction row.
    Platform::Engine::Ref<TicketPredictionDisplay> predictionDisplay;

    // Fills the block and builds its prediction rows, in the record's order. Called once per block.
    void Initialise(const Domain::TicketMatchData& data, bool hideData);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace Common::Tickets::Local
