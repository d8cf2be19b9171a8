/*
 * Checks parsing, formatting and whole-unit differences of date-times. The fixture fixes both the
 * clock and the time zone for the process, so "now" is 08:00 UTC and 11:00 local time on 20 May
 * 2024 in each test. Log output is captured where a test has to tell a silent failure from a
 * reported one.
 */
#include "framework/utility/TimeUtility.h"
#include "tests/framework/utility/DateTimePrinting.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using BrimwoodFramework::Utility::TimeUtils::TimeUtility;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Engine::Time;

class TimeUtilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::Engine::Engine::Reset();
        Platform::Engine::Log::SetConsoleEnabled(false);
        // Three hours ahead of UTC all year, so local and UTC results differ visibly.
        setenv("TZ", "<+03>-3", 1);
        // The C library picks up a changed TZ for certain only after tzset, so the call must
        // follow setenv.
        tzset();
        Time::SetVirtualUtcNow(std::chrono::sys_days(std::chrono::year(2024) / 5 / 20) + std::chrono::hours(8));
    }
    void TearDown() override
    {
        Time::ClearVirtualUtcNow();
        Platform::Engine::Engine::Reset();
        Platform::Engine::Log::SetConsoleEnabled(true);
        // The environment outlives the test, so the zone is set again here; otherwise later tests
        // in the same process would run three hours ahead of UTC.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST_F(TimeUtilityTest, ParsesBothFormsInTheRequestedKind)
{
    struct Case {
        const char* text;
        bool toUtc;
        DateTime expected;
        DateTimeKind kind;
    };
    // The flag alone decides the kind, and the clock fields are never shifted: 10:00:00Z read as
    // local stays 10:00, not 13:00. The expected values name no kind, which is why the kind is
    // compared separately.
    const Case cases[] = {
        { "2024-03-01T10:00:00Z", true, DateTime(2024, 3, 1, 10, 0, 0), DateTimeKind::Utc },
        { "2024-03-01T10:00:00", true, DateTime(2024, 3, 1, 10, 0, 0), DateTimeKind::Utc },
        { "2024-03-01T10:00:00", false, DateTime(2024, 3, 1, 10, 0, 0), DateTimeKind::Local },
        { "2024-03-01T10:00:00Z", false, DateTime(2024, 3, 1, 10, 0, 0), DateTimeKind::Local },
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime parsed = TimeUtility::ParseDateTime(c.text, c.toUtc);
        EXPECT_EQ(parsed, c.expected);
        EXPECT_EQ(parsed.Kind(), c.kind);
        EXPECT_EQ(TimeUtility::TryParseDateTime(c.text, c.toUtc), c.expected);
    }
    // Good text must log nothing, from either parse method.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TimeUtilityTest, BadTextLogsAndGivesNow)
{
    LogCapture log;
    // Day-first text cannot be read, so the result is the current time in the requested kind:
    // 08:00 UTC plus three hours is 11:00.
    DateTime local = TimeUtility::ParseDateTime("01/03/2024", false);
    EXPECT_EQ(local, DateTime(2024, 5, 20, 11, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // A space in place of the T is enough to make the text unreadable.
    DateTime utc = TimeUtility::ParseDateTime("2024-03-01 10:00:00", true);
    EXPECT_EQ(utc, DateTime(2024, 5, 20, 8, 0, 0));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);

    EXPECT_EQ(log.Messages(LogLevel::Warning),
        (std::vector<std::string> {
            "Format exception for: 01/03/2024. Exception: String '01/03/2024' was not recognized as a valid DateTime.",
            "Format exception for: 2024-03-01 10:00:00. Exception: String '2024-03-01 10:00:00' was not recognized "
            "as a valid DateTime.",
        }));
}

TEST_F(TimeUtilityTest, TryParseTellsBadTextApartSilently)
{
    LogCapture log;
    EXPECT_FALSE(TimeUtility::TryParseDateTime("01/03/2024", false));
    EXPECT_FALSE(TimeUtility::TryParseDateTime("", true));
    // 2024 is a leap year, but February still ends on the 29th: a well-formed text with an
    // impossible date is refused too.
    EXPECT_FALSE(TimeUtility::TryParseDateTime("2024-02-30T10:00:00Z", true));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TimeUtilityTest, WritesBothFormsAndReadsThemBack)
{
    // The 999 milliseconds are cut, not rounded up to second 06. Three hours ahead, 22:30:05
    // becomes 01:30:05 on the next day, so the date has to change as well.
    DateTime utc(2024, 3, 1, 22, 30, 5, 999, DateTimeKind::Utc);
    EXPECT_EQ(TimeUtility::FormatUtc(utc), "2024-03-01T22:30:05Z");
    EXPECT_EQ(TimeUtility::FormatLocal(utc), "2024-03-02T01:30:05");
    DateTime local(2024, 3, 2, 1, 30, 5, DateTimeKind::Local);
    EXPECT_EQ(TimeUtility::FormatUtc(local), "2024-03-01T22:30:05Z");
    EXPECT_EQ(TimeUtility::FormatLocal(local), "2024-03-02T01:30:05");

    // The text has no fraction, so the value read back is compared with the whole second and not
    // with the original.
    EXPECT_EQ(TimeUtility::ParseDateTime(TimeUtility::FormatUtc(utc), true), DateTime(2024, 3, 1, 22, 30, 5));
    EXPECT_EQ(TimeUtility::ParseDateTime(TimeUtility::FormatLocal(local), false), local);
}

TEST_F(TimeUtilityTest, WholeUnitDifferences)
{
    using Unit = int (*)(const DateTime&, const DateTime&);
    struct Case {
        const char* name;
        Unit unit;
        DateTime from;
        DateTime to;
        int expected;
    };
    // A later start gives 0, never a negative number. Hours and days drop the seconds of both ends
    // first: 10:00:59 to 11:00:10 counts as 10:00 to 11:00, so 1 hour, though less than 60 minutes
    // passed. Seconds drop the fractions in the same way: 0.900 to 1.100 gives 1. A span too long
    // for an int stops at the largest int.
    const Case cases[] = {
        { "hours backwards", TimeUtility::HoursDifference, DateTime(2024, 3, 1, 12, 0, 0),
            DateTime(2024, 3, 1, 11, 0, 0), 0 },
        { "hours cut toward zero", TimeUtility::HoursDifference, DateTime(2024, 3, 1, 10, 0, 0),
            DateTime(2024, 3, 1, 12, 59, 59), 2 },
        { "hours cut to minutes first", TimeUtility::HoursDifference, DateTime(2024, 3, 1, 10, 0, 59),
            DateTime(2024, 3, 1, 11, 0, 10), 1 },
        { "days across midnight", TimeUtility::DaysDifference, DateTime(2024, 3, 1, 23, 59, 0),
            DateTime(2024, 3, 2, 0, 1, 0), 0 },
        { "days whole", TimeUtility::DaysDifference, DateTime(2024, 2, 28, 10, 0, 30), DateTime(2024, 3, 1, 10, 0, 0),
            2 },
        { "days backwards", TimeUtility::DaysDifference, DateTime(2024, 3, 2), DateTime(2024, 3, 1), 0 },
        { "seconds drop fractions", TimeUtility::SecondsDifference, DateTime(2024, 3, 1, 10, 0, 0, 900),
            DateTime(2024, 3, 1, 10, 0, 1, 100), 1 },
        { "seconds later by a fraction only", TimeUtility::SecondsDifference, DateTime(2024, 3, 1, 10, 0, 1, 100),
            DateTime(2024, 3, 1, 10, 0, 1, 0), 0 },
        { "same moment", TimeUtility::SecondsDifference, DateTime(2024, 3, 1), DateTime(2024, 3, 1), 0 },
        { "seconds too many for an int", TimeUtility::SecondsDifference, DateTime::MinValue(), DateTime::MaxValue(),
            std::numeric_limits<int>::max() },
    };
    for (const auto& c : cases) EXPECT_EQ(c.unit(c.from, c.to), c.expected) << c.name;
}

TEST_F(TimeUtilityTest, DifferencesIgnoreKinds)
{
    // With the kinds honoured, 12:00 local would be 09:00 UTC, before the start, and the result
    // would be 0. The expected 2 comes from comparing the clock fields as they stand.
    DateTime utc(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc);
    DateTime local(2024, 3, 1, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(TimeUtility::HoursDifference(utc, local), 2);
    // Full precision decides the order: a microsecond later is later.
    EXPECT_EQ(TimeUtility::HoursDifference(utc + std::chrono::microseconds(1), utc), 0);
}

} // namespace
