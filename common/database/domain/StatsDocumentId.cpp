/*
 * Formats the calendar day of a time as the statistics' document id.
 */
#include "common/database/domain/StatsDocumentId.h"

namespace Common::Database::Domain {

std::string StatsDocumentId(const DateTime& time) { return time.Date().ToString(StatsDocumentIdFormat); }

} // namespace Common::Database::Domain
