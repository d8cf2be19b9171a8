#pragma once

// A sport event with its expert predictions: one document of the "matches" collection, stored under its Id
// in every regional database.

#include "common/database/domain/Competition.h"
#include "common/database/domain/Prediction.h"
#include "common/database/domain/Team.h"

#include <optional>
#include <vector>

namespace Common::Database::Domain {

struct Match {
    // The document id (GUID text).
    OptionalText Id;
    // The sports-data provider's own id of the fixture.
    OptionalText MatchId;
    // Start time, UTC; the day queries and the bulk delete compare it.
    DateTime UniversalDateTime;
    std::optional<Domain::Competition> Competition;
    // A SportType name; the day query filters on it.
    OptionalText SportType;
    // The home side where the sport has one.
    std::optional<Team> TeamOne;
    std::optional<Team> TeamTwo;
    // True when at least one prediction is LockedWithVip (the admin side sets it); the VIP events query
    // filters on it.
    bool HasVipPredictions { false };
    // In list order; stored as an empty array when there are none.
    std::vector<Prediction> Predictions;

    Match() = default;
    // An absent prediction list gives an empty one.
    Match(OptionalText id, OptionalText matchId, DateTime universalDateTime,
        std::optional<Domain::Competition> competition, OptionalText sportType, std::optional<Team> teamOne,
        std::optional<Team> teamTwo, bool hasVipPredictions, std::optional<std::vector<Prediction>> predictions)
        : Id(std::move(id))
        , MatchId(std::move(matchId))
        , UniversalDateTime(universalDateTime)
        , Competition(std::move(competition))
        , SportType(std::move(sportType))
        , TeamOne(std::move(teamOne))
        , TeamTwo(std::move(teamTwo))
        , HasVipPredictions(hasVipPredictions)
        , Predictions(predictions ? std::move(*predictions) : std::vector<Prediction> {})
    {
    }

    friend bool operator==(const Match&, const Match&) = default;
};

} // namespace Common::Database::Domain
