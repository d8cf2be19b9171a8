#pragma once

// The prediction statistics of one day: one document of "daily-stats", stored under its Id (the day as
// dd-MM-yyyy) in the read database.

#include "common/database/domain/SportTypeStats.h"

#include <optional>
#include <vector>

namespace Common::Database::Domain {

struct DailyStats {
    // The day as dd-MM-yyyy (see StatsDocumentId); the document id.
    OptionalText Id;
    // Local midnight of the day on the writing device. It is stored as the instant it names there, and reads
    // back as that instant in UTC: convert it to local time before taking its date.
    DateTime LocalDateTime;
    // Events (matches) of the day.
    std::int32_t TotalEvents { 0 };
    // Insights (predictions) of the day.
    std::int32_t TotalInsights { 0 };
    // The same counts per sport; absent in a record made with the parameterless constructor.
    std::optional<std::vector<SportTypeStats>> Stats;

    DailyStats() = default;
    // Id and LocalDateTime come from the date part of the device-local `localDateTime`; the list is copied.
    DailyStats(DateTime localDateTime, std::int32_t totalEvents, std::int32_t totalInsights,
        std::vector<SportTypeStats> stats);

    friend bool operator==(const DailyStats&, const DailyStats&) = default;
};

} // namespace Common::Database::Domain
