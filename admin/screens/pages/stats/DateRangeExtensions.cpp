/*
 * Turns a period into its first and last day and its name into display words. The dates are
 * counted from a single day, today unless the caller gives another, and Contains compares whole
 * days against such a pair.
 */
#include "admin/screens/pages/stats/DateRangeExtensions.h"

#include <cctype>
#include <stdexcept>

namespace AdminApp::Pages::Custom::Stats::Utils {

using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using Domain::DateRange;

std::pair<DateTime, DateTime> DateRangeExtensions::GetDateRangePeriod(DateRange dateRange)
{
    return GetDateRangePeriod(dateRange, DateTime::Today());
}

std::pair<DateTime, DateTime> DateRangeExtensions::GetDateRangePeriod(DateRange dateRange, const DateTime& now)
{
    const DateTime today = now.Date();
    const DateTimeKind kind = today.Kind();
    // Days are numbered from Sunday as 0, so Monday gives (1 + 6) % 7 = 0 and Sunday gives 6,
    // which puts Sunday at the end of its week.
    const int daysSinceMonday = (int(today.GetDayOfWeek()) + 6) % 7;
    const DateTime monday = today.AddDays(-daysSinceMonday);
    switch (dateRange) {
    case DateRange::LastYear:
        return { DateTime(today.Year() - 1, 1, 1, 0, 0, 0, kind), DateTime(today.Year() - 1, 12, 31, 0, 0, 0, kind) };
    case DateRange::CurrentYear:
        return { DateTime(today.Year(), 1, 1, 0, 0, 0, kind), today };
    case DateRange::LastMonth: {
        // Steps back from the first of the month, a day that exists in every month: 31 March goes
        // to 1 February, and a month on less one day is February's last day. January goes to
        // December of the year before.
        DateTime first = DateTime(today.Year(), today.Month(), 1, 0, 0, 0, kind).AddMonths(-1);
        return { first, first.AddMonths(1).AddDays(-1) };
    }
    case DateRange::CurrentMonth:
        return { DateTime(today.Year(), today.Month(), 1, 0, 0, 0, kind), today };
    case DateRange::LastWeek:
        return { monday.AddDays(-7), monday.AddDays(-1) };
    case DateRange::CurrentWeek:
        return { monday, today };
    }
    throw std::out_of_range("dateRange: Unsupported DateRange: " + std::to_string(int(dateRange)));
}

std::string DateRangeExtensions::DisplayName(DateRange dateRange)
{
    return SplitIntoWords(BrimwoodFramework::Utility::EnumToString(dateRange));
}

bool DateRangeExtensions::Contains(const std::pair<DateTime, DateTime>& period, const DateTime& localDateTime)
{
    DateTime day = localDateTime.Date();
    return day >= period.first.Date() && day <= period.second.Date();
}

std::string SplitIntoWords(const std::string& name)
{
    // The same as replacing "(\B[A-Z])" with " $1": a capital preceded by a word character gets a blank.
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (i > 0 && std::isupper(c)) {
            unsigned char before = static_cast<unsigned char>(name[i - 1]);
            // "LastWeek" becomes "Last Week"; in a run of capitals each one after the first is
            // split off, so "ABC" becomes "A B C".
            if (std::isalnum(before) || before == '_') words += ' ';
        }
        words += char(c);
    }
    return words;
}

} // namespace AdminApp::Pages::Custom::Stats::Utils
