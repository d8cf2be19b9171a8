/*
 * Reads ISO 8601 text into calendar fields plus an optional offset, and writes times in local form
 * with an offset. The small readers share one cursor, `at`, which each moves past what it accepts,
 * so their calls must follow the order of the text. TryParse succeeds only when the cursor ends
 * exactly at the end and the fields form a real date.
 */
#include "framework/utility/Iso8601.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace BrimwoodFramework::Utility::TimeUtils {

namespace {

// Reads exactly `count` digits at `at`, moving past them.
bool readDigits(std::string_view text, std::size_t& at, int count, int& value)
{
    // Checking the length first keeps the loop inside the text. On failure `at` stays put, but
    // `value` may already be overwritten.
    if (at + std::size_t(count) > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[at + std::size_t(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += std::size_t(count);
    return true;
}

bool expect(std::string_view text, std::size_t& at, char c)
{
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// "Z", "+hh", "+hhmm" or "+hh:mm" (or "-"), up to the end of the text.
bool readZone(std::string_view text, std::size_t& at, std::optional<std::chrono::minutes>& offset)
{
    // No designator is valid too: `offset` stays empty, which marks the time as unzoned.
    if (at == text.size()) return true;
    if (text[at] == 'Z' || text[at] == 'z') {
        ++at;
        offset = std::chrono::minutes(0);
        return at == text.size();
    }
    if (text[at] != '+' && text[at] != '-') return false;
    int sign = text[at] == '-' ? -1 : 1;
    ++at;
    int hours = 0, minutes = 0;
    if (!readDigits(text, at, 2, hours)) return false;
    if (at < text.size()) {
        // The result is ignored because the colon is optional: without one the cursor stays put
        // and the minutes are read directly. "-0330" gives -(3 * 60 + 30) = -210.
        expect(text, at, ':');
        if (!readDigits(text, at, 2, minutes)) return false;
    }
    if (hours > 14 || minutes > 59 || at != text.size()) return false;
    offset = std::chrono::minutes(sign * (hours * 60 + minutes));
    return true;
}

} // namespace

DateTime Iso8601Time::ToLocalWhenZoned() const
{
    if (!Offset) return Fields;
    // An offset counts east of UTC, so it is subtracted: 18:45 at +02:00 is 16:45 UTC. The
    // subtraction throws std::out_of_range past the supported years.
    DateTime utc = (Fields - std::chrono::duration_cast<DateTime::Duration>(*Offset)).SpecifyKind(DateTimeKind::Utc);
    return utc.ToLocalTime();
}

std::optional<Iso8601Time> Iso8601::TryParse(std::string_view text)
{
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micro = 0;
    if (!readDigits(text, at, 4, year) || !expect(text, at, '-') || !readDigits(text, at, 2, month) ||
        !expect(text, at, '-') || !readDigits(text, at, 2, day))
        return std::nullopt;
    Iso8601Time result;
    // A zone is read only after a time of day, so "2026-03-07Z" fails at the end-of-text check.
    if (at < text.size() && (text[at] == 'T' || text[at] == 't' || text[at] == ' ')) {
        ++at;
        if (!readDigits(text, at, 2, hour) || !expect(text, at, ':') || !readDigits(text, at, 2, minute))
            return std::nullopt;
        if (at < text.size() && text[at] == ':') {
            ++at;
            if (!readDigits(text, at, 2, second)) return std::nullopt;
            if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
                ++at;
                int digits = 0;
                while (at < text.size() && std::isdigit((unsigned char)text[at])) {
                    // Digits after the sixth are consumed but dropped, without rounding.
                    if (digits < 6) micro = micro * 10 + (text[at] - '0');
                    ++digits;
                    ++at;
                }
                if (digits == 0) return std::nullopt;
                // Scales short fractions to microseconds: ".5" reads 5, then five multiplications
                // give 500000.
                for (int i = digits; i < 6; ++i) micro *= 10;
            }
        }
        if (!readZone(text, at, result.Offset)) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    auto fields = DateTime::TryCreate(year, month, day, hour, minute, second, micro, DateTimeKind::Unspecified);
    if (!fields) return std::nullopt;
    result.Fields = *fields;
    // A moment near the ends of the calendar may have no local form; such a text names no usable time.
    if (result.Offset) {
        try {
            (void)result.ToLocalWhenZoned();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return result;
}

std::string Iso8601::FormatLocalWithOffset(const DateTime& time)
{
    DateTime local = time.SpecifyKind(DateTimeKind::Local);
    std::chrono::minutes offset { 0 };
    // At the ends of the calendar a conversion may leave the supported years; the fields are then written as
    // they are, with a zero offset, rather than failing the whole document.
    try {
        if (time.Kind() == DateTimeKind::Utc) local = time.ToLocalTime();
        // Subtraction ignores the kind, so local fields minus UTC fields give the offset: 18:45 -
        // 16:45 is 120 minutes.
        offset = std::chrono::duration_cast<std::chrono::minutes>(local - local.ToUniversalTime());
    } catch (const std::exception&) {
        offset = std::chrono::minutes(0);
    }
    std::string text = local.ToString(local.Microsecond() != 0 ? "yyyy-MM-ddTHH:mm:ss.ffffff" : "yyyy-MM-ddTHH:mm:ss");
    long total = long(offset.count());
    char zone[8];
    // The sign is written separately because -30 / 60 is 0 and would lose it; -30 gives "-00:30".
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", total < 0 ? '-' : '+', std::labs(total) / 60, std::labs(total) % 60);
    return text + zone;
}

} // namespace BrimwoodFramework::Utility::TimeUtils
