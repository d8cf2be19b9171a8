#pragma once

// What a caller wants of the statistics reads: the daily statistics of every day from the start date to the
// end date, both included. Read-only after construction.

#include "framework/utility/DateTime.h"

namespace Common::Database::Utility {

class StatsFilterInfo {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    StatsFilterInfo(DateTime startLocalDatePeriod, DateTime endLocalDatePeriod)
        : startLocalDatePeriod(startLocalDatePeriod)
        , endLocalDatePeriod(endLocalDatePeriod)
    {
    }

    // First day of the period, device-local; only its date part counts.
    const DateTime& StartLocalDatePeriod() const { return startLocalDatePeriod; }
    // Last day of the period, included; only its date part counts.
    const DateTime& EndLocalDatePeriod() const { return endLocalDatePeriod; }

private:
    DateTime startLocalDatePeriod;
    DateTime endLocalDatePeriod;
};

} // namespace Common::Database::Utility
