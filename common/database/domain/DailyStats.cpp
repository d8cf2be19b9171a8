/*
 * Builds a day's record from one time value, so that the document id and the stored midnight are
 * both cut from the same calendar day.
 */
#include "common/database/domain/DailyStats.h"
#include "common/database/domain/StatsDocumentId.h"

namespace Common::Database::Domain {

DailyStats::DailyStats(
    DateTime localDateTime, std::int32_t totalEvents, std::int32_t totalInsights, std::vector<SportTypeStats> stats)
    : Id(StatsDocumentId(localDateTime))
    , LocalDateTime(localDateTime.Date())
    , TotalEvents(totalEvents)
    , TotalInsights(totalInsights)
    , Stats(std::move(stats))
{
}

} // namespace Common::Database::Domain
