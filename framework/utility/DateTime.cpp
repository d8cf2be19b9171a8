/*
 * A calendar date and time is held as one count of microseconds since 1970 plus a kind (UTC, local
 * or unspecified). Field access, text output and month arithmetic split that count into calendar
 * fields; creation and parsing check the fields and join them back into a count. Conversions
 * between local time and UTC go through the C library, which works in whole seconds, so fractions
 * are carried around it. Results stay within the years 1 to 9999: arithmetic throws outside them,
 * while clock readings and zone conversions are clamped.
 */
#include "framework/utility/DateTime.h"

#include "platform/engine/Time.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <vector>

// Sections: calendar helpers, construction, fields, kinds and instants, arithmetic, patterns, writing, reading.

namespace BrimwoodFramework::Utility::TimeUtils {

using namespace std::chrono;

namespace {

// --- Calendar helpers ---

constexpr std::int64_t MicrosPerSecond = 1000000;
constexpr std::int64_t MicrosPerDay = 86400 * MicrosPerSecond;

// The defaults are the first moment of year 1, so a pattern that names only some fields still
// parses to a full date: "HH:mm" alone gives 1 January of year 1 at that time.
struct Fields {
    int year { 1 };
    int month { 1 };
    int day { 1 };
    int hour { 0 };
    int minute { 0 };
    int second { 0 };
    int microsecond { 0 };
};

Fields split(DateTime::Duration sinceEpoch)
{
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970: -1
    // microsecond is day -1 at 23:59:59.999999.
    auto wholeDays = floor<days>(sinceEpoch);
    year_month_day date { sys_days { wholeDays } };
    hh_mm_ss<DateTime::Duration> time { sinceEpoch - wholeDays };
    return { int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), int(time.hours().count()),
        int(time.minutes().count()), int(time.seconds().count()), int(time.subseconds().count()) };
}

bool valid(const Fields& f)
{
    // The month must be checked before the day, because DaysInMonth throws for a month outside 1
    // to 12. Second 60 is refused, so leap seconds can't be represented.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12) return false;
    if (f.day < 1 || f.day > DateTime::DaysInMonth(f.year, f.month)) return false;
    return f.hour >= 0 && f.hour < 24 && f.minute >= 0 && f.minute < 60 && f.second >= 0 && f.second < 60 &&
        f.microsecond >= 0 && f.microsecond < MicrosPerSecond;
}

// Expects fields that `valid` accepts; it does no checking of its own. It is the inverse of
// `split`.
DateTime::Duration join(const Fields& f)
{
    sys_days date { year { f.year } / f.month / f.day };
    return duration_cast<DateTime::Duration>(date.time_since_epoch()) + hours { f.hour } + minutes { f.minute } +
        seconds { f.second } + DateTime::Duration { f.microsecond };
}

// The process's time-zone offset, through the C library so that TZ and tzset apply.
std::optional<seconds> localOffsetAt(std::time_t utcSeconds)
{
    std::tm local {};
    if (!localtime_r(&utcSeconds, &local)) return std::nullopt;
    return seconds { local.tm_gmtoff };
}

// The instant of local wall-clock fields read with standard time (isDst 0) or daylight time (isDst 1); empty
// when the C library cannot place them.
std::optional<std::time_t> mktimeAs(const Fields& f, int isDst)
{
    // mktime takes years from 1900 and months from 0. It also normalizes fields that don't fit the
    // requested daylight setting instead of failing, which is why callers test the result with
    // showsFields.
    std::tm local {};
    local.tm_year = f.year - 1900;
    local.tm_mon = f.month - 1;
    local.tm_mday = f.day;
    local.tm_hour = f.hour;
    local.tm_min = f.minute;
    local.tm_sec = f.second;
    local.tm_isdst = isDst;
    errno = 0;
    std::time_t result = std::mktime(&local);
    // -1 is also one second before 1970 UTC; only errno tells the two apart.
    if (result == std::time_t(-1) && errno != 0) return std::nullopt;
    return result;
}

// Whether the instant shows exactly these wall-clock fields (to the second) in the process's zone.
bool showsFields(std::time_t instant, const Fields& f)
{
    std::tm local {};
    if (!localtime_r(&instant, &local)) return false;
    return local.tm_year == f.year - 1900 && local.tm_mon == f.month - 1 && local.tm_mday == f.day &&
        local.tm_hour == f.hour && local.tm_min == f.minute && local.tm_sec == f.second;
}

// The instant of local wall-clock fields, decided by the fields alone (never by earlier calls):
// - a time that occurs once has its one instant;
// - a time that occurs twice (the hour repeated when the clocks go back) is the daylight-time occurrence
//   when `preferDaylight`, else the standard-time one;
// - a time that never occurs (skipped when the clocks go forward) is read with the standard offset.
std::optional<std::time_t> utcSecondsOfLocal(const Fields& f, bool preferDaylight)
{
    // In New York on 7 November 2021, 01:30 is 06:30 UTC as standard time and 05:30 UTC as
    // daylight time; both show 01:30, so `preferDaylight` decides. On 14 March 2021, 02:30 is
    // skipped: neither reading shows it, and the standard one, 07:30 UTC, is returned, which the
    // clock shows as 03:30.
    auto standard = mktimeAs(f, 0);
    auto daylight = mktimeAs(f, 1);
    bool standardShows = standard && showsFields(*standard, f);
    bool daylightShows = daylight && showsFields(*daylight, f);
    if (standardShows && daylightShows) return preferDaylight ? daylight : standard;
    if (daylightShows) return daylight;
    if (standardShows) return standard;
    return standard ? standard : daylight;
}

// Whether a local time converted from `utcSeconds` is the first (daylight-time) of two occurrences of the
// same wall-clock time.
bool isFirstOfRepeatedTime(std::time_t utcSeconds)
{
    std::tm local {};
    if (!localtime_r(&utcSeconds, &local) || local.tm_isdst <= 0) return false;
    Fields f { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0 };
    // Reads the same wall-clock time again as standard time. If that is a different instant which
    // still shows these fields, the time repeats and this is its daylight occurrence: 05:30 UTC on
    // 7 November 2021 in New York shows 01:30, and so does 06:30 UTC. In July the second reading
    // shows a clock one hour later, so the result is false.
    auto standard = mktimeAs(f, 0);
    return standard && *standard != utcSeconds && showsFields(*standard, f);
}

const std::array<const char*, 12> monthNames { "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December" };
// Starts at Sunday because the index comes from weekday::c_encoding, where Sunday is 0.
const std::array<const char*, 7> dayNames { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
    "Saturday" };

// --- Patterns ---

struct Token {
    char field { 0 }; // 0 for a literal
    int count { 0 };
    std::string literal;
};

// Other letters, such as h or t, are not fields and are copied as literal text.
bool isFieldLetter(char c) { return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's' || c == 'f'; }

// Splits a pattern into runs of one field letter and merged literal text: "yyyy-MM" becomes y×4,
// "-", M×2, and "HHmm" becomes two fields with nothing between. ToString and TryParseExact both
// use it, so a change here affects writing and reading alike.
std::vector<Token> tokenize(std::string_view pattern)
{
    std::vector<Token> tokens;
    auto addLiteral = [&](char c) {
        if (tokens.empty() || tokens.back().field != 0) tokens.push_back({});
        tokens.back().literal += c;
    };
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (isFieldLetter(c)) {
            size_t end = i;
            while (end < pattern.size() && pattern[end] == c) ++end;
            tokens.push_back({ c, int(end - i), {} });
            i = end;
        } else if (c == '\'' || c == '"') {
            size_t close = pattern.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text. Inside quotes a
            // backslash has no special meaning.
            if (close == std::string_view::npos) close = pattern.size();
            for (size_t k = i + 1; k < close; ++k) addLiteral(pattern[k]);
            i = close + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            addLiteral(pattern[i + 1]);
            i += 2;
        } else {
            addLiteral(c);
            ++i;
        }
    }
    return tokens;
}

// --- Writing ---

void appendNumber(std::string& out, long value, int width)
{
    std::string digits = std::to_string(value);
    if (int(digits.size()) < width) out.append(size_t(width) - digits.size(), '0');
    out += digits;
}

void appendField(std::string& out, const Token& token, const Fields& f, DayOfWeek dayOfWeek)
{
    int n = token.count;
    switch (token.field) {
    case 'y':
        // One or two letters give the year within its century: 2024 is "24", and 2005 is "5" with
        // y and "05" with yy. Longer runs give the full year padded to the run's length.
        if (n <= 2)
            appendNumber(out, f.year % 100, n);
        else
            appendNumber(out, f.year, n);
        break;
    case 'M':
        if (n <= 2)
            appendNumber(out, f.month, n);
        else
            out += n == 3 ? std::string(monthNames[size_t(f.month - 1)]).substr(0, 3) : monthNames[size_t(f.month - 1)];
        break;
    case 'd':
        if (n <= 2)
            appendNumber(out, f.day, n);
        else
            out += n == 3 ? std::string(dayNames[size_t(dayOfWeek)]).substr(0, 3) : dayNames[size_t(dayOfWeek)];
        break;
    case 'H':
        appendNumber(out, f.hour, std::min(n, 2));
        break;
    case 'm':
        appendNumber(out, f.minute, std::min(n, 2));
        break;
    case 's':
        appendNumber(out, f.second, std::min(n, 2));
        break;
    case 'f': {
        std::string digits;
        // Padding to six digits first puts each digit in its decimal place; resizing then cuts or
        // extends on the right. 45000 microseconds is "045000", so fff writes "045", truncated and
        // not rounded, and seven letters add a zero.
        appendNumber(digits, f.microsecond, 6);
        digits.resize(size_t(n), '0');
        out += digits;
        break;
    }
    }
}

// --- Reading ---

// Reads between minDigits and maxDigits ASCII digits.
bool readNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& value)
{
    int count = 0;
    value = 0;
    // Stops at maxDigits even if more digits follow, which lets adjacent fields such as "HHmm" be
    // read from "0930". On failure `pos` may already have moved, so the caller must give up on the
    // text.
    while (count < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minDigits;
}

bool readField(std::string_view text, size_t& pos, const Token& token, Fields& f)
{
    int n = token.count;
    int minDigits = n == 1 ? 1 : 2;
    switch (token.field) {
    case 'y':
        if (n >= 3) return readNumber(text, pos, 4, 4, f.year);
        if (!readNumber(text, pos, minDigits, 2, f.year)) return false;
        // Two-digit years: 00-49 are this century's, 50-99 the last one's.
        f.year += f.year < 50 ? 2000 : 1900;
        return true;
    case 'M':
        // Month and day names can be written but not read: three or more letters make parsing
        // fail.
        return n <= 2 && readNumber(text, pos, minDigits, 2, f.month);
    case 'd':
        return n <= 2 && readNumber(text, pos, minDigits, 2, f.day);
    case 'H':
        return n <= 2 && readNumber(text, pos, minDigits, 2, f.hour);
    case 'm':
        return n <= 2 && readNumber(text, pos, minDigits, 2, f.minute);
    case 's':
        return n <= 2 && readNumber(text, pos, minDigits, 2, f.second);
    case 'f': {
        // The limit keeps the value within an int. Exactly n digits are required and then scaled
        // to microseconds: "045" with fff becomes 45000, and a seventh digit is dropped.
        if (n > 7) return false;
        int fraction = 0;
        if (!readNumber(text, pos, n, n, fraction)) return false;
        for (int k = n; k < 6; ++k) fraction *= 10;
        for (int k = 6; k < n; ++k) fraction /= 10;
        f.microsecond = fraction;
        return true;
    }
    }
    return false;
}

} // namespace

// --- Construction ---

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
{
    // Checked before the multiplication below, which could overflow for a huge value.
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("DateTime: millisecond out of range");
    auto made = TryCreate(year, month, day, hour, minute, second, millisecond * 1000, kind);
    if (!made) throw std::out_of_range("DateTime: the fields name no date and time");
    *this = *made;
}

std::optional<DateTime> DateTime::TryCreate(
    int year, int month, int day, int hour, int minute, int second, int microsecond, DateTimeKind kind)
{
    Fields f { year, month, day, hour, minute, second, microsecond };
    if (!valid(f)) return std::nullopt;
    return DateTime(join(f), kind);
}

DateTime DateTime::MinValue() { return DateTime(minSinceEpoch, DateTimeKind::Unspecified); }
DateTime DateTime::MaxValue() { return DateTime(maxSinceEpoch, DateTimeKind::Unspecified); }

DateTime DateTime::UtcNow() { return FromTimePoint(Platform::Engine::Time::UtcNow()); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromTimePoint(system_clock::time_point instant)
{
    // Rounds finer clock ticks down to a whole microsecond, also before 1970, and clamps instead
    // of throwing.
    auto micros = floor<Duration>(instant.time_since_epoch());
    return DateTime(std::clamp(micros, minSinceEpoch, maxSinceEpoch), DateTimeKind::Utc);
}

DateTime DateTime::checked(Duration sinceEpoch, DateTimeKind kind)
{
    if (sinceEpoch < minSinceEpoch || sinceEpoch > maxSinceEpoch)
        throw std::out_of_range("DateTime: the result lies outside the years 1 to 9999");
    return DateTime(sinceEpoch, kind);
}

// --- Fields ---

int DateTime::Year() const { return split(sinceEpoch).year; }
int DateTime::Month() const { return split(sinceEpoch).month; }
int DateTime::Day() const { return split(sinceEpoch).day; }
int DateTime::Hour() const { return split(sinceEpoch).hour; }
int DateTime::Minute() const { return split(sinceEpoch).minute; }
int DateTime::Second() const { return split(sinceEpoch).second; }
int DateTime::Millisecond() const { return split(sinceEpoch).microsecond / 1000; }
int DateTime::Microsecond() const { return split(sinceEpoch).microsecond; }

DayOfWeek DateTime::GetDayOfWeek() const
{
    weekday day { sys_days { floor<days>(sinceEpoch) } };
    return DayOfWeek(day.c_encoding());
}

int DateTime::DayOfYear() const
{
    auto today = floor<days>(sinceEpoch);
    sys_days newYear { year { Year() } / 1 / 1 };
    // Counts from 1: 1 February is 31 days after New Year and gives 32.
    return int((today - newYear.time_since_epoch()).count()) + 1;
}

DateTime DateTime::Date() const { return DateTime(floor<days>(sinceEpoch), kind); }
DateTime::Duration DateTime::TimeOfDay() const { return sinceEpoch - floor<days>(sinceEpoch); }

// --- Kinds and instants ---

DateTime DateTime::SpecifyKind(DateTimeKind newKind) const { return DateTime(sinceEpoch, newKind); }

DateTime DateTime::ToUniversalTime() const
{
    if (kind == DateTimeKind::Utc) return *this;
    // An unspecified kind is treated as local time, but only a Local value can carry the mark for
    // the first of two repeated times; otherwise the standard-time occurrence is taken.
    auto utcSeconds = utcSecondsOfLocal(split(sinceEpoch), kind == DateTimeKind::Local && firstOfRepeatedTime);
    // A time the C library cannot place keeps its fields: read as offset zero rather than failing.
    if (!utcSeconds) return DateTime(sinceEpoch, DateTimeKind::Utc);
    // The C library sees whole seconds only, so the microseconds are set aside and added back.
    auto fraction = sinceEpoch - floor<seconds>(sinceEpoch);
    auto utc = duration_cast<Duration>(seconds { *utcSeconds }) + fraction;
    return DateTime(std::clamp(utc, minSinceEpoch, maxSinceEpoch), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    // An unspecified kind is treated as UTC here, unlike in ToUniversalTime, which reads it as
    // local.
    if (kind == DateTimeKind::Local) return *this;
    auto utcSeconds = std::time_t(floor<seconds>(sinceEpoch).count());
    auto offset = localOffsetAt(utcSeconds).value_or(seconds { 0 });
    auto local = sinceEpoch + duration_cast<Duration>(offset);
    DateTime result(std::clamp(local, minSinceEpoch, maxSinceEpoch), DateTimeKind::Local);
    // The wall-clock fields alone can't tell two repeated times apart; this mark lets
    // ToUniversalTime return to the original instant.
    result.firstOfRepeatedTime = isFirstOfRepeatedTime(utcSeconds);
    return result;
}

system_clock::time_point DateTime::ToTimePoint() const
{
    return system_clock::time_point { duration_cast<system_clock::duration>(ToUniversalTime().sinceEpoch) };
}

// --- Arithmetic ---

DateTime DateTime::Add(Duration duration) const { return checked(sinceEpoch + duration, kind); }

namespace {
DateTime::Duration scaled(double amount, std::int64_t microsPerUnit)
{
    // Rounds to the nearest microsecond, halves away from zero: 1.5 days is 129600000000. The test
    // below is written negated so that NaN, which fails every comparison, throws as well.
    double micros = std::round(amount * double(microsPerUnit));
    // Anything this large is far outside the calendar anyway; keep the conversion itself defined.
    if (!(std::fabs(micros) < 9.0e18)) throw std::out_of_range("DateTime: the result lies outside the years 1 to 9999");
    return DateTime::Duration { std::int64_t(micros) };
}
} // namespace

DateTime DateTime::AddDays(double days) const { return Add(scaled(days, MicrosPerDay)); }
DateTime DateTime::AddHours(double hours) const { return Add(scaled(hours, 3600 * MicrosPerSecond)); }
DateTime DateTime::AddMinutes(double minutes) const { return Add(scaled(minutes, 60 * MicrosPerSecond)); }
DateTime DateTime::AddSeconds(double seconds) const { return Add(scaled(seconds, MicrosPerSecond)); }
DateTime DateTime::AddMilliseconds(double milliseconds) const { return Add(scaled(milliseconds, 1000)); }

DateTime DateTime::AddMonths(int months) const
{
    Fields f = split(sinceEpoch);
    // Months are counted from year 0, so carrying across years is plain division. For 31 January
    // 2024 plus 1, the total is 24289, giving year 2024 and month 2, and the day is cut to 29.
    // Because of that cut, adding one month twice can differ from adding two: 29 March against 31
    // March.
    long total = long(f.year) * 12 + (f.month - 1) + months;
    long newYear = total >= 0 ? total / 12 : (total - 11) / 12;
    if (newYear < 1 || newYear > 9999) throw std::out_of_range("DateTime: the result lies outside the years 1 to 9999");
    f.year = int(newYear);
    f.month = int(total - newYear * 12) + 1;
    f.day = std::min(f.day, DaysInMonth(f.year, f.month));
    return DateTime(join(f), kind);
}

DateTime DateTime::AddYears(int years) const
{
    // The bound keeps `years * 12` within an int. AddMonths does the exact range check and turns
    // 29 February into the 28th when the target year is not a leap year.
    if (years > 10000 || years < -10000)
        throw std::out_of_range("DateTime: the result lies outside the years 1 to 9999");
    return AddMonths(years * 12);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> lengths { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    // February 1900 has 28 days and February 2000 has 29, by the century rule in IsLeapYear.
    return month == 2 && IsLeapYear(year) ? 29 : lengths[size_t(month - 1)];
}

// --- Text ---

std::string DateTime::ToString(std::string_view pattern) const
{
    Fields f = split(sinceEpoch);
    DayOfWeek dayOfWeek = GetDayOfWeek();
    std::string out;
    for (const auto& token : tokenize(pattern)) {
        if (token.field == 0)
            out += token.literal;
        else
            appendField(out, token, f, dayOfWeek);
    }
    return out;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind)
{
    Fields f;
    size_t pos = 0;
    for (const auto& token : tokenize(pattern)) {
        if (token.field == 0) {
            // `pos` moves only past characters already matched, so it can't exceed the text's
            // length and substr doesn't throw. A text that ends early yields a shorter piece and
            // fails the comparison.
            if (text.substr(pos, token.literal.size()) != token.literal) return std::nullopt;
            pos += token.literal.size();
        } else if (!readField(text, pos, token, f)) {
            return std::nullopt;
        }
    }
    // Leftover text is an error. Range checks wait for TryCreate, since a day can be judged only
    // once year and month are known: "2023-02-29" reads fully and is refused there.
    if (pos != text.size()) return std::nullopt;
    return TryCreate(f.year, f.month, f.day, f.hour, f.minute, f.second, f.microsecond, kind);
}

} // namespace BrimwoodFramework::Utility::TimeUtils
