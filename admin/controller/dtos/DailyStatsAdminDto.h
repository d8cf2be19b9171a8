#pragma once

// The match statistics of one local day: matches (events), their predictions (insights), and the counts per
// sport in order of first occurrence. Id is the day as dd-MM-yyyy, the stored document's id. Fixed at
// creation.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/DailyStats.h"

#include <cstdint>
#include <span>

namespace AdminApp::Controller::Dtos {

class DailyStatsAdminDto {
public:
    // Keeps only the date of `localDateTime`, names the record after it, and copies the list.
    DailyStatsAdminDto(DateTime localDateTime, std::int32_t totalEvents, std::int32_t totalInsights,
        std::vector<SportTypeStatsAdminDtoRef> stats);

    const std::string& Id() const { return id; }
    // The day at midnight, local time.
    const DateTime& LocalDateTime() const { return localDateTime; }
    std::int32_t TotalEvents() const { return totalEvents; }
    std::int32_t TotalInsights() const { return totalInsights; }
    const std::vector<SportTypeStatsAdminDtoRef>& Stats() const { return stats; }

    // A copy that shares nothing.
    DailyStatsAdminDtoRef Clone() const;

    // The stored day (a UTC instant) read in local time; the stored Id is not read but recomputed.
    static DailyStatsAdminDtoRef FromDb(const Common::Database::Domain::DailyStats& stats);
    Common::Database::Domain::DailyStats ToDb() const;

    // The statistics of one day's matches, dated by the first match (today, with zero counts, for none).
    static DailyStatsAdminDtoRef FromMatches(std::span<const MatchAdminDtoRef> matches);
    // The period texts over these days (four empty texts for none).
    static StatsSummaryDto ToSummaryDto(std::span<const DailyStatsAdminDtoRef> days);

private:
    std::string id;
    DateTime localDateTime;
    std::int32_t totalEvents { 0 };
    std::int32_t totalInsights { 0 };
    std::vector<SportTypeStatsAdminDtoRef> stats;
};

} // namespace AdminApp::Controller::Dtos
