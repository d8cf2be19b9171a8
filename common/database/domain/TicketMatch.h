#pragma once

// A match inside a ticket: a copy of the match taken when the ticket is saved, with the predictions that
// belong to the ticket.

#include "common/database/domain/Competition.h"
#include "common/database/domain/Team.h"
#include "common/database/domain/TicketPrediction.h"

#include <optional>
#include <vector>

namespace Common::Database::Domain {

struct TicketMatch {
    // The Id of the match it copies.
    OptionalText Id;
    std::optional<Domain::Competition> Competition;
    // The match's start time, UTC.
    DateTime UniversalDateTime;
    // A SportType name.
    OptionalText SportType;
    std::optional<Team> TeamOne;
    std::optional<Team> TeamTwo;
    std::vector<TicketPrediction> Predictions;
    // The Id of every entry of Predictions, in order.
    std::vector<OptionalText> PredictionIds;

    TicketMatch() = default;
    // PredictionIds is taken from the predictions, in order. (The ticket match keeps its own copy of the
    // list, so later changes by the caller cannot make the two disagree.)
    TicketMatch(OptionalText id, DateTime universalDateTime, std::optional<Domain::Competition> competition,
        OptionalText sportType, std::optional<Team> teamOne, std::optional<Team> teamTwo,
        std::vector<TicketPrediction> predictions);

    friend bool operator==(const TicketMatch&, const TicketMatch&) = default;
};

} // namespace Common::Database::Domain
