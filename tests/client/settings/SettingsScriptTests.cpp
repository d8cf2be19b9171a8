// A person's session through the host's headless script: match pages opened and closed from the sport
// events tab bring up the rate-us prompt (two stars: the feedback panel), then the notification request;
// after a trip to the background and three days, the rate-us prompt again (five stars: thanks and the store
// review); then the settings tab, its trip to the system settings that turns notifications on, and a support
// mail. A screenshot after each step. Between script parts the test does what the services and the person
// outside the app would (the permission prompt's answer, days passing).

#include "tests/client/settings/SettingsTestSupport.h"

#include "client/fullscreen/FullScreenOpenButton.h"
#include "framework/services/advertising/ConsentManager.h"
#include "framework/services/notifications/NotificationsEngine.h"
#include "platform/ads/consent/TestConsent.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/host/UiSurface.h"
#include "platform/native/AppSettings.h"
#include "platform/native/DeviceInfo.h"
#include "platform/native/MailComposer.h"
#include "platform/native/StoreReview.h"
#include "platform/render/Image.h"

#include <filesystem>
#include <sstream>

using namespace SettingsTesting;
using namespace std::chrono_literals;
namespace Theme = ClientApp::Theme;

namespace {

class SettingsScriptTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        folder = std::filesystem::path(ZENTOR_CLIENT_TEST_OUTPUT) / "settings";
        std::filesystem::create_directories(folder);
        Platform::Native::DeviceInfo::Override(Platform::Native::DeviceDetails { "Pixel 9", "Android OS 15", 2048 });

        // Consent is offered in the settings (a regulated region, answered at the first start).
        Platform::Ads::Consent::TestConsent::SetDeviceRegion(Platform::Ads::Consent::ConsentRegion::Regulated);
        auto* consent = Platform::Engine::GameObject::Create("ConsentManager")
                            ->AddComponent<BrimwoodFramework::Services::Advertising::ConsentManager>();
        consent->Initialize();
        Run(1);
        Platform::Ads::Consent::TestConsent::AnswerForm(true);
        Run(0.2);

        // Installed three days ago.
        PlayerPrefs::SetString(MonetizationManager::FirstSessionDateKey, "2026-03-11T09:00:00");
        BuildShell();
        pacing = MakePacing();
        pacing->OnServicesInitialised();
        Decorate();
        shell->Bar()->OnServicesInitialised();
        // The notification service's prompt: here the person declines.
        requestNotifications->showNotificationRequest = [this] {
            ++prompts;
            PlayerPrefs::SetInt(
                BrimwoodFramework::Services::Notifications::NotificationsEngine::NotificationPopupRequestedKey, 1);
            NotificationPermission::SetStatus(NotificationPermissionStatus::Denied);
        };
    }

    // The sport events tab gets a match button; the match page its designed empty state.
    void Decorate()
    {
        auto* events = Platform::UI::UIDriver::Find("Canvas/Main/Pages/Sport events");
        auto* open = ClientApp::Shell::AddIconButton<ClientApp::FullScreenElements::FullScreenOpenButton>(
            events->Find("Header/Actions"), "Match", "ChevronRight");
        open->openingPage = FullScreen::MatchPredictions;
        ClientApp::Shell::AddStatePanel(
            events->Find("Content"), "Empty", "TabEventsEmpty", "Open a match to see its predictions");
        auto* match = shell->FullScreens()->PageNamed(FullScreen::MatchPredictions)->gameObject();
        match->Find("SafeArea/TopBar/Title")->GetComponent<Platform::UI::Text>()->SetText("Real Madrid vs Barcelona");
        ClientApp::Shell::AddStatePanel(
            match->Find("SafeArea/Content"), "Empty", "TabEventsEmpty", "Predictions arrive before kick-off");
    }

    std::string Shot(const std::string& name) { return "screenshot " + (folder / (name + ".png")).string() + "\n"; }
    static std::string OpenAndCloseMatch()
    {
        return "tap Canvas/Main/Pages/Sport events/Header/Actions/Match\nwait 0.6\nkey Escape\nwait 0.6\n";
    }
    void RunScript(const std::string& script)
    {
        auto parsed = Platform::Host::ParseScript(script);
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        bool ok = host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out);
        output += out.str();
        ASSERT_TRUE(ok) << out.str();
    }

    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host { surface };
    std::filesystem::path folder;
    std::string output;
    MonetizationManager* pacing { nullptr };
    int prompts { 0 };
};

const std::string Sheet = "Canvas/Modals/RateUs/Container/Sheet/";
const std::string Column = "Canvas/Main/Pages/Settings/Content/Column/";

} // namespace

TEST_F(SettingsScriptTest, PromptsAndSettingsThroughAScriptedSession)
{
    // First match of the day: the rate-us prompt is due (three days since the install).
    RunScript("wait 0.5\ntap Canvas/Main/Pages/Sport events/Header/Actions/Match\nwait 0.8\n" + Shot("01_rate_us"));
    ASSERT_TRUE(IsOpen(ModalName::RequestReview));
    RunScript("tap " + Sheet + "Body/Request/Stars/Star2\nwait 0.6\n" + Shot("02_rate_us_feedback") + "tap " + Sheet +
        "Close\nwait 0.5\nkey Escape\nwait 0.6\n");
    EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsTargetKey), 3);

    // The second match shows nothing; the third asks for notifications.
    RunScript(OpenAndCloseMatch() + "tap Canvas/Main/Pages/Sport events/Header/Actions/Match\nwait 0.8\n" +
        Shot("03_notification_request"));
    ASSERT_TRUE(IsOpen(ModalName::RequestNotifications));
    RunScript("tap Canvas/Modals/RequestNotifications/Container/Sheet/Body/Enable\nwait 0.6\nkey Escape\nwait 0.6\n");
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(IsOpen(ModalName::RequestNotifications));

    // Three days later, back from the background: the rate-us prompt once more; five stars.
    Advance(3 * 24h);
    RunScript(
        "background 20\nwait 0.2\n" + OpenAndCloseMatch().substr(0, OpenAndCloseMatch().find("key")) + "wait 0.3\n");
    ASSERT_TRUE(IsOpen(ModalName::RequestReview));
    RunScript("tap " + Sheet + "Body/Request/Stars/Star5\nwait 0.6\n" + Shot("04_rate_us_thanks") + "tap " + Sheet +
        "Close\nwait 0.5\nkey Escape\nwait 0.6\n");
    EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsGivenKey), 1);
    ASSERT_EQ(Platform::Native::StoreReview::Requests().size(), 1u);

    // The settings tab: notifications are still off (declined) and the consent form is offered.
    RunScript("tap Canvas/Main/NavigationBar/Tabs/Settings\nwait 0.6\n" + Shot("05_settings"));
    EXPECT_TRUE(settings.page->enableNotifications->gameObject()->activeSelf());
    EXPECT_TRUE(settings.page->privacySettings->gameObject()->activeSelf());

    // In the system settings the person turns notifications on; back in the app the card is gone.
    Platform::Native::AppSettings::ScriptSettingsVisit({ NotificationPermissionStatus::Allowed });
    RunScript("tap " + Column + "Notifications\nwait 0.3\n" + Shot("06_settings_notifications_on") + "tap " + Column +
        "Support/Contact\nwait 0.2\ndump\n");
    EXPECT_FALSE(settings.page->enableNotifications->gameObject()->activeSelf());
    EXPECT_EQ(Platform::Native::AppSettings::Visits(), 1);
    ASSERT_EQ(Platform::Native::MailComposer::Drafts().size(), 1u);
    EXPECT_NE(output.find("text=\"Contact us\""), std::string::npos) << output;

    auto picture = Platform::Render::Image::LoadPng((folder / "05_settings.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1080);
    EXPECT_EQ(picture->Height(), 2340);
}
