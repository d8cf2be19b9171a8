// Toasts (placement, replacement, taps, the frame rate) and the loading screen's fades.

#include "tests/client/shell/ShellTestSupport.h"

#include "client/alerts/ClientAlertsManager.h"
#include "framework/services/advertising/AdvertisingDataSo.h"
#include "framework/services/advertising/BannerManager.h"
#include "platform/ui/LayoutGroup.h"

#include <stdexcept>

using namespace ShellTesting;
using ClientApp::Alerts::ClientAlertsManager;
using ClientApp::Alerts::Domain::ClientAlertType;
using ClientApp::Alerts::Local::ClientAlert;

namespace {

// Raises toasts and the loading screen in a shell built for the test, runs time by hand and reads
// the result off the views. A test shows a toast through alerts(), gets the view of that type from
// View, then checks its visibility, height and text. Y grows upwards: -50 is the resting place
// without a banner, and 500 is where a toast ends after sliding out. Slides, fades and deferred
// actions need time to run between the steps, so the Run calls are part of what is checked.
class AlertsTest : public ShellTest {
protected:
    ClientAlertsManager* alerts() const { return shell->Alerts(); }
    ClientAlert* View(ClientAlertType type) const { return alerts()->ViewFor(type); }
    static bool Showing(ClientAlert* view) { return view->gameObject()->activeSelf(); }
    static float Y(ClientAlert* view)
    {
        return Platform::UI::RectTransform::Of(view->gameObject())->anchoredPosition().y;
    }
};

} // namespace

TEST_F(AlertsTest, ANewToastHidesTheOthersAndReplacesOneOfItsType)
{
    alerts()->ShowAlert(ClientAlertType::Notification, "Kick-off", "Arsenal - Chelsea starts now", {});
    EXPECT_TRUE(Showing(View(ClientAlertType::Notification)));
    EXPECT_FLOAT_EQ(Y(View(ClientAlertType::Notification)), -50);
    alerts()->ShowAlert(ClientAlertType::Warning, "Ads are loading!", "Please try again!", {});
    EXPECT_FALSE(Showing(View(ClientAlertType::Notification)));
    Run(0.5);
    // The second warning reuses the view of the first, 0.5 s after it appeared. Its empty
    // description has to hide the text field that the first one had filled.
    alerts()->ShowAlert(ClientAlertType::Warning, "Second", "", {});
    auto* warning = View(ClientAlertType::Warning);
    EXPECT_TRUE(Showing(warning));
    EXPECT_EQ(warning->titleText->text(), "Second");
    EXPECT_FALSE(warning->descriptionText->gameObject()->activeSelf()) << "no description, no field";
    EXPECT_FALSE(warning->arrow->activeSelf());
    EXPECT_FLOAT_EQ(warning->gameObject()->GetComponent<Platform::UI::VerticalLayoutGroup>()->padding().right, 74);
    // Now 1.4 s have passed since the first warning but 0.9 s since the second, so a leftover
    // timer from the first would already have moved the toast off -50.
    Run(0.9);
    EXPECT_FLOAT_EQ(Y(warning), -50) << "it stays still for a second after the replacement";

    // The callback does nothing, but having one is enough to make the toast tappable: the arrow
    // shows and the right padding goes from 74 to 250.
    alerts()->ShowAlert(ClientAlertType::Success, "Unlocked", "Enjoy the prediction", [] {});
    auto* success = View(ClientAlertType::Success);
    EXPECT_TRUE(success->arrow->activeSelf());
    EXPECT_FLOAT_EQ(success->gameObject()->GetComponent<Platform::UI::VerticalLayoutGroup>()->padding().right, 250);
}

TEST_F(AlertsTest, ToastLeavesUpwardsAndTheFrameRateDropsBackAfterIt)
{
    alerts()->ShowAlert(ClientAlertType::Success, "Saved", "", {});
    auto* view = View(ClientAlertType::Success);
    EXPECT_EQ(FrameRate(), 120);
    Run(2.0);
    EXPECT_GT(Y(view), -50);
    EXPECT_LT(view->gameObject()->GetComponent<Platform::UI::CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(FrameRate(), 120) << "raised while it moves";
    Run(2.0);
    EXPECT_FALSE(Showing(view));
    EXPECT_FLOAT_EQ(Y(view), 500);
    EXPECT_EQ(FrameRate(), 30);

    // No time runs between showing and disabling, so the drop to 30 has to come from DisableAlert
    // itself, not from the end of the slide.
    alerts()->ShowAlert(ClientAlertType::Success, "Again", "", {});
    view->DisableAlert();
    EXPECT_EQ(FrameRate(), 30) << "a hidden toast lowers it too";
}

TEST_F(AlertsTest, TapOnATappableToastClosesTheModalsFirstThenRunsTheAction)
{
    modals()->ShowModal(ModalName::RequestReview);
    Run(0.3);
    bool modalOpenWhenRun = true;
    int runs = 0;
    alerts()->ShowAlert(ClientAlertType::Notification, "Goal!", "Tap to see the match", [&] {
        ++runs;
        modalOpenWhenRun = modal->gameObject()->activeSelf();
    });
    Tap("Canvas/Alerts/NotificationAlert");
    EXPECT_FALSE(Showing(View(ClientAlertType::Notification)));
    EXPECT_EQ(runs, 0) << "the action waits for the modal to close";
    Run(0.5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(modalOpenWhenRun);

    // With no modal open the action runs at once; a toast it shows stays on screen.
    Run(3);
    modals()->ForceCloseModals();
    // The action shows a toast of the type just tapped, which uses the same view. The tapped toast
    // must be hidden before the action runs; hiding it afterwards would take Follow-up down too.
    alerts()->ShowAlert(ClientAlertType::Notification, "First", "",
        [this] { alerts()->ShowAlert(ClientAlertType::Notification, "Follow-up", "", {}); });
    Tap("Canvas/Alerts/NotificationAlert");
    EXPECT_TRUE(Showing(View(ClientAlertType::Notification)));
    EXPECT_EQ(View(ClientAlertType::Notification)->titleText->text(), "Follow-up");
    View(ClientAlertType::Notification)->DisableAlert();

    Platform::Engine::LogCapture log;
    // An exception from the action must not escape the tap: it is caught and logged as one error,
    // with the exception's text after the prefix.
    alerts()->ShowAlert(ClientAlertType::Notification, "Broken", "", [] { throw std::runtime_error("no match"); });
    Tap("Canvas/Alerts/NotificationAlert");
    EXPECT_EQ(log.Messages(Platform::Engine::LogLevel::Error),
        (std::vector<std::string> { "Error in callback execution: no match" }));
}

TEST_F(AlertsTest, ToastStartsBelowATopBannerThatShows)
{
    using namespace BrimwoodFramework::Services::Advertising;
    AdvertisingDataSo data;
    BannerAdDataConfig banner;
    banner.adPlacements.push_back({ BrimwoodFramework::ReleasePlatform::Domain::Platform::GooglePlay, "top" });
    banner.adPosition = Platform::Ads::AdPosition::Top;
    data.bannerAdConfigs = { banner };
    ads->adsData = &data;
    ads->EnableAds(false);
    Run(0.1);
    ASSERT_NE(ads->GetBannerManager(), nullptr);
    // The banner reports a height of 120 at the top. While it is hidden that height doesn't count
    // and the toast starts at -50; once it shows, the start is -50 - 120 = -170.
    ads->GetBannerManager()->OnBannerHeightUpdated(120, Platform::Ads::AdPosition::Top);
    ads->HideBannerAd();
    alerts()->ShowAlert(ClientAlertType::Warning, "No banner", "", {});
    EXPECT_FLOAT_EQ(Y(View(ClientAlertType::Warning)), -50);
    ads->ShowBannerAd();
    alerts()->ShowAlert(ClientAlertType::Warning, "Below the banner", "", {});
    EXPECT_FLOAT_EQ(Y(View(ClientAlertType::Warning)), -170);
    ads->DestroyAds();
}

TEST_F(AlertsTest, AdsToastsArriveAsTheirType)
{
    using BrimwoodFramework::Services::Advertising::AdsAlertType;
    // The interface has its own type enum and takes no action, so this checks that its Warning
    // reaches the client's Warning view with the text intact.
    static_cast<BrimwoodFramework::Services::Advertising::IAdsAlerts*>(alerts())->ShowAlert(
        AdsAlertType::Warning, "Ads are loading!", "Please try again!");
    EXPECT_TRUE(Showing(View(ClientAlertType::Warning)));
    EXPECT_EQ(View(ClientAlertType::Warning)->descriptionText->text(), "Please try again!");
}

class LoadingScreenTest : public ShellTest {
protected:
    bool KeepLoadingScreen() const override { return true; }
};

TEST_F(LoadingScreenTest, FadesInAtStartAndOutWhenTheMandatoryServicesAreReady)
{
    auto* loading = shell->LoadingScreen();
    auto* panel = loading->loadingPanel.Get();
    Run(0.4);
    EXPECT_FLOAT_EQ(panel->alpha(), 1);
    Run(10);
    EXPECT_NE(Platform::UI::UIDriver::Find("Loading"), nullptr) << "no event, no fade";

    loading->OnMandatoryServicesInitialised();
    // At 0.15 s the fade-out is caught partway; by 0.45 s the Loading object can no longer be
    // found.
    Run(0.15);
    EXPECT_GT(panel->alpha(), 0);
    EXPECT_LT(panel->alpha(), 1);
    Run(0.3);
    EXPECT_EQ(Platform::UI::UIDriver::Find("Loading"), nullptr);
}
