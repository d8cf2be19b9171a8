#pragma once

// An instant in UTC as the cloud stores it: whole seconds since 1970-01-01T00:00:00Z and a nanosecond part
// in [0, 999999999]. The cloud keeps microseconds: a timestamp written to a document, or compared in a
// query, is truncated to whole microseconds (towards the past). The cloud accepts instants from
// 0001-01-01T00:00:00Z to 9999-12-31T23:59:59.999999Z; a write or filter outside that range fails with
// InvalidArgument. A plain value, safe to copy across threads.

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace Platform::Firebase::Firestore {

class Timestamp {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The earliest and latest whole seconds the cloud accepts.
    static constexpr std::int64_t kMinSeconds = -62135596800;
    static constexpr std::int64_t kMaxSeconds = 253402300799;

    // 1970-01-01T00:00:00Z.
    Timestamp() = default;
    // Nanoseconds outside [0, 1e9) carry into the seconds, so (5, -1) is 4.999999999.
    Timestamp(std::int64_t seconds, std::int64_t nanoseconds);

    // Now on the engine's clock (virtual in tests).
    static Timestamp Now();
    static Timestamp FromTimePoint(TimePoint time);
    static Timestamp FromMicroseconds(std::int64_t microsSinceEpoch);

    std::int64_t Seconds() const { return seconds; }
    std::int32_t Nanoseconds() const { return nanoseconds; }
    TimePoint ToTimePoint() const;
    // Floor of the instant in microseconds since the epoch.
    std::int64_t ToMicroseconds() const;
    // The same instant truncated to whole microseconds, as the cloud keeps it.
    Timestamp TruncatedToMicroseconds() const;
    // Whether the cloud accepts the instant.
    bool IsInCloudRange() const;

    // "2024-05-01T10:30:00Z", with a fraction of 3, 6 or 9 digits when there is one.
    std::string ToString() const;

    friend bool operator==(const Timestamp&, const Timestamp&) = default;
    friend std::strong_ordering operator<=>(const Timestamp&, const Timestamp&) = default;

private:
    std::int64_t seconds { 0 };
    std::int32_t nanoseconds { 0 };
};

} // namespace Platform::Firebase::Firestore
