#pragma once

// The two text forms of date-times that the app stores and parses, and whole-unit differences between two
// times.
//
// UtcFormat is the form of UTC times in local files and push payloads (the trailing Z is a literal letter);
// LocalFormat is the form of local times in stored settings and the admin's date fields. Both are read and
// written with the invariant culture, to the second, without fractions.

#include "framework/utility/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace BrimwoodFramework::Utility::TimeUtils {

class TimeUtility {
public:
    static constexpr std::string_view UtcFormat = "yyyy-MM-ddTHH:mm:ssZ";
    static constexpr std::string_view LocalFormat = "yyyy-MM-ddTHH:mm:ss";

    // --- Reading ---
    // Reads the text against UtcFormat, then LocalFormat. With toUtc the fields are taken as UTC and the
    // result is a UTC time; otherwise they are taken as local time and the result is a local time. A text
    // that fits neither form is logged as a warning ("Format exception for: {0}. Exception: {1}", or
    // "General exception for: ..." for any other error) and gives the current time: UTC now with toUtc,
    // local now otherwise. Never throws. Callers that must tell a bad text apart use TryParseDateTime.
    static DateTime ParseDateTime(std::string_view dateTimeString, bool toUtc);
    // The same reading, silent: empty when the text fits neither form.
    static std::optional<DateTime> TryParseDateTime(std::string_view dateTimeString, bool toUtc);

    // --- Writing ---
    // The time converted to UTC, in UtcFormat (an Unspecified time is read as local).
    static std::string FormatUtc(const DateTime& time);
    // The time converted to local time, in LocalFormat (an Unspecified time is read as UTC).
    static std::string FormatLocal(const DateTime& time);

    // --- Differences ---
    // Whole hours, days or seconds from `from` to `to`: 0 when `from` is later than `to`; otherwise both are cut
    // to the whole minute (hours, days) or the whole second (seconds), and the difference is cut toward zero.
    // Only the calendar fields count, not the kinds. So 10:00:59 to 11:00:10 is one hour. Results too large
    // for an int are clamped.
    static int HoursDifference(const DateTime& from, const DateTime& to);
    static int DaysDifference(const DateTime& from, const DateTime& to);
    static int SecondsDifference(const DateTime& from, const DateTime& to);
};

} // namespace BrimwoodFramework::Utility::TimeUtils
