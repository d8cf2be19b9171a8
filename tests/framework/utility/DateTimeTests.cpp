#include "framework/utility/DateTime.h"
#include "tests/framework/utility/DateTimePrinting.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace {

using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using BrimwoodFramework::Utility::TimeUtils::DayOfWeek;
using Platform::Engine::Time;

// Central European time as a POSIX rule, so the test needs no zone files: UTC+1, summer UTC+2.
constexpr const char* BerlinRule = "CET-1CEST,M3.5.0,M10.5.0/3";

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Engine::Engine::Reset(); }
    void TearDown() override
    {
        Time::ClearVirtualUtcNow();
        Platform::Engine::Engine::Reset();
        SetZone("UTC");
    }
    static void SetZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
};

TEST_F(DateTimeTest, FieldsAndValidation)
{
    DateTime time(2024, 2, 29, 23, 59, 58, 250, DateTimeKind::Utc);
    EXPECT_EQ(time.Year(), 2024);
    EXPECT_EQ(time.Month(), 2);
    EXPECT_EQ(time.Day(), 29);
    EXPECT_EQ(time.Hour(), 23);
    EXPECT_EQ(time.Minute(), 59);
    EXPECT_EQ(time.Second(), 58);
    EXPECT_EQ(time.Millisecond(), 250);
    EXPECT_EQ(time.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(time.GetDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(time.DayOfYear(), 60);
    EXPECT_EQ(time.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(time.Date().Kind(), DateTimeKind::Utc);

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_FALSE(DateTime::TryCreate(1900, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(DateTime::TryCreate(2000, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc));

    DateTime before1970(1969, 12, 31, 23, 59, 59);
    EXPECT_EQ(before1970.Day(), 31);
    EXPECT_EQ(before1970.Second(), 59);
    EXPECT_EQ(DateTime().Year(), 1);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
}

TEST_F(DateTimeTest, ComparisonUsesFieldsNotKinds)
{
    EXPECT_EQ(DateTime(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc), DateTime(2024, 3, 1, 10, 0, 0, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 3, 1, 10, 0, 0), DateTime(2024, 3, 1, 10, 0, 1));
    EXPECT_EQ(std::hash<DateTime> {}(DateTime(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc)),
        std::hash<DateTime> {}(DateTime(2024, 3, 1, 10, 0, 0, DateTimeKind::Local)));
}

TEST_F(DateTimeTest, Arithmetic)
{
    DateTime start(2024, 1, 31, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(start.AddDays(1), DateTime(2024, 2, 1, 12, 0, 0));
    EXPECT_EQ(start.AddDays(-31), DateTime(2023, 12, 31, 12, 0, 0));
    EXPECT_EQ(start.AddHours(0.5), DateTime(2024, 1, 31, 12, 30, 0));
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(2024, 3, 2) - DateTime(2024, 3, 1), std::chrono::hours(24));
    EXPECT_THROW((void)DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_THROW((void)DateTime().AddDays(-1), std::out_of_range);
}

TEST_F(DateTimeTest, WritesPatterns)
{
    DateTime time(2024, 3, 5, 7, 8, 9, 45, DateTimeKind::Utc);
    const std::pair<const char*, const char*> cases[] = {
        { "yyyy-MM-ddTHH:mm:ssZ", "2024-03-05T07:08:09Z" },
        { "yyyy-MM-ddTHH:mm:ss", "2024-03-05T07:08:09" },
        { "dd-MM-yyyy", "05-03-2024" },
        { "d.M.yy H:m:s", "5.3.24 7:8:9" },
        { "ddd, dd MMM yyyy", "Tue, 05 Mar 2024" },
        { "dddd d MMMM", "Tuesday 5 March" },
        { "HH:mm:ss.fff", "07:08:09.045" },
        { "'day' d \\d", "day 5 d" },
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(time.ToString(pattern), text) << pattern;
    EXPECT_EQ(DateTime(987, 6, 1).ToString("yyyy"), "0987");
}

TEST_F(DateTimeTest, ReadsPatternsExactly)
{
    struct Case {
        const char* text;
        const char* pattern;
        std::optional<DateTime> expected;
    };
    const Case cases[] = {
        { "2024-03-01T10:00:00Z", "yyyy-MM-ddTHH:mm:ssZ", DateTime(2024, 3, 1, 10, 0, 0) },
        { "05-03-2024", "dd-MM-yyyy", DateTime(2024, 3, 5) },
        { "5.3.24", "d.M.yy", DateTime(2024, 3, 5) },
        { "5.3.99", "d.M.yy", DateTime(1999, 3, 5) },
        { "10:00:00.25", "HH:mm:ss.ff", DateTime(1, 1, 1, 10, 0, 0, 250) },
        { "2024-3-01T10:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
        { "2024-02-30T10:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
        { "2024-03-01T24:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
        { " 2024-03-01T10:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
        { "2024-03-01T10:00:00 ", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
        { "2024-03-01T10:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
        { "2024-03-01t10:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
        { "", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
        { "01/03/2024", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
        { "２024-03-01T10:00:00", "yyyy-MM-ddTHH:mm:ss", std::nullopt },
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::TryParseExact(c.text, c.pattern, DateTimeKind::Utc);
        EXPECT_EQ(parsed, c.expected) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
        }
    }
}

TEST_F(DateTimeTest, ConvertsBetweenUtcAndTheProcessZone)
{
    SetZone(BerlinRule);
    DateTime winter(2024, 1, 15, 10, 0, 0, DateTimeKind::Utc);
    DateTime summer(2024, 7, 15, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 11, 0, 0));
    EXPECT_EQ(winter.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2024, 7, 15, 12, 0, 0));
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Near midnight the local day differs from the UTC day.
    EXPECT_EQ(DateTime(2024, 3, 1, 23, 30, 0, DateTimeKind::Utc).ToLocalTime().ToString("dd-MM-yyyy"), "02-03-2024");
    // Unspecified times: read as local when going to UTC, as UTC when going to local.
    EXPECT_EQ(DateTime(2024, 1, 15, 11, 0, 0).ToUniversalTime(), winter);
    EXPECT_EQ(DateTime(2024, 1, 15, 10, 0, 0).ToLocalTime(), DateTime(2024, 1, 15, 11, 0, 0));
    // Same kind: no change.
    EXPECT_EQ(winter.ToUniversalTime(), winter);
    DateTime local(2024, 1, 15, 10, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(local.ToTimePoint(), std::chrono::sys_days(std::chrono::year(2024) / 1 / 15) + std::chrono::hours(9));
}

TEST_F(DateTimeTest, RepeatedAndSkippedLocalHoursConvertByTheirFieldsAlone)
{
    SetZone("Europe/London");
    // 01:30 occurs twice on 25 October 2026: 00:30 UTC (summer time) and 01:30 UTC (winter time).
    DateTime summerHalf(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc);
    DateTime winterHalf(2026, 10, 25, 1, 30, 0, DateTimeKind::Utc);
    DateTime repeated(2026, 10, 25, 1, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(summerHalf.ToLocalTime(), repeated);
    EXPECT_EQ(winterHalf.ToLocalTime(), repeated);
    // Each converts back to its own instant, whichever conversion ran before.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(summerHalf.ToLocalTime().ToUniversalTime(), summerHalf);
        EXPECT_EQ(winterHalf.ToLocalTime().ToUniversalTime(), winterHalf);
    }
    // A repeated time typed or computed as local fields reads as standard time, every time.
    EXPECT_EQ(summerHalf.ToUniversalTime(), summerHalf);
    EXPECT_EQ(repeated.ToUniversalTime(), winterHalf);
    EXPECT_EQ(summerHalf.ToLocalTime().AddMinutes(0).ToUniversalTime(), winterHalf);

    // 01:30 on 29 March 2026 never occurs (the clocks go from 01:00 to 02:00): read with the standard offset.
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30, 0, DateTimeKind::Local).ToUniversalTime(),
        DateTime(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime(2026, 3, 29, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(),
        DateTime(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc));
}

TEST_F(DateTimeTest, NowFollowsTheEngineClock)
{
    SetZone(BerlinRule);
    auto fixed = std::chrono::sys_days(std::chrono::year(2024) / 7 / 1) + std::chrono::hours(22);
    Time::SetVirtualUtcNow(fixed);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 7, 1, 22, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 7, 2, 0, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 7, 2));
    Platform::Engine::Engine::Step(1.5);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 7, 1, 22, 0, 1, 500));
}

} // namespace
