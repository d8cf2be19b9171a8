#pragma once

// One prediction row of a ticket card: the prediction's text with its win or loss mark, or "Locked insight"
// in place of an undecided prediction when the card hides data.

#include "common/ui/tickets/domain/TicketDisplayData.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace Common::Tickets::Local {

class TicketPredictionDisplay : public Platform::Engine::Clonable<TicketPredictionDisplay> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> predictionText;

    void Initialise(const Domain::TicketPredictionData& data, bool hideData);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(predictionText); }
};

} // namespace Common::Tickets::Local
