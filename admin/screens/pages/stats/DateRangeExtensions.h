#pragma once

// The local dates (at midnight) a statistics period runs from and to, both included, counted from today's
// local date. Weeks start on Monday. A value outside DateRange throws std::out_of_range naming "dateRange".

#include "admin/screens/pages/stats/DateRange.h"
#include "framework/utility/DateTime.h"

#include <string>
#include <utility>

namespace AdminApp::Pages::Custom::Stats::Utils {

using BrimwoodFramework::Utility::TimeUtils::DateTime;

struct DateRangeExtensions {
    // From today's local date.
    static std::pair<DateTime, DateTime> GetDateRangePeriod(Domain::DateRange dateRange);
    // From `today` (its date part).
    static std::pair<DateTime, DateTime> GetDateRangePeriod(Domain::DateRange dateRange, const DateTime& today);

    // The range's name split into words: "Last Year", "Current Month".
    static std::string DisplayName(Domain::DateRange dateRange);
    // Whether the date part of `localDateTime` lies in [start, end].
    static bool Contains(const std::pair<DateTime, DateTime>& period, const DateTime& localDateTime);
};

// A camel-case name split into words: a blank before each capital letter that does not start a word.
std::string SplitIntoWords(const std::string& name);

} // namespace AdminApp::Pages::Custom::Stats::Utils
