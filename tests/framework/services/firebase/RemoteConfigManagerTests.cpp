/*
 * Checks that the remote configuration service fetches, activates and announces values, both at
 * start-up and when they change later. The tests play the server by writing a JSON file: before
 * the start it supplies the first values, and while the service runs it triggers an update. The
 * fixture counts the static "fetched" notifications apart from the start-up reports, since a start
 * can report failure without notifying, and an update notifies without reporting.
 */
#include "framework/services/firebase/RemoteConfigManager.h"
#include "framework/services/updates/domain/AppUpdaterRemoteConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/firebase/remoteconfig/FirebaseRemoteConfig.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <stdexcept>

using namespace BrimwoodFramework::Services::FirebaseSDK;
using BrimwoodFramework::Services::AutomaticUpdates::Domain::AppUpdaterRemoteConfig;
using BrimwoodFramework::Services::Common::Domain::ServiceType;
using Platform::Engine::Connection;
using Platform::Engine::Engine;
using Platform::Engine::GameObject;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Firebase::RemoteConfig::FirebaseRemoteConfig;
using ZentorTests::PumpUntil;

namespace {

class RemoteConfigManagerTest : public FrameworkTest {
protected:
    // Connects to the report and to the static notification before the start, so that the counts
    // include the first one.
    RemoteConfigManager* MakeService()
    {
        auto* service = GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        service->SetServiceType(ServiceType::RemoteConfig);
        reportConnection =
            service->OnServiceInitialized().Connect([this](ServiceType, bool success) { reports.push_back(success); });
        fetchedConnection = RemoteConfigManager::OnRemoteConfigFetched().Connect([this] { ++fetched; });
        return service;
    }
    // True means that a report came, not that the start succeeded: a failed start returns true as
    // well, so callers compare the contents of reports.
    bool StartAndWait(RemoteConfigManager* service)
    {
        service->Initialize();
        return PumpUntil([&] { return !reports.empty(); }, 30.0);
    }
    void WriteConfig(const std::string& json) const { home.Write(FirebaseRemoteConfig::ConfigFilePath(), json); }

    ZentorTests::TempHome home;
    std::vector<bool> reports;
    int fetched { 0 };
    Connection reportConnection;
    Connection fetchedConnection;
};

} // namespace

TEST_F(RemoteConfigManagerTest, StartUpActivatesTheValuesNotifiesOnceAndReports)
{
    // The keys "versions" and "platformname" differ in case from the members they fill, and
    // "Extra" has no member: reading ignores both differences.
    WriteConfig(
        R"({"AppUpdaterRemoteConfig": {"versions": [{"platformname": "GooglePlay", "CriticalVersion": "1.4.0", "Extra": 1}]}, "Welcome": "Hi"})");
    auto* service = MakeService();
    EXPECT_EQ(service->GetStringValue("Welcome"), ""); // before the start-up reached Remote Config

    LogCapture capture;
    ASSERT_TRUE(StartAndWait(service));
    EXPECT_EQ(reports, std::vector<bool> { true });
    EXPECT_EQ(fetched, 1);
    EXPECT_TRUE(capture.Contains("Remote Config updated and activated."));
    EXPECT_EQ(service->GetStringValue("Welcome"), "Hi");

    auto config = service->GetValueFromJson<AppUpdaterRemoteConfig>("AppUpdaterRemoteConfig");
    // Two levels can be empty, the parsed object and the list inside it, and both are checked
    // before the list is used.
    ASSERT_TRUE(config && config->Versions);
    ASSERT_EQ(config->Versions->size(), 1u);
    EXPECT_EQ((*config->Versions)[0].PlatformName, "GooglePlay");
    EXPECT_EQ((*config->Versions)[0].CriticalVersion, "1.4.0");
}

TEST_F(RemoteConfigManagerTest, NothingNewStillNotifiesOnceAndMissingKeysReadAsEmpty)
{
    LogCapture capture;
    // No file has been written, so the start finds nothing to activate. It must still notify,
    // because listeners wait for that signal before they read.
    auto* service = MakeService();
    ASSERT_TRUE(StartAndWait(service));
    EXPECT_TRUE(capture.Contains("No new config values to fetch or activate."));
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(service->GetStringValue("AppUpdaterRemoteConfig"), "");
    // A missing key gives nothing and logs nothing; an error is kept for text that is present but
    // cannot be read, as the next test shows.
    EXPECT_FALSE(service->GetValueFromJson<AppUpdaterRemoteConfig>("AppUpdaterRemoteConfig").has_value());
    EXPECT_TRUE(capture.Messages(LogLevel::Error).empty());
}

TEST_F(RemoteConfigManagerTest, JsonOfTheWrongShapeIsLoggedWithItsKeyAndReadsAsNothing)
{
    // Two ways to fail: valid JSON with a number where a list belongs, and a string value that is
    // not JSON at all.
    WriteConfig(R"({"AppUpdaterRemoteConfig": {"Versions": 5}, "Broken": "{not json"})");
    auto* service = MakeService();
    ASSERT_TRUE(StartAndWait(service));
    // Begins after the start-up, so the two errors counted at the end come from the two reads.
    LogCapture capture;
    EXPECT_FALSE(service->GetValueFromJson<AppUpdaterRemoteConfig>("AppUpdaterRemoteConfig").has_value());
    EXPECT_TRUE(
        capture.Contains("Failed to parse JSON for key 'AppUpdaterRemoteConfig': Error converting value 5 to type "
                         "'List<AppVersion>'. Path 'Versions'."));
    EXPECT_FALSE(service->GetValueFromJson<AppUpdaterRemoteConfig>("Broken").has_value());
    EXPECT_EQ(capture.Messages(LogLevel::Error).size(), 2u);
}

TEST_F(RemoteConfigManagerTest, AStartUpFailureReportsFailureWithoutNotifying)
{
    WriteConfig("{ this is not json");
    LogCapture capture;
    // The wait succeeds although the start-up fails, because the failure is itself reported.
    ASSERT_TRUE(StartAndWait(MakeService()));
    EXPECT_EQ(reports, std::vector<bool> { false });
    EXPECT_EQ(fetched, 0);
    auto errors = capture.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the beginning is compared, as the rest of the message comes from the error underneath.
    EXPECT_EQ(errors[0].rfind("Remote Config init failed: ", 0), 0u) << errors[0];
}

TEST_F(RemoteConfigManagerTest, AThrowingListenerIsLoggedAndNeitherFailsTheStartUpNorSkipsTheRealtimeListener)
{
    WriteConfig(R"({"Welcome": "Hi"})");
    int after = 0;
    // Connected before the fixture's listener and the one below, so it throws first and both of
    // them must still be called after it.
    Connection throwing =
        RemoteConfigManager::OnRemoteConfigFetched().Connect([] { throw std::runtime_error("feature bug"); });
    auto* service = MakeService();
    Connection later = RemoteConfigManager::OnRemoteConfigFetched().Connect([&] { ++after; });

    LogCapture capture;
    ASSERT_TRUE(StartAndWait(service));
    EXPECT_EQ(reports, std::vector<bool> { true });
    EXPECT_EQ(capture.Count("Remote Config listener failed: feature bug"), 1);
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(after, 1);

    // The real-time listener is in place: a change reaches everyone again.
    WriteConfig(R"({"Welcome": "Hello again"})");
    // Waiting for a second call proves that the service went on to listen for changes after the
    // exception at start-up.
    ASSERT_TRUE(PumpUntil([&] { return after == 2; }));
    // The listener that threw stays connected: it is called for the update too, and its exception
    // is logged once more.
    EXPECT_EQ(capture.Count("Remote Config listener failed: feature bug"), 2);
}

TEST_F(RemoteConfigManagerTest, ChangesWhileRunningAreActivatedAndReadAgain)
{
    WriteConfig(R"({"Welcome": "Hi"})");
    auto* service = MakeService();
    ASSERT_TRUE(StartAndWait(service));
    std::vector<std::string> seen;
    // Connected after the start-up, so only updates are recorded. It reads the value inside the
    // notification and would see "Hi" if the event were raised before the activation.
    Connection reader = RemoteConfigManager::OnRemoteConfigFetched().Connect(
        [&] { seen.push_back(service->GetStringValue("Welcome")); });

    LogCapture capture;
    WriteConfig(R"({"Welcome": "Hello again"})");
    ASSERT_TRUE(PumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, std::vector<std::string> { "Hello again" });
    // The whole list of messages is compared, so this also shows that one write causes a single
    // update.
    EXPECT_EQ(capture.Messages(LogLevel::Info),
        (std::vector<std::string> {
            "Remote Config updated. Activating new values...", "Remote Config values activated after update." }));

    // A file that cannot be read is an update error: nothing is activated or raised.
    WriteConfig("{ broken");
    ASSERT_TRUE(PumpUntil([&] { return capture.Contains("Remote Config update error: ConfigUpdateNotFetched"); }));

    // An activation that fails is logged and raises nothing.
    FirebaseRemoteConfig::DefaultInstance().FailNextActivation("backend busy");
    // The failure is armed before this write, so it hits the activation that the new file causes.
    WriteConfig(R"({"Welcome": "Third"})");
    ASSERT_TRUE(PumpUntil([&] { return capture.Contains("Failed to activate updated Remote Config values."); }));
    // Gives a late notification time to arrive before the count is compared.
    Engine::RunFor(0.5);
    EXPECT_EQ(seen.size(), 1u);
    // "Third" was fetched but not activated, so reads still give the last value that was.
    EXPECT_EQ(service->GetStringValue("Welcome"), "Hello again");
}

TEST_F(RemoteConfigManagerTest, ADestroyedServiceHearsNoMoreUpdates)
{
    WriteConfig(R"({"Welcome": "Hi"})");
    auto* service = MakeService();
    ASSERT_TRUE(StartAndWait(service));
    Platform::Engine::Object::Destroy(service->gameObject());
    // One step lets the destruction take effect before the file changes; otherwise the service
    // might still be listening.
    Engine::Step(1.0 / 60);

    LogCapture capture;
    WriteConfig(R"({"Welcome": "Hello again"})");
    Engine::RunFor(1.5);
    // The condition is never true, so the pump runs to its limit and leaves the file change ample
    // time to be noticed.
    ZentorTests::PumpUntil([] { return false; }, 1.5);
    EXPECT_FALSE(capture.Contains("Remote Config updated. Activating new values..."));
    // The event is static and the fixture is still connected to it, so an update would be counted
    // here; the one notification is that of the start-up.
    EXPECT_EQ(fetched, 1);
}
