/*
 * Gives the advertising tests one path from configuration to observed result. A test fills
 * adsData, gets a manager wired to it from MakeManager or StartedManager, and moves time with Run.
 * Toasts then collect in the alerts component, while SentEvents reads analytics back from disk.
 * Firebase has to be started separately by tests that expect events. SetUp does not create a
 * manager, so a test can change scripts and configuration before anything is loaded.
 */
#pragma once

// What the advertising tests share: a recorder for toasts (a scene component, as the app's alerts are), the
// analytics events read back from the event log, configuration builders and a fixture with fresh test ads
// and a fresh data folder per case.

#include "framework/release_platform/PlatformDataSo.h"
#include "framework/services/advertising/AdsManager.h"
#include "framework/services/advertising/AdvertisingDataSo.h"
#include "framework/services/advertising/IAdsAlerts.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "framework/utility/MessagesUtils.h"
#include "platform/ads/TestAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/firebase/analytics/FirebaseAnalytics.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <fstream>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace AdsTestSupport {

using namespace BrimwoodFramework::Services::Advertising;
using StorePlatform = BrimwoodFramework::ReleasePlatform::Domain::Platform;

// Defaulted equality lets a test compare the whole list of toasts at once, which checks their
// number and order as well as their text.
struct Alert {
    AdsAlertType type;
    std::string title;
    std::string description;
    friend bool operator==(const Alert&, const Alert&) = default;
};

// The parameters sit in a map, so the order in which they were logged does not affect a
// comparison.
struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// The fixture does not hand this to the manager; being in the scene is enough for it to receive
// toasts. Destroying its game object is therefore how a test removes it.
class RecordingAlerts : public ::Platform::Engine::Component, public IAdsAlerts {
public:
    void ShowAlert(AdsAlertType type, const std::string& title, const std::string& description) override
    {
        alerts.push_back({ type, title, description });
    }
    std::vector<Alert> alerts;
};

// Builds a unit with an ID for one store. The default matches BannerConfig, which offers no choice
// of store.
inline AdDataConfig Config(AdEcpm ecpm, std::string id, StorePlatform platform = StorePlatform::GooglePlay)
{
    AdDataConfig config;
    config.ecpm = ecpm;
    config.adPlacements.push_back({ platform, std::move(id) });
    return config;
}

inline BannerAdDataConfig BannerConfig(std::string id, ::Platform::Ads::AdPosition position, bool adaptive = false)
{
    BannerAdDataConfig config;
    config.adPlacements.push_back({ StorePlatform::GooglePlay, std::move(id) });
    config.adPosition = position;
    config.adaptive = adaptive;
    return config;
}

// Builds a script under which a load fails the given number of seconds after its request. Tests
// that count later requests pass a short delay so that the unit is idle again sooner.
inline ::Platform::Ads::LoadScript Failing(double delay = 0.5)
{
    ::Platform::Ads::LoadScript script;
    script.DelaySeconds = delay;
    script.Outcome = ::Platform::Ads::LoadOutcome::Failure;
    return script;
}

// Uses the app's own colouring, so expected log lines follow a change in its markup.
inline std::string Colored(const std::string& text)
{
    return BrimwoodFramework::Utility::Messages::MessagesUtils::SetColor(text);
}

class AdsFixture : public FrameworkTest {
protected:
    void SetUp() override
    {
        // An override replaces the base version, so the shared framework set-up has to be called
        // explicitly, and before the engine objects below are created.
        FrameworkTest::SetUp();
        ::Platform::Engine::PlayerPrefs::Open("");
        ::Platform::Engine::PlayerPrefs::DeleteAll();
        ::Platform::Engine::Screen::SetSize(1080, 2340);
        // The game object owns the component; this is a borrowed pointer, valid until that object
        // is destroyed.
        alerts = ::Platform::Engine::GameObject::Create("Alerts")->AddComponent<RecordingAlerts>();
    }

    // Starts the Firebase service, so analytics events are sent. Its dependency check answers from a worker
    // thread, so the frames wait for it in real time too.
    void StartFirebase()
    {
        auto* firebase = ::Platform::Engine::GameObject::Create("Firebase")
                             ->AddComponent<BrimwoodFramework::Services::FirebaseSDK::FirebaseServices>();
        firebase->Initialize();
        ZentorTests::PumpUntil(
            [] { return BrimwoodFramework::Services::FirebaseSDK::FirebaseServices::CanSendEvents(); });
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(BrimwoodFramework::Services::FirebaseSDK::FirebaseServices::CanSendEvents());
    }

    // The analytics events sent so far, with their text parameters, from the app's event log.
    static std::vector<AnalyticsEvent> SentEvents()
    {
        // The log is read from its beginning at each call, so the result includes events that
        // earlier calls returned. If the file cannot be opened the loop does not run and the list
        // is empty.
        std::vector<AnalyticsEvent> events;
        std::ifstream file(::Platform::Firebase::Analytics::FirebaseAnalytics::EventLogPath());
        for (std::string line; std::getline(file, line);) {
            // With exceptions turned off, a line that is not valid JSON comes back as a discarded
            // value and is skipped instead of ending the test.
            auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_discarded()) continue;
            AnalyticsEvent event { json.value("event", std::string()), {} };
            for (const auto& parameter : json.value("parameters", nlohmann::json::array()))
                if (parameter.contains("string"))
                    event.parameters[parameter.value("name", "")] = parameter.value("string", "");
            events.push_back(std::move(event));
        }
        return events;
    }

    AdsManager* MakeManager(bool removeAds = false)
    {
        // The manager gets pointers to the fixture's own data and is not started here, so a test
        // can still connect to its events or set its service type first.
        auto* manager = ::Platform::Engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        manager->adsData = &adsData;
        manager->platformData = &platformData;
        manager->removeAds = removeAds;
        return manager;
    }

    // Starts the SDK through the service and waits until it has reported.
    AdsManager* StartedManager(bool removeAds = false)
    {
        AdsManager* manager = MakeManager(removeAds);
        manager->Initialize();
        ::Platform::Engine::Engine::RunUntil([&] { return manager->IsInitialized(); }, 2.0, 0.01);
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. If the
        // start fails the manager is still returned, after at most 2 s of engine time.
        EXPECT_TRUE(manager->IsInitialized());
        return manager;
    }

    // Times are resolved to one 0.01 s frame, so checks need to stay more than a frame away from
    // the moment they test.
    static void Run(double seconds) { ::Platform::Engine::Engine::RunFor(seconds, 0.01); }

    // Empty unless the test fills it, which leaves the service without ad units.
    AdvertisingDataSo adsData;
    BrimwoodFramework::ReleasePlatform::DataSo::PlatformDataSo platformData;
    // As a member it is constructed before SetUp runs and outlives TearDown.
    ZentorTests::TempHome home;
    RecordingAlerts* alerts { nullptr };
};

} // namespace AdsTestSupport
