#pragma once

// The id of a day's statistics documents ("daily-stats", "daily-ticket-stats"): the day as dd-MM-yyyy.
//
// The text is written with the invariant culture (Gregorian calendar, ASCII digits), never the device's
// culture, so every device names the same day with the same document id and the statistics written by one
// device are the ones another reads.

#include "common/database/domain/forward.h"

#include <string>
#include <string_view>

namespace Common::Database::Domain {

inline constexpr std::string_view StatsDocumentIdFormat = "dd-MM-yyyy";

// The id of the day of `time`'s own calendar fields (no conversion of kind takes place).
std::string StatsDocumentId(const DateTime& time);

} // namespace Common::Database::Domain
