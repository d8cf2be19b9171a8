#pragma once

// The prediction statistics of one sport on one day, inside DailyStats.

#include "common/database/domain/LockingTypeStats.h"

#include <optional>
#include <vector>

namespace Common::Database::Domain {

struct SportTypeStats {
    // A SportType name.
    OptionalText SportType;
    std::int32_t TotalEvents { 0 };
    std::int32_t TotalInsights { 0 };
    // Absent in a record made with the parameterless constructor.
    std::optional<std::vector<LockingTypeStats>> StatsByLockingType;

    SportTypeStats() = default;
    SportTypeStats(OptionalText sportType, std::int32_t totalEvents, std::int32_t totalInsights,
        std::vector<LockingTypeStats> statsByLockingType)
        : SportType(std::move(sportType))
        , TotalEvents(totalEvents)
        , TotalInsights(totalInsights)
        , StatsByLockingType(std::move(statsByLockingType))
    {
    }

    friend bool operator==(const SportTypeStats&, const SportTypeStats&) = default;
};

} // namespace Common::Database::Domain
