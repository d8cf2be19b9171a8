/*
 * Converts between clock time, microseconds, text and the stored pair of seconds and nanoseconds.
 * The two-argument constructor brings the nanosecond part into [0, 1e9), and the other conversions
 * rely on that. It also makes the header's member-by-member comparison follow time order. Division
 * rounds down throughout, so instants before 1970 obey the same rules as later ones.
 */
#include "platform/firebase/firestore/Timestamp.h"

#include "platform/engine/Time.h"

#include <cstdio>

namespace Platform::Firebase::Firestore {

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

// Rounds towards minus infinity, where the built-in division rounds towards zero: -1 / 86400 is 0,
// but floorDiv(-1, 86400) is -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Proleptic Gregorian date of a day count since 1970-01-01 (the well-known civil-from-days algorithm).
void civilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day)
{
    // Day 0 becomes 719468, giving era 4, day of era 135080, year of era 369, day of year 306 and
    // mp 10, which comes out as 1970-01-01.
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    // The counted year starts in March, so January and February belong to the next calendar year.
    year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace

Timestamp::Timestamp(std::int64_t s, std::int64_t n)
{
    // For (1, 2'500'000'000) the floor is 2, which gives 3 seconds and 500'000'000 nanoseconds.
    seconds = s + floorDiv(n, kNanosPerSecond);
    nanoseconds = static_cast<std::int32_t>(n - floorDiv(n, kNanosPerSecond) * kNanosPerSecond);
}

Timestamp Timestamp::Now() { return FromTimePoint(Platform::Engine::Time::UtcNow()); }

Timestamp Timestamp::FromTimePoint(TimePoint time)
{
    auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    return Timestamp(0, nanos);
}

Timestamp Timestamp::FromMicroseconds(std::int64_t micros)
{
    // For -1 the floor is -1 and the remainder 999'999, stored as -1 second and 999'999'000
    // nanoseconds; ToMicroseconds turns that back into -1.
    return Timestamp(floorDiv(micros, 1'000'000), (micros - floorDiv(micros, 1'000'000) * 1'000'000) * 1000);
}

Timestamp::TimePoint Timestamp::ToTimePoint() const
{
    auto duration = std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanoseconds);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(duration));
}

std::int64_t Timestamp::ToMicroseconds() const { return seconds * 1'000'000 + nanoseconds / 1000; }

// The nanosecond part is never negative, so dropping its remainder moves towards the past even
// before 1970.
Timestamp Timestamp::TruncatedToMicroseconds() const { return Timestamp(seconds, nanoseconds - nanoseconds % 1000); }

bool Timestamp::IsInCloudRange() const { return seconds >= kMinSeconds && seconds <= kMaxSeconds; }

std::string Timestamp::ToString() const
{
    // Second -1 falls on day -1 at second 86399, printed as 1969-12-31T23:59:59Z.
    std::int64_t days = floorDiv(seconds, 86400);
    std::int64_t secondOfDay = seconds - days * 86400;
    std::int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civilFromDays(days, year, month, day);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(year), month, day,
        static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
        static_cast<int>(secondOfDay % 60));
    std::string out = text;
    if (nanoseconds != 0) {
        char fraction[16];
        // Picks the shortest width that loses nothing: 500'000'000 prints ".500" and 1'500'000
        // prints ".001500". The zero padding keeps each digit in its decimal place.
        if (nanoseconds % 1'000'000 == 0)
            std::snprintf(fraction, sizeof fraction, ".%03d", nanoseconds / 1'000'000);
        else if (nanoseconds % 1000 == 0)
            std::snprintf(fraction, sizeof fraction, ".%06d", nanoseconds / 1000);
        else
            std::snprintf(fraction, sizeof fraction, ".%09d", nanoseconds);
        out += fraction;
    }
    return out + "Z";
}

} // namespace Platform::Firebase::Firestore
