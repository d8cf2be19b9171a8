// The start scene with the real Firebase, remote-configuration and app-update services: they come up in
// the order their prerequisites give, and keep working together once the app runs.

#include "framework/services/common/ServicesInitializer.h"
#include "framework/services/firebase/AnalyticsEvents.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "framework/services/firebase/RemoteConfigManager.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "framework/services/updates/AppUpdaterManager.h"
#include "framework/utility/MessagesUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/firebase/analytics/FirebaseAnalytics.h"
#include "platform/firebase/remoteconfig/FirebaseRemoteConfig.h"
#include "platform/native/AppUpdater.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

using namespace BrimwoodFramework::Services;
using Common::ServicesInitializer;
using Common::Domain::ServiceType;
using Platform::Engine::Application;
using Platform::Engine::Engine;
using Platform::Engine::GameObject;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using ZentorTests::PumpUntil;

namespace {

class FirebaseStartSceneTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Application::SetVersion("1.3.0");
        // Both files are written before a scene exists, so the services find them when they start.
        // The AppStore entry has a lower critical version, 1.0.0; taking it by mistake would give
        // no forced update, so the test also shows that the entry of the right platform is picked.
        home.Write(Platform::Firebase::RemoteConfig::FirebaseRemoteConfig::ConfigFilePath(),
            R"({"AppUpdaterRemoteConfig": {"Versions": [{"PlatformName": "GooglePlay", "CriticalVersion": "1.4.0"},
                                                        {"PlatformName": "AppStore", "CriticalVersion": "1.0.0"}]}})");
        home.Write(Platform::Native::AppUpdater::StoreSettingsPath(), R"({"storeVersion": "1.5.0"})");
    }
    void TearDown() override
    {
        // The version is set through a static call and would otherwise stay at 1.3.0 for the tests
        // that follow.
        Application::SetVersion("1.0.0");
        FrameworkTest::TearDown();
    }

    // The start scene as the client builds it, with these three services and the initializer.
    void BuildScene()
    {
        Platform::Engine::SceneManager::LoadScene("Start", [this](Platform::Engine::Scene&) {
            GameObject::Create("DynamicFPSManager")->AddComponent<Settings::DynamicFPSManager>();
            GameObject* services = GameObject::Create("Services");
            GameObject::Create("FirebaseServices", services)
                ->AddComponent<FirebaseSDK::FirebaseServices>()
                ->SetServiceType(ServiceType::Firebase);
            GameObject::Create("RemoteConfigManager", services)
                ->AddComponent<FirebaseSDK::RemoteConfigManager>()
                ->SetServiceType(ServiceType::RemoteConfig);
            // The pointer is kept so that a test can ask for the force-update flag later. The
            // scene's object owns the component, so it is valid only while that object lives.
            updater =
                GameObject::Create("AppUpdaterManager", services)->AddComponent<AutomaticUpdates::AppUpdaterManager>();
            updater->SetServiceType(ServiceType::AppUpdater);

            auto* initializer = GameObject::Create("ServicesInitializer")->AddComponent<ServicesInitializer>();
            // Listed out of order on purpose: the prerequisites decide.
            initializer->pendingServices = {
                { ServiceType::AppUpdater, { ServiceType::RemoteConfig } },
                { ServiceType::RemoteConfig, { ServiceType::Firebase } },
                { ServiceType::Firebase, {} },
            };
            // AppUpdater is pending but not mandatory; the tests wait for the event that covers
            // all services, so they wait for it as well.
            initializer->mandatoryServices = { ServiceType::Firebase, ServiceType::RemoteConfig };
            // The handler writes to the fixture through this, and the connection is stored as a
            // member beside the flag it sets.
            allConnection = initializer->onAllServicesInitialised.Connect([this] { allReported = true; });
        });
    }

    static std::string Initialised(const char* name)
    {
        return BrimwoodFramework::Utility::Messages::MessagesUtils::SetColor(name) + " initialised.";
    }

    // The position of each message in the captured log (-1 when absent).
    static std::vector<long> Positions(const LogCapture& capture, const std::vector<std::string>& messages)
    {
        auto entries = capture.Entries();
        std::vector<long> positions;
        for (const auto& message : messages) {
            // The first entry with exactly this text counts, so a message logged twice is placed
            // at its earliest position.
            auto it =
                std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.Message == message; });
            positions.push_back(it == entries.end() ? -1 : long(it - entries.begin()));
        }
        return positions;
    }

    ZentorTests::TempHome home;
    AutomaticUpdates::AppUpdaterManager* updater { nullptr };
    bool allReported { false };
    Platform::Engine::Connection allConnection;
};

} // namespace

TEST_F(FirebaseStartSceneTest, FirebaseThenRemoteConfigThenAppUpdaterComeUpWithTheirLogs)
{
    // Capturing starts before the scene is built, so the start-up messages cannot be missed.
    LogCapture capture;
    BuildScene();
    Engine::RunFor(0.5);
    EXPECT_FALSE(capture.Contains(Initialised("Firebase"))); // Firebase waits a frame and a second first

    // The wait is for a condition rather than a fixed time, since the services finish on their own
    // schedule. ASSERT ends the test here if they do not, as the checks below would then only add
    // noise.
    ASSERT_TRUE(PumpUntil([&] { return allReported; }));
    // A little more time lets messages that follow the last report, such as the one about the new
    // update, reach the log.
    Engine::RunFor(0.1);

    // The update settings are read and the forced-update decision is logged before RemoteConfig
    // counts as initialised. AppUpdater, which waits for RemoteConfig, therefore starts with the
    // decision already made.
    const std::vector<std::string> expected {
        Initialised("Firebase"),
        "Remote Config updated and activated.",
        "Update Remote Config updated!",
        "Force update required? True (Local=1.3.0, Remote=1.4.0)",
        Initialised("RemoteConfig"),
        Initialised("AppUpdater"),
        "A new update is available!",
    };
    auto positions = Positions(capture, expected);
    // Each message must be present and come after the one before it. The presence check is needed
    // on its own, because a missing message has position -1 and would pass as earlier than its
    // successor.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GE(positions[i], 0) << expected[i];
        if (i > 0) EXPECT_LT(positions[i - 1], positions[i]) << expected[i - 1] << " before " << expected[i];
    }
    EXPECT_TRUE(capture.Messages(LogLevel::Error).empty());

    // ASSERT guards the index on the next line, which would be out of bounds without a prompt.
    ASSERT_EQ(Platform::Native::AppUpdater::Prompts().size(), 1u);
    EXPECT_TRUE(Platform::Native::AppUpdater::Prompts()[0].IsForced);
    // The initializer removed itself.
    for (auto* scene : Platform::Engine::SceneManager::LoadedScenes())
        for (auto& root : scene->roots()) EXPECT_NE(root->name(), "ServicesInitializer");
}

TEST_F(FirebaseStartSceneTest, OnceRunningEventsAreLoggedAndRemoteChangesAreReadAgain)
{
    BuildScene();
    ASSERT_TRUE(PumpUntil([&] { return allReported; }));

    // The name is 140 characters long on purpose: the logged parameter is expected to keep only
    // the first 100.
    FirebaseSDK::FirebaseServices::SendEvent(FirebaseSDK::AnalyticsEvents::TicketClicked("t-1", std::string(140, 'n')));
    FirebaseSDK::FirebaseServices::SendEvent(
        FirebaseSDK::AnalyticsEvents::MatchClicked("m-1", "Tennis", "ATP", "Alpha", "Beta"));
    std::ifstream file(Platform::Firebase::Analytics::FirebaseAnalytics::EventLogPath());
    std::vector<nlohmann::json> events;
    // The event log holds one JSON object per line, in the order the events were sent, so
    // events[0] is the ticket click and events[1] the match click.
    for (std::string line; std::getline(file, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(
        events[0]["parameters"][1], (nlohmann::json { { "name", "TicketName" }, { "string", std::string(100, 'n') } }));
    // The two team names are sent as one parameter, joined by a dash.
    EXPECT_EQ(events[1]["parameters"][3], (nlohmann::json { { "name", "Teams" }, { "string", "Alpha - Beta" } }));

    // The editors lower the critical version while the app runs.
    LogCapture capture;
    // Only the file changes and no service is called from here, so the running services have to
    // notice it themselves. With the critical version at 1.2.0, the installed 1.3.0 is no longer
    // below it and the force flag must clear.
    home.Write(Platform::Firebase::RemoteConfig::FirebaseRemoteConfig::ConfigFilePath(),
        R"({"AppUpdaterRemoteConfig": {"Versions": [{"PlatformName": "GooglePlay", "CriticalVersion": "1.2.0"}]}})");
    ASSERT_TRUE(PumpUntil([&] { return !updater->IsForceUpdate(); }));
    EXPECT_TRUE(capture.Contains("Remote Config updated. Activating new values..."));
    EXPECT_TRUE(capture.Contains("Remote Config values activated after update."));
    EXPECT_TRUE(capture.Contains("Force update required? False (Local=1.3.0, Remote=1.2.0)"));
    // The value comes back as compact JSON with its keys in alphabetical order, not in the order
    // and spacing of the file. Comparing it with the text written above would fail.
    EXPECT_EQ(FirebaseSDK::RemoteConfigManager::Instance()->GetStringValue("AppUpdaterRemoteConfig"),
        R"({"Versions":[{"CriticalVersion":"1.2.0","PlatformName":"GooglePlay"}]})");
    // The flag changed, but no second prompt is shown.
    EXPECT_EQ(Platform::Native::AppUpdater::Prompts().size(), 1u);
}
