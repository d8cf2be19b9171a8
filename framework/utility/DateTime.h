#pragma once

// A calendar date and time of day, to the microsecond, in the years 1 to 9999, with a kind that says how to
// read it: Utc, Local (the process's time zone, TZ) or Unspecified.
//
// A DateTime stores its calendar fields, not an instant: comparisons, differences and arithmetic work on the
// fields and ignore the kind, so 10:00 UTC equals 10:00 local. Convert with ToUniversalTime or ToLocalTime
// before comparing times of different kinds. ToUniversalTime reads an Unspecified time as local, ToLocalTime
// reads it as UTC. Now and UtcNow come from the engine's clock, so tests can fix them.
//
// Text forms use custom patterns read with the invariant culture (Gregorian calendar, ASCII digits, English
// month and day names): yyyy (year, 4 digits), yy (year in the century, 2 digits), MM / M (month, 2 digits /
// 1 or 2), MMM / MMMM (month name, short / full; writing only), dd / d (day), ddd / dddd (day name, short / full;
// writing only), HH / H (hour 0-23), mm / m (minute), ss / s (second), f... (fraction of a second, one digit
// per f). Text in single or double quotes, and any character after a backslash, is literal; so is every
// other character ("T", "Z", "-", ":"). Reading requires the whole text to match the pattern exactly.

#include <chrono>
#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace BrimwoodFramework::Utility::TimeUtils {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    using Duration = std::chrono::microseconds;

    // --- Construction ---
    // 0001-01-01T00:00:00, Unspecified.
    DateTime() = default;
    // Throws std::out_of_range when a field lies outside the calendar (month 13, 30 February, hour 24, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
        DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
        DateTimeKind kind = DateTimeKind::Unspecified);
    // The same without throwing: empty when a field is out of range. `microsecond` is 0..999999.
    static std::optional<DateTime> TryCreate(
        int year, int month, int day, int hour, int minute, int second, int microsecond, DateTimeKind kind);

    static DateTime MinValue();
    static DateTime MaxValue();

    // The engine clock's now, as UTC and as local time; Today is the local date at midnight.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // An instant as a UTC time (truncated to the microsecond, clamped to the supported years).
    static DateTime FromTimePoint(std::chrono::system_clock::time_point instant);

    // --- Fields ---
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int Microsecond() const;
    DayOfWeek GetDayOfWeek() const;
    int DayOfYear() const;
    DateTimeKind Kind() const { return kind; }
    // Midnight of the same day, same kind.
    DateTime Date() const;
    Duration TimeOfDay() const;
    // The calendar fields as a count from 1970-01-01T00:00:00 on the same clock (negative before 1970).
    Duration SinceEpoch() const { return sinceEpoch; }

    // --- Kinds and instants ---
    // The same fields with another kind.
    DateTime SpecifyKind(DateTimeKind newKind) const;
    // UTC stays as it is; Local and Unspecified are read in the process's time zone. A wall-clock time that
    // occurs twice (the hour repeated when the clocks go back) is read as its standard-time occurrence,
    // unless it came from ToLocalTime of the daylight-time one: a UTC time converted to local and back is
    // always the same instant again. A time skipped when the clocks go forward is read with the standard
    // offset. The result depends on the time and the zone alone.
    DateTime ToUniversalTime() const;
    // Local stays as it is; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const;
    // The instant this time names (through ToUniversalTime).
    std::chrono::system_clock::time_point ToTimePoint() const;

    // --- Arithmetic (throws std::out_of_range past the supported years) ---
    DateTime Add(Duration duration) const;
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    // Calendar months and years; the day is cut to the end of a shorter month (31 March + 1 month = 30 April).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    friend DateTime operator+(const DateTime& time, Duration duration) { return time.Add(duration); }
    friend DateTime operator-(const DateTime& time, Duration duration) { return time.Add(-duration); }
    friend Duration operator-(const DateTime& left, const DateTime& right)
    {
        return left.sinceEpoch - right.sinceEpoch;
    }

    // Calendar fields only; the kind takes no part.
    friend bool operator==(const DateTime& left, const DateTime& right) { return left.sinceEpoch == right.sinceEpoch; }
    friend auto operator<=>(const DateTime& left, const DateTime& right)
    {
        return left.sinceEpoch <=> right.sinceEpoch;
    }

    // --- Text ---
    // The fields written with a custom pattern (see the file comment). No conversion of kind takes place.
    std::string ToString(std::string_view pattern) const;
    // Reads `text` against `pattern` and gives it `kind`; empty when the text does not match or names no date.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind);

    static bool IsLeapYear(int year);
    // Throws std::out_of_range for a month outside 1..12.
    static int DaysInMonth(int year, int month);

private:
    DateTime(Duration sinceEpoch, DateTimeKind kind)
        : sinceEpoch(sinceEpoch)
        , kind(kind)
    {
    }
    static DateTime checked(Duration sinceEpoch, DateTimeKind kind);

    static constexpr Duration minSinceEpoch { -62135596800LL * 1000000LL };
    static constexpr Duration maxSinceEpoch { 253402300799LL * 1000000LL + 999999LL };

    Duration sinceEpoch { minSinceEpoch };
    DateTimeKind kind { DateTimeKind::Unspecified };
    // Set by ToLocalTime on the daylight-time occurrence of a repeated wall-clock time, so ToUniversalTime
    // finds that instant again; every other operation gives a time without it. No part of comparisons.
    bool firstOfRepeatedTime { false };
};

} // namespace BrimwoodFramework::Utility::TimeUtils

// Hashes the calendar fields, consistent with operator== (the kind takes no part).
template <>
struct std::hash<BrimwoodFramework::Utility::TimeUtils::DateTime> {
    std::size_t operator()(const BrimwoodFramework::Utility::TimeUtils::DateTime& time) const
    {
        return std::hash<long long> {}(time.SinceEpoch().count());
    }
};
