#pragma once

// What a caller wants of the day query: the matches of one local day, optionally only some sports and only
// those with VIP predictions. Read-only after construction.

#include "common/database/dtos/Enumerations.h"
#include "framework/utility/DateTime.h"

#include <optional>
#include <vector>

namespace Common::Database::Utility {

class MatchesFilterInfo {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    // No sport list means every sport (an empty list).
    MatchesFilterInfo(
        DateTime localDate, bool hasVipPredictions, std::optional<std::vector<Dtos::SportType>> sportTypes)
        : localDate(localDate)
        , hasVipPredictions(hasVipPredictions)
        , sportTypes(sportTypes ? std::move(*sportTypes) : std::vector<Dtos::SportType> {})
    {
    }

    // The day wanted, device-local; only its date part counts.
    const DateTime& LocalDate() const { return localDate; }
    // When true, only matches whose stored HasVipPredictions is true.
    bool HasVipPredictions() const { return hasVipPredictions; }
    // The sports wanted; empty means every sport. Never absent.
    const std::vector<Dtos::SportType>& SportTypes() const { return sportTypes; }

private:
    DateTime localDate;
    bool hasVipPredictions { false };
    std::vector<Dtos::SportType> sportTypes;
};

} // namespace Common::Database::Utility
