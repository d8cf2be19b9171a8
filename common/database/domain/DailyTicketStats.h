#pragma once

// The ticket statistics of one day: one document of "daily-ticket-stats", stored under its Id (the day as
// dd-MM-yyyy) in the read database.

#include "common/database/domain/LockingTypeStats.h"

#include <optional>
#include <vector>

namespace Common::Database::Domain {

struct DailyTicketStats {
    // The day as dd-MM-yyyy (see StatsDocumentId); the document id.
    OptionalText Id;
    // Local midnight of the day on the writing device; reads back as that instant in UTC (see DailyStats).
    DateTime LocalDateTime;
    std::int32_t TotalTickets { 0 };
    // Outcome counts per tier; absent in a record made with the parameterless constructor.
    std::optional<std::vector<LockingTypeStats>> StatsByLockingType;

    DailyTicketStats() = default;
    // Id and LocalDateTime come from the date part of the device-local `localDateTime`; the list is copied.
    DailyTicketStats(DateTime localDateTime, std::int32_t totalTickets, std::vector<LockingTypeStats> stats);

    friend bool operator==(const DailyTicketStats&, const DailyTicketStats&) = default;
};

} // namespace Common::Database::Domain
