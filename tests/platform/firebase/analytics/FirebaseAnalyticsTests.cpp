/*
 * Calls the static FirebaseAnalytics interface and checks what it leaves behind: lines in the
 * event log file, messages held by LogCapture, and the values its getters return. The fixture
 * pairs the engine set-up with a temporary home, and Lines() reads the log back from disk.
 * Collection, consent and injected faults belong to no object, so they outlast a single call; an
 * engine reset puts collection back on and clears the recorded consent.
 */
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/firebase/analytics/FirebaseAnalytics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempHome.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace Platform::Firebase::Analytics;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;

namespace {

class AnalyticsTest : public EngineFixture {
protected:
    // A log that does not exist yet gives an empty list, because the stream fails to open and the
    // loop never runs. An unfinished last line without a newline still counts as a line.
    std::vector<std::string> Lines() const
    {
        std::ifstream file(FirebaseAnalytics::EventLogPath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    ZentorTests::TempHome home;
};

} // namespace

TEST_F(AnalyticsTest, EventsLandInTheEventLogWithTheKindOfEachParameter)
{
    // The clock is pinned so that the whole JSON line, timestamp included, can be compared as
    // text. It is released before the first ASSERT, which returns on failure and would otherwise
    // leave the fixed time in place.
    Platform::Engine::Time::SetVirtualUtcNow(
        std::chrono::sys_days(std::chrono::year(2025) / 5 / 1) + std::chrono::hours(10));
    LogCapture capture;
    FirebaseAnalytics::LogEvent(
        "RateGiven", { Parameter("Stars", "5"), Parameter("Count", std::int64_t(3)), Parameter("Rate", 2.5) });
    FirebaseAnalytics::LogEvent("AppOpened");
    Platform::Engine::Time::ClearVirtualUtcNow();

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
        R"({"time":"2025-05-01T10:00:00.000Z","event":"RateGiven","parameters":[{"name":"Stars","string":"5"},{"name":"Count","int":3},{"name":"Rate","double":2.5}]})");
    // An event without parameters still carries the key, with an empty array as its value.
    EXPECT_EQ(nlohmann::json::parse(lines[1])["parameters"], nlohmann::json::array());
    EXPECT_TRUE(capture.Contains(R"(Analytics event RateGiven (Stars: "5", Count: 3, Rate: 2.5))"));
    EXPECT_TRUE(capture.Contains("Analytics event AppOpened"));
}

TEST_F(AnalyticsTest, NothingIsLoggedWhileCollectionIsOffOrForABadName)
{
    LogCapture capture;
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    FirebaseAnalytics::LogEvent("Dropped");
    EXPECT_FALSE(FirebaseAnalytics::IsCollectionEnabled());

    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    // One name for each way to be refused: empty, a leading digit, a space, the reserved prefix,
    // and 41 characters. The five warnings counted below are these alone, so the event dropped
    // while collection was off gave no warning.
    for (const char* name :
        { "", "1st", "has space", "firebase_reserved", "a1234567890123456789012345678901234567890" })
        FirebaseAnalytics::LogEvent(name);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(capture.Messages(LogLevel::Warning).size(), 5u);
    EXPECT_TRUE(FirebaseAnalytics::IsValidEventName("Match_Clicked2"));
}

TEST_F(AnalyticsTest, ALineCutShortByACrashStaysOnItsOwn)
{
    // The half line has no newline at its end, so a plain append would glue the next event onto it
    // and spoil both.
    home.Write(FirebaseAnalytics::EventLogPath(), R"({"event":"Half)");
    FirebaseAnalytics::LogEvent("Whole");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"event":"Half)");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "Whole");
}

TEST_F(AnalyticsTest, ConsentIsRecordedPerTypeAndFaultsCanBeInjected)
{
    EXPECT_FALSE(FirebaseAnalytics::GetConsent(ConsentType::AdStorage).has_value());
    FirebaseAnalytics::SetConsent({ { ConsentType::AdStorage, ConsentStatus::Denied },
        { ConsentType::AnalyticsStorage, ConsentStatus::Granted } });
    // This call names only AdStorage and must leave AnalyticsStorage as it was. A type never set
    // stays without a value, which is distinct from Denied.
    FirebaseAnalytics::SetConsent({ { ConsentType::AdStorage, ConsentStatus::Granted } });
    EXPECT_EQ(FirebaseAnalytics::GetConsent(ConsentType::AdStorage), ConsentStatus::Granted);
    EXPECT_EQ(FirebaseAnalytics::GetConsent(ConsentType::AnalyticsStorage), ConsentStatus::Granted);
    EXPECT_FALSE(FirebaseAnalytics::GetConsent(ConsentType::AdPersonalization).has_value());

    FirebaseAnalytics::FailNextCall("analytics is down");
    EXPECT_THROW(FirebaseAnalytics::SetAnalyticsCollectionEnabled(false), std::runtime_error);
    // The fault is used up by the call before, so this one succeeds and really turns collection
    // off, which gives the reset below something to undo.
    EXPECT_NO_THROW(FirebaseAnalytics::SetAnalyticsCollectionEnabled(false));

    Platform::Engine::Engine::Reset();
    EXPECT_TRUE(FirebaseAnalytics::IsCollectionEnabled());
    EXPECT_FALSE(FirebaseAnalytics::GetConsent(ConsentType::AdStorage).has_value());
}
