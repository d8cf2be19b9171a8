#include "framework/release_platform/PlatformDataSo.h"
#include "framework/services/firebase/RemoteConfigManager.h"
#include "framework/services/updates/AppUpdaterManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/firebase/remoteconfig/FirebaseRemoteConfig.h"
#include "platform/native/AppUpdater.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <filesystem>

using namespace BrimwoodFramework::Services::AutomaticUpdates;
using BrimwoodFramework::ReleasePlatform::DataSo::PlatformDataSo;
using StorePlatform = BrimwoodFramework::ReleasePlatform::Domain::Platform;
using BrimwoodFramework::Services::Common::Domain::ServiceType;
using BrimwoodFramework::Services::FirebaseSDK::RemoteConfigManager;
using ::Platform::Engine::Application;
using ::Platform::Engine::Connection;
using ::Platform::Engine::Engine;
using ::Platform::Engine::GameObject;
using ::Platform::Engine::LogCapture;
using ::Platform::Engine::LogLevel;
using ::Platform::Firebase::RemoteConfig::FirebaseRemoteConfig;
using ::Platform::Native::AppUpdater;
using ZentorTests::PumpUntil;

TEST(ShouldForceUpdateTest, VersionsCompareNumberByNumber)
{
    ::Platform::Engine::Log::SetConsoleEnabled(false);
    struct Case {
        const char* local;
        const char* critical;
        bool forced;
        bool parseWarning;
    };
    const Case cases[] = {
        { "1.3.0", "1.4.0", true, false },
        { "1.4.0", "1.4.0", false, false },
        { "1.10.0", "1.9.0", false, false },
        { "1.4", "1.4.0", true, false },
        { "1.4.0", "1.4", false, false },
        { "2.0", "1.99.99.99", false, false },
        { "1.2.3.4", "1.2.3.5", true, false },
        // Not versions: a warning, then the leading numbers decide (1.10 is newer than 1.4, whatever the text).
        { "1.10.0", "1.4.0-beta", false, true },
        { "1.3.0", "1.4.0-beta", true, true },
        { "1.4.0-beta", "1.4.0", true, true },
        { "1.4.0", "1.4.0-beta", false, true },
        { "1.4.0-beta", "1.4.0-rc", true, true },
        { "1", "2", true, true },
        { "1.0.0", "", false, true },
        { "1.0.0", "latest", false, true },
        { "1.2.3.4.5", "1.2.3.4.6", true, true },
    };
    for (const auto& c : cases) {
        LogCapture capture;
        EXPECT_EQ(AppUpdaterManager::ShouldForceUpdate(c.local, c.critical), c.forced)
            << c.local << " vs " << c.critical;
        auto warnings = capture.Messages(LogLevel::Warning);
        EXPECT_EQ(warnings.size(), c.parseWarning ? 1u : 0u) << c.local << " vs " << c.critical;
        if (c.parseWarning && !warnings.empty()) {
            EXPECT_EQ(warnings[0].rfind("Version parse failed: ", 0), 0u);
            EXPECT_NE(warnings[0].find(", falling back to string compare"), std::string::npos);
        }
    }
}

namespace {

class AppUpdaterManagerTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Application::SetVersion("1.3.0");
    }
    void TearDown() override
    {
        Application::SetVersion("1.0.0");
        FrameworkTest::TearDown();
    }

    // Remote configuration up and running with `json` in the cloud file.
    RemoteConfigManager* StartRemoteConfig(const std::string& json)
    {
        home.Write(FirebaseRemoteConfig::ConfigFilePath(), json);
        auto* remote = GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        bool done = false;
        Connection report = remote->OnServiceInitialized().Connect([&](ServiceType, bool) { done = true; });
        remote->Initialize();
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        return remote;
    }

    AppUpdaterManager* MakeUpdater(StorePlatform platform = StorePlatform::GooglePlay)
    {
        platformData.currentPlatform = platform;
        auto* updater = GameObject::Create("AppUpdaterManager")->AddComponent<AppUpdaterManager>();
        updater->SetServiceType(ServiceType::AppUpdater);
        updater->platformData = &platformData;
        reportConnection =
            updater->OnServiceInitialized().Connect([this](ServiceType, bool success) { reports.push_back(success); });
        return updater;
    }

    static std::string Config(const char* platform, const char* critical)
    {
        return std::string(R"({"AppUpdaterRemoteConfig": {"Versions": [{"PlatformName": ")") + platform +
            R"(", "CriticalVersion": ")" + critical + R"("}]}})";
    }

    void StartAndWait(AppUpdaterManager* updater)
    {
        updater->Initialize();
        ASSERT_TRUE(PumpUntil([&] { return !reports.empty(); }, 5.0));
    }

    ZentorTests::TempHome home;
    PlatformDataSo platformData;
    std::vector<bool> reports;
    Connection reportConnection;
};

} // namespace

TEST_F(AppUpdaterManagerTest, ForcedAndOptionalPromptsFollowTheCriticalVersionOfThePlatform)
{
    struct Case {
        const char* installed;
        const char* platformName;
        const char* critical;
        const char* store;
        bool prompt;
        bool forced;
    };
    const Case cases[] = {
        { "1.3.0", "GooglePlay", "1.4.0", "1.5.0", true, true },
        { "1.4.0", "GooglePlay", "1.4.0", "1.5.0", true, false },
        { "1.10.0", "googleplay", "1.9.0", "1.11.0", true, false }, { "1.4", "GOOGLEPLAY", "1.4.0", "1.5", true, true },
        { "1.10.0", "GooglePlay", "1.4.0-beta", "1.11.0", true, false },
        { "1.3.0", "AppStore", "9.9.9", "1.5.0", true, false }, // no entry for this platform
        { "1.3.0", "GooglePlay", "1.4.0", "1.3.0", false, false }, // nothing newer in the store
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " / " + c.critical + " / store " + c.store);
        Engine::Reset();
        reports.clear();
        std::filesystem::remove(FirebaseRemoteConfig::ActivatedFilePath());
        Application::SetVersion(c.installed);
        home.Write(AppUpdater::StoreSettingsPath(), std::string(R"({"storeVersion": ")") + c.store + "\"}");
        auto* updater = MakeUpdater();
        StartRemoteConfig(Config(c.platformName, c.critical));
        StartAndWait(updater);
        Engine::Step(1.0 / 60);

        EXPECT_EQ(reports, std::vector<bool> { true });
        ASSERT_EQ(AppUpdater::Prompts().size(), c.prompt ? 1u : 0u);
        if (c.prompt) {
            const auto& prompt = AppUpdater::Prompts()[0];
            EXPECT_EQ(prompt.IsForced, c.forced);
            EXPECT_EQ(prompt.Title, "Update available");
            EXPECT_EQ(prompt.Message, "A new version of this app is available.");
            EXPECT_TRUE(prompt.AllowInstallIfDownloaded);
        }
    }
}

TEST_F(AppUpdaterManagerTest, EachNotificationRecomputesTheFlagWithTheLogsOfTheDecision)
{
    auto* updater = MakeUpdater();
    LogCapture capture;
    StartRemoteConfig(Config("googleplay", "1.4.0"));
    EXPECT_TRUE(updater->IsForceUpdate());
    EXPECT_EQ(capture.Messages(LogLevel::Info),
        (std::vector<std::string> { "Remote Config updated and activated.", "Update Remote Config updated!",
            "Force update required? True (Local=1.3.0, Remote=1.4.0)" }));

    // Another platform only: a warning, and the flag stays.
    capture.Clear();
    home.Write(FirebaseRemoteConfig::ConfigFilePath(), Config("AppStore", "1.0.0"));
    ASSERT_TRUE(PumpUntil([&] { return capture.Contains("No remote config version for platform GooglePlay"); }));
    EXPECT_TRUE(updater->IsForceUpdate());
    ASSERT_TRUE(updater->Config().has_value());
    EXPECT_EQ((*updater->Config()->Versions)[0].PlatformName, "AppStore");

    // No list at all: nothing changes, nothing is logged by the updater.
    capture.Clear();
    home.Write(FirebaseRemoteConfig::ConfigFilePath(), R"({"AppUpdaterRemoteConfig": {"Versions": null}})");
    ASSERT_TRUE(PumpUntil([&] { return capture.Contains("Remote Config values activated after update."); }));
    EXPECT_FALSE(capture.Contains("Update Remote Config updated!"));
    EXPECT_EQ((*updater->Config()->Versions)[0].PlatformName, "AppStore");
}

TEST_F(AppUpdaterManagerTest, AStoreErrorIsLoggedAndReportedAsFailure)
{
    home.Write(
        AppUpdater::StoreSettingsPath(), R"({"storeVersion": "2.0.0", "error": "The store could not be reached."})");
    auto* updater = MakeUpdater();
    LogCapture capture;
    StartAndWait(updater);
    EXPECT_EQ(reports, std::vector<bool> { false });
    EXPECT_EQ(capture.Messages(LogLevel::Error), std::vector<std::string> { "The store could not be reached." });
    EXPECT_TRUE(AppUpdater::Prompts().empty());
}

TEST_F(AppUpdaterManagerTest, ThePromptsProgressAndErrorAreLogged)
{
    home.Write(AppUpdater::StoreSettingsPath(), R"({"storeVersion": "1.5.0"})");
    AppUpdater::ScriptUpdateFlow({ 0.25f, 1.0f }, "Installation was cancelled");
    auto* updater = MakeUpdater();
    LogCapture capture;
    StartAndWait(updater);
    Engine::RunFor(0.1);
    EXPECT_TRUE(capture.Contains("A new update is available!"));
    EXPECT_TRUE(capture.Contains("Update download progress : 0.25"));
    EXPECT_TRUE(capture.Contains("Update download progress : 1"));
    EXPECT_TRUE(capture.Contains("Failed to update: Installation was cancelled"));
    ASSERT_EQ(AppUpdater::Prompts().size(), 1u);
    EXPECT_FALSE(AppUpdater::Prompts()[0].IsForced); // no remote configuration: optional
}

TEST_F(AppUpdaterManagerTest, TheSubscriptionLivesExactlyWhileTheComponentIsEnabled)
{
    auto* updater = MakeUpdater();
    auto* remote = StartRemoteConfig(Config("GooglePlay", "1.0.0"));
    (void)remote;
    LogCapture capture;

    updater->SetEnabled(false);
    RemoteConfigManager::OnRemoteConfigFetched().Invoke();
    EXPECT_EQ(capture.Count("Update Remote Config updated!"), 0);

    updater->SetEnabled(true);
    updater->SetEnabled(false);
    updater->SetEnabled(true);
    RemoteConfigManager::OnRemoteConfigFetched().Invoke();
    EXPECT_EQ(capture.Count("Update Remote Config updated!"), 1); // once: no double subscription

    ::Platform::Engine::Object::Destroy(updater->gameObject());
    RemoteConfigManager::OnRemoteConfigFetched().Invoke();
    EXPECT_EQ(capture.Count("Update Remote Config updated!"), 1);
    EXPECT_EQ(RemoteConfigManager::OnRemoteConfigFetched().ListenerCount(), 0u);
}
