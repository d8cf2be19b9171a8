/*
 * Fills a day's ticket record; the id and the midnight both come from the one time passed, so they
 * name the same day.
 */
#include "common/database/domain/DailyTicketStats.h"
#include "common/database/domain/StatsDocumentId.h"

namespace Common::Database::Domain {

DailyTicketStats::DailyTicketStats(
    DateTime localDateTime, std::int32_t totalTickets, std::vector<LockingTypeStats> stats)
    : Id(StatsDocumentId(localDateTime))
    , LocalDateTime(localDateTime.Date())
    , TotalTickets(totalTickets)
    , StatsByLockingType(std::move(stats))
{
}

} // namespace Common::Database::Domain
