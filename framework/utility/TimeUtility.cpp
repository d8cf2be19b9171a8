/*
 * Parses and formats times in two fixed patterns and measures whole-unit gaps between times. Both
 * parsers share readEitherForm and differ only on failure: one logs a warning and returns the
 * current time, the other returns empty.
 */
#include "framework/utility/TimeUtility.h"

#include "platform/engine/Log.h"

#include <chrono>
#include <exception>
#include <limits>

namespace BrimwoodFramework::Utility::TimeUtils {

namespace {

std::optional<DateTime> readEitherForm(std::string_view text, bool toUtc)
{
    // The kind follows `toUtc`, not the pattern that matched, and the fields are not converted.
    DateTimeKind kind = toUtc ? DateTimeKind::Utc : DateTimeKind::Local;
    if (auto time = DateTime::TryParseExact(text, TimeUtility::UtcFormat, kind)) return time;
    return DateTime::TryParseExact(text, TimeUtility::LocalFormat, kind);
}

std::string formatWarning(std::string_view text)
{
    return "Format exception for: " + std::string(text) + ". Exception: String '" + std::string(text) +
        "' was not recognized as a valid DateTime.";
}

int clampToInt(long long value)
{
    // Only the upper end needs a limit, since `difference` never passes a negative value.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return int(value);
}

// The difference in whole `Unit`s after cutting both times to whole `Cut`s.
template <class Unit, class Cut>
int difference(const DateTime& from, const DateTime& to)
{
    // A reversed pair counts as no time passed. Kinds are ignored here, so both times should share
    // one.
    if (from > to) return 0;
    // Cutting comes before subtracting: from 10:00:59 to 11:00:00 counts as one hour, because the
    // start becomes 10:00.
    auto start = std::chrono::floor<Cut>(from.SinceEpoch());
    auto end = std::chrono::floor<Cut>(to.SinceEpoch());
    return clampToInt(std::chrono::duration_cast<Unit>(end - start).count());
}

} // namespace

DateTime TimeUtility::ParseDateTime(std::string_view dateTimeString, bool toUtc)
{
    try {
        if (auto time = readEitherForm(dateTimeString, toUtc)) return *time;
        Platform::Engine::Log::Warning(formatWarning(dateTimeString));
    } catch (const std::exception& exception) {
        Platform::Engine::Log::Warning(
            "General exception for: " + std::string(dateTimeString) + ". Exception: " + exception.what());
    }
    return toUtc ? DateTime::UtcNow() : DateTime::Now();
}

std::optional<DateTime> TimeUtility::TryParseDateTime(std::string_view dateTimeString, bool toUtc)
{
    return readEitherForm(dateTimeString, toUtc);
}

// An Unspecified time is read as local here, but as UTC by FormatLocal.
std::string TimeUtility::FormatUtc(const DateTime& time) { return time.ToUniversalTime().ToString(UtcFormat); }
std::string TimeUtility::FormatLocal(const DateTime& time) { return time.ToLocalTime().ToString(LocalFormat); }

int TimeUtility::HoursDifference(const DateTime& from, const DateTime& to)
{
    return difference<std::chrono::hours, std::chrono::minutes>(from, to);
}

int TimeUtility::DaysDifference(const DateTime& from, const DateTime& to)
{
    // Counts full 24-hour spans, not date changes: 23:00 to 01:00 the next day gives 0.
    return difference<std::chrono::days, std::chrono::minutes>(from, to);
}

int TimeUtility::SecondsDifference(const DateTime& from, const DateTime& to)
{
    return difference<std::chrono::seconds, std::chrono::seconds>(from, to);
}

} // namespace BrimwoodFramework::Utility::TimeUtils
