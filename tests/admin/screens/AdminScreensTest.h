#pragma once

// AdminScreensTest: the admin scene on a fresh 1920 x 1080 engine in an empty ZENTOR_HOME, with the console
// quiet, the clock fixed (Wednesday 12 March 2025, 15:00 UTC) and the internet check answered by a loopback
// server (or refused when the device is offline). Helpers run frames, pump real-time work (the auth and cloud
// stand-ins answer on their own threads) and read the toasts.

#include "admin/screens/shell/AdminShell.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/internet/NetworkConnectivity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/firebase/app/FirebaseApp.h"
#include "platform/firebase/auth/Auth.h"
#include "platform/firebase/firestore/Firestore.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/http/Reachability.h"
#include "tests/platform/http/LoopbackServer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

class AdminScreensTest : public ::testing::Test {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using DateTimeKind = BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

    static DateTime Local(int y, int mo, int d, int h = 0, int mi = 0)
    {
        return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local);
    }

protected:
    void SetUp() override
    {
        home = std::make_unique<ZentorTests::TempHome>();
        Platform::Engine::Log::SetConsoleEnabled(false);
        Platform::Engine::Engine::Reset();
        setenv("TZ", "UTC", 1);
        tzset();
        SetNow(DateTime(2025, 3, 12, 15, 0, 0, DateTimeKind::Utc));
        Platform::Engine::Screen::SetSize(1920, 1080);
        Platform::Engine::PlayerPrefs::Open("");
        Platform::Engine::PlayerPrefs::DeleteAll();
        Platform::Firebase::Auth::Auth::SetStorageRoot(home->Cloud());
        Platform::Firebase::Firestore::Firestore::SetStorageRoot(home->Cloud());
        Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::ReachableViaLocalArea);
        server.Route("/generate_204", 204);
        nlohmann::json settings { { "connectivityCheckUrl", server.Url("/generate_204") },
            { "largeSiteUrls", { server.Url("/a"), server.Url("/b"), server.Url("/c") } },
            { "makerSiteUrl", server.Url("/d") }, { "requestTimeoutSeconds", 0.5 } };
        Platform::Engine::Resources::Provide(
            std::string(BrimwoodFramework::Utility::InternetUtils::NetworkConnectivity::SettingsAsset), settings);
    }
    void TearDown() override
    {
        Platform::Engine::Resources::ClearProvided();
        Platform::Firebase::FirebaseApp::ScriptDependencyStatus(std::nullopt);
        Platform::Firebase::Auth::Auth::ClearInjections();
        Platform::Http::Reachability::SetOverride(std::nullopt);
        Platform::Engine::Engine::Reset();
        Platform::Engine::Time::ClearVirtualUtcNow();
        Platform::Engine::Screen::SetSize(1080, 2340);
        Platform::Engine::PlayerPrefs::DeleteAll();
        Platform::Firebase::Auth::Auth::SetStorageRoot({});
        Platform::Firebase::Firestore::Firestore::SetStorageRoot({});
        home.reset();
    }

    static void SetNow(const DateTime& utc) { Platform::Engine::Time::SetVirtualUtcNow(utc.ToTimePoint()); }
    static void Offline()
    {
        Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::NotReachable);
    }

    void Build(AdminApp::Shell::AdminSceneOptions options = {})
    {
        scene = AdminApp::Shell::BuildAdminScene(options);
        Frame();
    }
    // Skips the sign-in: the main UI opens on the default page, whose first download ends (failing, when no
    // provider answers) before the test goes on, and the toasts it left are dismissed.
    void OpenMainUi()
    {
        scene.login->gameObject()->SetActive(false);
        scene.mainUI->SetActive(true);
        Frame(2);
        EXPECT_TRUE(Pump([&] { return !scene.loading->IsLoading(); }));
        for (auto& alert : scene.alerts->alerts)
            if (alert) alert->Dismiss();
        Frame(2);
    }
    static void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) Platform::Engine::Engine::Step(1.0 / 60.0);
    }
    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds); }
    // Frames until `done` (real time passes between them, so other threads' answers arrive).
    static bool Pump(const std::function<bool()>& done) { return ZentorTests::PumpUntil(done, 60); }

    // Runs a headless script over the scene as it stands (taps, typing, waits, screenshots) and fails the test
    // when the script does not parse or a command fails.
    static void RunScript(const std::string& script)
    {
        Platform::Host::UiSurface surface;
        Platform::Host::HeadlessHost host(surface);
        auto parsed = Platform::Host::ParseScript(script);
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed)) << script;
        std::ostringstream out;
        ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
    }
    // The script line that writes a screenshot of that name into the tests' picture folder.
    static std::string Screenshot(const std::string& name)
    {
        const std::filesystem::path folder(ZENTOR_ADMIN_TEST_OUTPUT);
        std::filesystem::create_directories(folder);
        return "screenshot " + (folder / name).string() + "\n";
    }
    static std::filesystem::path ScreenshotPath(const std::string& name)
    {
        return std::filesystem::path(ZENTOR_ADMIN_TEST_OUTPUT) / name;
    }

    // The title and description a toast view shows, and whether it is showing.
    struct Toast {
        bool showing { false };
        std::string title;
        std::string description;
    };
    Toast ToastOf(AdminApp::Shell::AdminAlertType type) const
    {
        for (auto& alert : scene.alerts->alerts)
            if (alert && alert->AlertType() == type) {
                Toast toast;
                toast.showing = alert->gameObject()->activeSelf();
                toast.title = alert->titleText->text();
                auto* description = alert->descriptionText.Get();
                if (description->gameObject()->activeSelf()) toast.description = description->text();
                return toast;
            }
        return {};
    }

    std::unique_ptr<ZentorTests::TempHome> home;
    ZentorTests::LoopbackServer server;
    AdminApp::Shell::AdminScene scene;
};
