#pragma once

// The client shell with the real settings tab, rate-us and notification-request modals, the pacing and the
// link tables, on a fresh engine in an empty home folder, at a fixed moment (Saturday 14 March 2026, 09:26
// UTC; the tests run in UTC, so local time is the same). The clock moves with Advance; pages "open" by
// raising the full-screen manager's event, as a finished opening does.

#include "client/externallinks/ExternalLinksManager.h"
#include "client/modals/custom/PromptModalsView.h"
#include "client/monetization/MonetizationManager.h"
#include "client/navigation/custom/SettingsPageView.h"
#include "client/shell/ClientShell.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "framework/services/firebase/RemoteConfigManager.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/firebase/analytics/FirebaseAnalytics.h"
#include "platform/firebase/auth/Auth.h"
#include "platform/firebase/remoteconfig/FirebaseRemoteConfig.h"
#include "platform/native/NotificationPermission.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIDriver.h"
#include "tests/client/shell/ShellTestSupport.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SettingsTesting {

using ClientApp::FullScreenElements::FullScreenManager;
using ClientApp::FullScreenElements::Domain::FullScreen;
using ClientApp::ModalsElements::ModalsManager;
using ClientApp::ModalsElements::Domain::ModalName;
using ClientApp::Monetization::MonetizationManager;
using Platform::Engine::PlayerPrefs;
using Platform::Native::NotificationPermission;
using Platform::Native::NotificationPermissionStatus;

struct SentEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

inline std::chrono::system_clock::time_point StartMoment()
{
    using namespace std::chrono;
    return sys_days { year { 2026 } / 3 / 14 } + hours { 9 } + minutes { 26 };
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace Platform;
        Engine::Engine::Reset();
        Engine::Log::SetConsoleEnabled(false);
        Engine::Screen::SetSize(1080, 2340);
        Engine::Time::SetVirtualUtcNow(StartMoment());
        PlayerPrefs::DeleteAll();
        std::filesystem::remove(NotificationPermission::FilePath());
        // Each case signs in (or not) in its own cloud folder.
        Platform::Firebase::Auth::Auth::SetStorageRoot(home.Cloud());
    }
    void TearDown() override
    {
        shell.reset();
        Platform::Engine::Engine::Reset();
        Platform::Engine::Time::ClearVirtualUtcNow();
        Platform::Engine::Log::SetConsoleEnabled(true);
    }

    // The shell with three plain tabs and the settings tab (index 3), the two prompts and the managers.
    void BuildShell()
    {
        using namespace Platform;
        Engine::GameObject::Create("DynamicFPSManager")
            ->AddComponent<BrimwoodFramework::Services::Settings::DynamicFPSManager>();
        canvas = UI::CreateCanvas("Canvas");
        UI::CreateEventSystem();
        shell = std::make_unique<ClientApp::Shell::ClientShell>(canvas->gameObject());
        const char* titles[] = { "Sport events", "Tickets", "VIP events" };
        for (int i = 0; i < 3; ++i) shell->AddTabPage<ClientApp::Navigation::NavigationPage>(i, titles[i]);
        settings = ClientApp::Navigation::Custom::AddSettingsPage(*shell, 3);
        for (FullScreen page : { FullScreen::MatchPredictions, FullScreen::Notifications, FullScreen::TicketPreview })
            shell->AddFullScreenPage<ShellTesting::RecordingPage>(
                page, ShellTesting::Name(page), ShellTesting::Name(page));
        rateUs = ClientApp::ModalsElements::Custom::AddRateUsModal(*shell);
        requestNotifications = ClientApp::ModalsElements::Custom::AddRequestNotificationsModal(*shell);
        shell->Finish();
        Frame();
        shell->LoadingScreen()->OnMandatoryServicesInitialised();
        Run(0.5);
    }

    MonetizationManager* MakePacing()
    {
        auto* pacing = Platform::Engine::GameObject::Create("MonetizationManager")->AddComponent<MonetizationManager>();
        pacing->detectionPages = { FullScreen::MatchPredictions, FullScreen::TicketPreview };
        return pacing;
    }

    // Moves the wall clock on by `seconds` from where it stands (frames do not run).
    static void Advance(std::chrono::seconds seconds)
    {
        auto now = std::chrono::time_point_cast<std::chrono::seconds>(Platform::Engine::Time::UtcNow());
        Platform::Engine::Time::SetVirtualUtcNow(now + seconds);
    }
    // The clock set to `seconds` after a moment read earlier from Time::UtcNow().
    static void At(std::chrono::system_clock::time_point moment, std::chrono::seconds seconds)
    {
        Platform::Engine::Time::SetVirtualUtcNow(moment + seconds);
    }
    static std::chrono::system_clock::time_point Moment() { return Platform::Engine::Time::UtcNow(); }
    static void OpenPage(FullScreen page = FullScreen::MatchPredictions)
    {
        FullScreenManager::OnPageOpened.Invoke(page);
    }

    static void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) Platform::Engine::Engine::Step(1.0 / 60.0);
    }
    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds); }
    static bool IsOpen(ModalName name)
    {
        auto* page = ModalsManager::Instance()->PageNamed(name);
        return page && page->gameObject()->activeSelf();
    }

    // Remote configuration up and running with `json` as the console's values.
    void StartRemoteConfig(const std::string& json)
    {
        home.Write(Platform::Firebase::RemoteConfig::FirebaseRemoteConfig::ConfigFilePath(), json);
        auto* remote = Platform::Engine::GameObject::Create("RemoteConfigManager")
                           ->AddComponent<BrimwoodFramework::Services::FirebaseSDK::RemoteConfigManager>();
        bool done = false;
        auto report = remote->OnServiceInitialized().Connect([&](auto, bool) { done = true; });
        remote->Initialize();
        ASSERT_TRUE(ZentorTests::PumpUntil([&] { return done; }));
    }

    // The Firebase service started, so analytics events are written to the event log.
    static void StartFirebase()
    {
        using BrimwoodFramework::Services::FirebaseSDK::FirebaseServices;
        auto* firebase = Platform::Engine::GameObject::Create("Firebase")->AddComponent<FirebaseServices>();
        firebase->Initialize();
        ASSERT_TRUE(ZentorTests::PumpUntil([] { return FirebaseServices::CanSendEvents(); }));
    }
    static std::vector<SentEvent> SentEvents()
    {
        std::vector<SentEvent> events;
        std::ifstream file(Platform::Firebase::Analytics::FirebaseAnalytics::EventLogPath());
        for (std::string line; std::getline(file, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_discarded()) continue;
            SentEvent event { json.value("event", std::string()), {} };
            for (const auto& parameter : json.value("parameters", nlohmann::json::array()))
                if (parameter.contains("string"))
                    event.parameters[parameter.value("name", "")] = parameter.value("string", "");
            events.push_back(std::move(event));
        }
        return events;
    }

    ZentorTests::TempHome home;
    Platform::UI::Canvas* canvas { nullptr };
    std::unique_ptr<ClientApp::Shell::ClientShell> shell;
    ClientApp::Navigation::Custom::SettingsPageView settings;
    ClientApp::ModalsElements::Custom::RateUsModalView rateUs;
    ClientApp::ModalsElements::Custom::RequestNotificationsModal* requestNotifications { nullptr };
};

} // namespace SettingsTesting
