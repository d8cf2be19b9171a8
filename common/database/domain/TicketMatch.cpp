/*
 * Builds a ticket's copy of a match and derives the prediction ids from the stored list, once, at
 * construction.
 */
#include "common/database/domain/TicketMatch.h"

namespace Common::Database::Domain {

TicketMatch::TicketMatch(OptionalText id, DateTime universalDateTime, std::optional<Domain::Competition> competition,
    OptionalText sportType, std::optional<Team> teamOne, std::optional<Team> teamTwo,
    std::vector<TicketPrediction> predictions)
    : Id(std::move(id))
    , Competition(std::move(competition))
    , UniversalDateTime(universalDateTime)
    , SportType(std::move(sportType))
    , TeamOne(std::move(teamOne))
    , TeamTwo(std::move(teamTwo))
    , Predictions(std::move(predictions))
{
    // Reads the member, not the parameter: the initialiser list has already moved the parameter's
    // contents away, so looping over it would lose the ids.
    PredictionIds.reserve(Predictions.size());
    for (const auto& prediction : Predictions) PredictionIds.push_back(prediction.Id);
}

} // namespace Common::Database::Domain
