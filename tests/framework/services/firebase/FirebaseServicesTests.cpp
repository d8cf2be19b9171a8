/*
 * Checks the Firebase service's start-up, its failures and the events it writes, using the
 * analytics log file as evidence. The fixture records the service's own report and the static one
 * in a single list, so both their number and their order can be compared. Events go through a
 * static switch that only a successful start-up turns on, which is why most event tests begin with
 * StartAndWait. The last test calls the text cutting function directly and needs no service.
 */
#include "framework/services/firebase/AnalyticsEvents.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "platform/engine/GameObject.h"
#include "platform/firebase/analytics/FirebaseAnalytics.h"
#include "platform/firebase/app/FirebaseApp.h"
#include "platform/firebase/crashlytics/FirebaseCrashlytics.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

using namespace BrimwoodFramework::Services::FirebaseSDK;
using BrimwoodFramework::Services::Common::Domain::ServiceType;
using Platform::Engine::Connection;
using Platform::Engine::Engine;
using Platform::Engine::GameObject;
using Platform::Engine::LogCapture;
using Platform::Firebase::DependencyStatus;
using Platform::Firebase::FirebaseApp;
using Platform::Firebase::Analytics::ConsentStatus;
using Platform::Firebase::Analytics::ConsentType;
using Platform::Firebase::Analytics::FirebaseAnalytics;
using ZentorTests::PumpUntil;

namespace {

// Used as an event value in the test of parameter kinds, to show that an enum is sent by its name.
enum class Colour { Red, DarkGreen };

} // namespace

// A specialisation has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after. The names follow the order of the
// enumerators: DarkGreen has value 1 and is entry 1.
template <>
struct BrimwoodFramework::Utility::EnumNames<Colour> {
    static constexpr std::array<std::string_view, 2> Names { "Red", "DarkGreen" };
};

namespace {

class FirebaseServicesTest : public FrameworkTest {
protected:
    // Connects to both channels before the caller starts the service. Because they write to the
    // same list, a comparison also proves that the instance report comes before the static one.
    FirebaseServices* MakeService()
    {
        auto* service = GameObject::Create("FirebaseServices")->AddComponent<FirebaseServices>();
        service->SetServiceType(ServiceType::Firebase);
        reportConnection = service->OnServiceInitialized().Connect(
            [this](ServiceType, bool success) { reports.push_back(success ? "report:true" : "report:false"); });
        staticConnection = FirebaseServices::OnInitialized().Connect(
            [this](bool success) { reports.push_back(success ? "static:true" : "static:false"); });
        return service;
    }

    // Waits for two entries because each start-up reports on two channels, whether it succeeds or
    // fails. The list must be empty beforehand, or entries from an earlier start would end the
    // wait at once.
    bool StartAndWait(FirebaseServices* service)
    {
        service->Initialize();
        return PumpUntil([&] { return reports.size() >= 2; }, 30.0);
    }

    // Every event line of the analytics log, parsed.
    std::vector<nlohmann::json> Events() const
    {
        // If no event was ever written there may be no file; the stream then fails to open, the
        // loop does not run and the result is an empty list.
        std::ifstream file(FirebaseAnalytics::EventLogPath());
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(file, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    // The parameters of an event as "name=kind:value".
    static std::vector<std::string> Parameters(const nlohmann::json& event)
    {
        std::vector<std::string> out;
        // The event is const, so operator[] cannot add a missing key: "parameters" must be
        // present, if only as an empty array.
        for (auto& parameter : event["parameters"]) {
            // A parameter is an object with its name and one more entry whose key is the kind. A
            // name of "real" with "double" at 2.5 becomes "real=double:2.5".
            for (auto& [kind, value] : parameter.items()) {
                if (kind == "name") continue;
                // dump() would put quotes round a string, so strings are taken as they are and
                // only numbers are dumped.
                out.push_back(parameter["name"].get<std::string>() + "=" + kind + ":" +
                    (value.is_string() ? value.get<std::string>() : value.dump()));
            }
        }
        return out;
    }

    ZentorTests::TempHome home;
    std::vector<std::string> reports;
    Connection reportConnection;
    Connection staticConnection;
};

} // namespace

TEST_F(FirebaseServicesTest, StartUpWaitsAFrameAndASecondThenEnablesAnalyticsAndReportsOnce)
{
    auto* service = MakeService();
    service->Initialize();
    // Stops just short of the one second wait, so that neither the dependency check nor a report
    // may have happened.
    Engine::RunFor(0.9);
    EXPECT_EQ(FirebaseApp::DependencyCheckCount(), 0);
    EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(PumpUntil([&] { return !reports.empty(); }));
    // Time for the static report to follow and for a wrongly repeated one to show up.
    Engine::RunFor(0.5);
    EXPECT_EQ(reports, (std::vector<std::string> { "report:true", "static:true" }));
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_TRUE(FirebaseServices::CanSendEvents());
    for (auto type : { ConsentType::AdStorage, ConsentType::AnalyticsStorage, ConsentType::AdUserData,
             ConsentType::AdPersonalization })
        EXPECT_EQ(FirebaseAnalytics::GetConsent(type), ConsentStatus::Granted);
    EXPECT_TRUE(FirebaseAnalytics::IsCollectionEnabled());
    EXPECT_TRUE(Platform::Firebase::Crashlytics::FirebaseCrashlytics::ReportUncaughtExceptionsAsFatal());

    // Already initialised: no second start-up, no second report.
    service->Initialize();
    // Longer than the start-up delay, so a second start-up would have reached its dependency check
    // by now and raised the count to 2.
    Engine::RunFor(2.0);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(FirebaseApp::DependencyCheckCount(), 1);
}

TEST_F(FirebaseServicesTest, EveryWayOfFailingReportsFailureExactlyOnce)
{
    // The script sets up one failure, and expectedError is the exact text that must be logged once
    // for it.
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* expectedError;
    };
    const Case cases[] = {
        { "unavailable", [] { FirebaseApp::ScriptDependencyStatus(DependencyStatus::UnavailableUpdateRequired); },
            "Could not resolve all Firebase dependencies: UnavailableUpdateRequired" },
        { "check throws", [] { FirebaseApp::ScriptDependencyFailure("play services crashed"); },
            "Exception during Firebase initialization: play services crashed" },
        // Past the dependency check, where an SDK call throws before the report.
        { "sdk throws", [] { FirebaseAnalytics::FailNextCall("analytics refused the consent"); },
            "Exception during Firebase initialization: analytics refused the consent" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        reports.clear();
        // Runs after the reset and before the service exists, so that the failure meets the
        // start-up of this pass.
        c.script();
        LogCapture capture;
        auto* service = MakeService();
        ASSERT_TRUE(StartAndWait(service));
        // An exception could lead to a second report from the error handling; the extra second
        // gives it time to appear.
        Engine::RunFor(1.0);
        EXPECT_EQ(reports, (std::vector<std::string> { "report:false", "static:false" }));
        EXPECT_EQ(capture.Count(c.expectedError), 1);
        EXPECT_FALSE(service->IsInitialized());
        EXPECT_FALSE(FirebaseServices::CanSendEvents());

        // A failed start-up leaves the switch off, so even a well-formed event writes nothing.
        FirebaseServices::SendEvent("RateGiven", { { "Stars", "5" } });
        EXPECT_TRUE(Events().empty());
    }
}

TEST_F(FirebaseServicesTest, AListenerThatThrowsAtTheReportCausesNoSecondReport)
{
    auto* service = MakeService();
    // Connected after the fixture's own listener, which has therefore recorded its report by the
    // time this one throws.
    Connection throwing =
        service->OnServiceInitialized().Connect([](ServiceType, bool) { throw std::runtime_error("listener bug"); });
    LogCapture capture;
    ASSERT_TRUE(StartAndWait(service));
    Engine::RunFor(1.0);
    EXPECT_EQ(reports, (std::vector<std::string> { "report:true", "static:true" }));
    // The exception is logged with the wording of a failed start-up, yet the result stands: the
    // static report is still true and events can be sent.
    EXPECT_EQ(capture.Count("Exception during Firebase initialization: listener bug"), 1);
    EXPECT_TRUE(FirebaseServices::CanSendEvents());
}

TEST_F(FirebaseServicesTest, AServiceDestroyedDuringItsStartUpNeverReports)
{
    auto* service = MakeService();
    service->Initialize();
    // Half a second falls inside the start-up delay, so the service is destroyed while its
    // start-up is pending. The three seconds after that would be enough for it to finish.
    Engine::RunFor(0.5);
    Platform::Engine::Object::Destroy(service->gameObject());
    Engine::RunFor(3.0);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(FirebaseApp::DependencyCheckCount(), 0);
}

TEST_F(FirebaseServicesTest, EventsAreDroppedUntilTheStartUpSucceeded)
{
    // Sent before a service exists: the call is static and must simply drop the event, not keep it
    // for later.
    FirebaseServices::SendEvent("MatchClicked", { { "MatchId", "m1" } });
    auto* service = MakeService();
    ASSERT_TRUE(StartAndWait(service));
    // Names that are blank or empty are dropped even with the switch on. The empty log below
    // covers these two and the early event together.
    FirebaseServices::SendEvent("   ");
    FirebaseServices::SendEvent("");
    EXPECT_TRUE(Events().empty());

    Engine::Reset(); // a new run: the switch is off again
    FirebaseServices::SendEvent("MatchClicked", { { "MatchId", "m1" } });
    EXPECT_TRUE(Events().empty());
}

TEST_F(FirebaseServicesTest, ValuesBecomeParametersOfTheirKindInMapOrder)
{
    ASSERT_TRUE(StartAndWait(MakeService()));
    // A null character pointer is a different case from the nullptr literal in the list, and both
    // must be sent as the text "null".
    const char* nullText = nullptr;
    // Only int, 64-bit integers and double keep a numeric kind; float, short, bool, enum and null
    // are sent as text. 1 << 40 is 1099511627776, which a 32-bit integer could not hold.
    FirebaseServices::SendEvent("Kinds",
        { { "int", 3 }, { "real", 2.5 }, { "bool", true }, { "null", nullptr }, { "long", std::int64_t(1) << 40 },
            { "single", 2.5f }, { "enum", Colour::DarkGreen }, { "text", "hello" }, { "nulltext", nullText },
            { "short", std::int16_t(7) }, { "other", EventValue::OtherText(std::nullopt) } });
    FirebaseServices::SendEvent("NoParameters");

    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "Kinds");
    // The parameters keep the order written above, which is not alphabetical, so a sorted map
    // would fail here.
    EXPECT_EQ(Parameters(events[0]),
        (std::vector<std::string> { "int=int:3", "real=double:2.5", "bool=string:True", "null=string:null",
            "long=int:1099511627776", "single=string:2.5", "enum=string:DarkGreen", "text=string:hello",
            "nulltext=string:null", "short=string:7", "other=string:null" }));
    EXPECT_TRUE(events[1]["parameters"].empty());
}

TEST_F(FirebaseServicesTest, TheClientsEventsLandInTheEventLogAsTheTableSendsThem)
{
    ASSERT_TRUE(StartAndWait(MakeService()));
    std::string longName(150, 'T');
    // "Teams" of 99 ASCII characters, then a character of two UTF-16 units at the cut: it is left out whole.
    std::string teamOne(46, 'a');
    // 46 letters, the three characters of " - " and 50 letters make 99 units. The emoji needs two
    // and would end at 101, past the limit of 100, and the text after it must not fill the free
    // unit.
    std::string teamTwo = std::string(50, 'b') + "\xF0\x9F\x98\x80" + "tail";

    FirebaseServices::SendEvent(AnalyticsEvents::TicketClicked("t1", longName));
    FirebaseServices::SendEvent(AnalyticsEvents::MatchClicked("m1", "Football", "Premier League", teamOne, teamTwo));
    FirebaseServices::SendEvent(AnalyticsEvents::SportDisplayClicked(std::nullopt, true));
    FirebaseServices::SendEvent(AnalyticsEvents::SportDisplayClicked("Tennis", false));
    FirebaseServices::SendEvent(AnalyticsEvents::RateGiven(2));
    FirebaseServices::SendEvent(AnalyticsEvents::DeepLinkingFilter("2025-05-01", true, "PushNotifications"));
    FirebaseServices::SendEvent(AnalyticsEvents::AdPlacement(AnalyticsEvents::Names::RewardedNotLoaded, "Ticket"));
    FirebaseServices::SendEvent(AnalyticsEvents::NotificationPermission(false));

    auto events = Events();
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(Parameters(events[0]),
        (std::vector<std::string> { "TicketId=string:t1", "TicketName=string:" + std::string(100, 'T') }));
    EXPECT_EQ(events[1]["event"], "MatchClicked");
    EXPECT_EQ(Parameters(events[1]),
        (std::vector<std::string> { "MatchId=string:m1", "SportType=string:Football",
            "Competition=string:Premier League", "Teams=string:" + teamOne + " - " + std::string(50, 'b') }));
    // Without a sport the SportType parameter is left out altogether, not sent as "null".
    EXPECT_EQ(Parameters(events[2]), (std::vector<std::string> { "VIPPredictions=string:True" }));
    EXPECT_EQ(
        Parameters(events[3]), (std::vector<std::string> { "SportType=string:Tennis", "VIPPredictions=string:False" }));
    // The count was passed as a number but is sent as text, unlike a plain int handed to
    // SendEvent.
    EXPECT_EQ(Parameters(events[4]), (std::vector<std::string> { "Stars=string:2" }));
    EXPECT_EQ(Parameters(events[5]),
        (std::vector<std::string> {
            "Date=string:2025-05-01", "VipOnly=string:True", "DeepLinkingSource=string:PushNotifications" }));
    // The name given to AdPlacement becomes the name of the event itself.
    EXPECT_EQ(events[6]["event"], "RewardedNotLoaded");
    EXPECT_EQ(Parameters(events[7]), (std::vector<std::string> { "CanReceiveNotifications=string:False" }));
}

TEST(AnalyticsEventsTest, FreeTextIsCutInUtf16UnitsWithoutSplittingACharacter)
{
    using AnalyticsEvents::CutFreeText;
    // The limit is inclusive: 100 units stay whole and the 101st is cut.
    EXPECT_EQ(CutFreeText(std::string(100, 'x')), std::string(100, 'x'));
    EXPECT_EQ(CutFreeText(std::string(101, 'x')), std::string(100, 'x'));
    // "é" is one unit in two bytes: 100 of them fit.
    std::string accents;
    for (int i = 0; i < 120; ++i) accents += "\xC3\xA9";
    // 120 accents are 240 bytes and are cut to 200 bytes, which is 100 units; a limit counted in
    // bytes would keep only 50 of them.
    EXPECT_EQ(CutFreeText(accents), accents.substr(0, 200));
    // An emoji is two units: at 99 units used it no longer fits, at 98 it does.
    std::string emoji = "\xF0\x9F\x98\x80";
    EXPECT_EQ(CutFreeText(std::string(99, 'x') + emoji), std::string(99, 'x'));
    // 98 letters and the emoji fill the 100 units exactly, so the "y" is what goes.
    EXPECT_EQ(CutFreeText(std::string(98, 'x') + emoji + "y"), std::string(98, 'x') + emoji);
    EXPECT_EQ(CutFreeText(""), "");
}
