/*
 * Runs the ad service against scripted test ads, stepping the engine in 0.01 s frames and checking
 * what the service requests, shows and reports. A case fills the fixture's configuration first,
 * then starts the manager, because the loader's first pass runs as soon as the start succeeds.
 * Time is then moved by hand with Run, so delays are pinned by checking just before and just after
 * they are due. Results are read from four places: the test ads' counters, the recorded toasts,
 * the captured log and the analytics event log. Cases that check analytics start Firebase before
 * the manager.
 */
#include "framework/services/advertising/AdsManager.h"
#include "framework/services/advertising/BannerManager.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/MobileAds.h"
#include "tests/framework/services/advertising/AdsTestSupport.h"

using namespace AdsTestSupport;
using ::Platform::Ads::AdPosition;
using ::Platform::Ads::TestAds;
using ::Platform::Engine::Connection;
using ::Platform::Engine::Engine;
using ::Platform::Engine::LogCapture;
using ::Platform::Engine::LogLevel;
using ::Platform::Engine::Object;

namespace {
using AdsManagerTest = AdsFixture;
}

TEST_F(AdsManagerTest, StartsOnceAndReportsWithItsLogLines)
{
    LogCapture log;
    AdsManager* manager = MakeManager();
    std::vector<bool> reports;
    auto connection = manager->OnServiceInitialized().Connect([&](auto, bool success) { reports.push_back(success); });
    manager->Initialize();
    // This second call arrives while the first start is still under way. It must neither reach the
    // SDK nor add a report, hence the single InitializeCalls and the single entry in reports
    // below.
    manager->Initialize();
    // No frame has run yet, so the service must already count as initialising when Initialize
    // returns; the answer arrives during the run that follows.
    EXPECT_TRUE(manager->IsInitialising());
    Run(0.5);
    EXPECT_EQ(TestAds::InitializeCalls(), 1);
    EXPECT_EQ(reports, (std::vector<bool> { true }));
    EXPECT_TRUE(log.Contains("Google Mobile Ads initialization complete."));
    EXPECT_FALSE(manager->IsInitialising());
    EXPECT_TRUE(::Platform::Ads::MobileAds::IsRaisingAdEventsOnMainThread());
    EXPECT_TRUE(::Platform::Ads::MobileAds::IsiOSAppPauseOnBackground());
}

TEST_F(AdsManagerTest, AFailedStartReportsFailureAndALaterShowRequestStartsAgain)
{
    LogCapture log;
    TestAds::SetInitializeScript({ 0.2, false });
    AdsManager* manager = MakeManager();
    std::vector<bool> reports;
    auto connection = manager->OnServiceInitialized().Connect([&](auto, bool success) { reports.push_back(success); });
    manager->Initialize();
    // 0.3 s outlasts the scripted 0.2, so the failure has been reported by the time of the checks.
    Run(0.3);
    EXPECT_EQ(reports, (std::vector<bool> { false }));
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string> { "Google Mobile Ads initialization failed." }));
    // After a failure both flags are false. A service left in the initialising state would take
    // the later show request for one made during a start and would not begin again.
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsInitialising());

    TestAds::SetInitializeScript({ 0.2, true });
    bool ran = false;
    // This request is what restarts the SDK; the test makes no second Initialize call of its own.
    manager->ShowInterstitialAd(InterstitialAdPlacement::AppOpen, [&] { ran = true; });
    EXPECT_TRUE(alerts->alerts.empty()) << "interstitial requests show no toast";
    // The restart is now under way, so the rewarded request finds the service initialising. It
    // answers with a toast, unlike the interstitial one just before it.
    manager->ShowRewardedAd(RewardedAdPlacement::Prediction, [&] { ran = true; });
    EXPECT_EQ(alerts->alerts,
        (std::vector<Alert> { { AdsAlertType::Notification, "Ads are initializing!", "Please try again!" } }));
    Run(0.3);
    EXPECT_TRUE(manager->IsInitialized());
    // One failed start plus one restart. A third would mean that the rewarded request had started
    // the SDK again while it was already starting.
    EXPECT_EQ(TestAds::InitializeCalls(), 2);
    EXPECT_FALSE(ran);
}

TEST_F(AdsManagerTest, TheHighestLoadedTierIsShown)
{
    // The low tier comes first, so picking by list position would give "low". The two units that
    // share the high tier then test the tie, which goes to the earlier one.
    adsData.interstitialAdConfigs = { Config(AdEcpm::AllPrices, "low"), Config(AdEcpm::HighFloor, "high"),
        Config(AdEcpm::HighFloor, "high-2") };
    AdsManager* manager = StartedManager();
    Run(1);
    ASSERT_TRUE(manager->CanShowInterstitial());
    manager->ShowInterstitialAd(InterstitialAdPlacement::PredictionsOpening);
    ASSERT_TRUE(TestAds::ShowingAd());
    EXPECT_EQ(TestAds::ShowingAd()->GetAdUnitID(), "high") << "equal tiers go in list order";
}

TEST_F(AdsManagerTest, WithNothingLoadedTheLowestTierIsForceLoadedAndTheRequestEndsWithoutAnAd)
{
    // The lowest tier is listed last, so forcing the first entry in the list would load the wrong
    // unit and be caught by the two counts below.
    adsData.rewardedAdConfigs = { Config(AdEcpm::HighFloor, "r-high"), Config(AdEcpm::AllPrices, "r-low") };
    adsData.interstitialAdConfigs = { Config(AdEcpm::MediumFloor, "i-mid") };
    TestAds::SetLoadScript(::Platform::Ads::AdFormat::Rewarded, Failing());
    TestAds::SetLoadScript(::Platform::Ads::AdFormat::Interstitial, Failing());
    StartFirebase();
    AdsManager* manager = StartedManager();
    // The failing script answers after 0.5 s, so the first loads have failed by now. Only about 1
    // s has passed since they were requested, which is well inside the 9 s spacing between
    // requests for a unit.
    Run(1);
    // Baselines are needed because the loader's own first pass has already requested the units.
    int lowBefore = TestAds::LoadRequestCount("r-low");
    int highBefore = TestAds::LoadRequestCount("r-high");
    bool ran = false;
    manager->ShowRewardedAd(RewardedAdPlacement::Ticket, [&] { ran = true; });
    EXPECT_EQ(TestAds::LoadRequestCount("r-low"), lowBefore + 1) << "forced, despite the throttle";
    EXPECT_EQ(TestAds::LoadRequestCount("r-high"), highBefore);
    EXPECT_EQ(
        alerts->alerts, (std::vector<Alert> { { AdsAlertType::Warning, "Ads are loading!", "Please try again!" } }));

    manager->ShowInterstitialAd(InterstitialAdPlacement::AppOpen, [&] { ran = true; });
    // Still the one toast from the rewarded request: an interstitial with nothing loaded is
    // reported to analytics but not to the user.
    EXPECT_EQ(alerts->alerts.size(), 1u);
    EXPECT_EQ(SentEvents(),
        (std::vector<AnalyticsEvent> { { "RewardedNotLoaded", { { "Placement", "Ticket" } } },
            { "InterstitialNotLoaded", { { "Placement", "AppOpen" } } } }));
    // Long enough for the forced load to fail as well, which must not run either callback.
    Run(1);
    EXPECT_FALSE(ran);
}

TEST_F(AdsManagerTest, CompletionRunsTheCallbackThenTheEventThenAnalytics02SecondsAfterTheAdDidItsJob)
{
    adsData.rewardedAdConfigs = { Config(AdEcpm::AllPrices, "r") };
    adsData.interstitialAdConfigs = { Config(AdEcpm::AllPrices, "i") };
    StartFirebase();
    AdsManager* manager = StartedManager();
    Run(1);
    // Each step notes how many analytics events had been sent by then.
    std::vector<std::string> order;
    auto note = [&](const std::string& step) { order.push_back(step + " " + std::to_string(SentEvents().size())); };
    Connection closed = AdsManager::OnInterstitialAdClosed.Connect([&] { note("closed event"); });
    Connection completed = AdsManager::OnRewardedAdCompleted.Connect([&] { note("completed event"); });

    manager->ShowInterstitialAd(InterstitialAdPlacement::PredictionsOpening, [&] { note("callback"); });
    Run(2);
    TestAds::CloseShowingAd();
    // 0.15 s after the close the 0.2 s delay is still running. The next 0.1 s brings the total to
    // 0.25 s, and the completion must have run by then.
    Run(0.15);
    EXPECT_TRUE(order.empty());
    Run(0.1);
    // The 0 means that no analytics event had been sent when the step ran. The interstitial's own
    // event is therefore sent after both the callback and the closed event.
    EXPECT_EQ(order, (std::vector<std::string> { "callback 0", "closed event 0" }));
    EXPECT_EQ(
        SentEvents(), (std::vector<AnalyticsEvent> { { "Interstitial", { { "Placement", "PredictionsOpening" } } } }));

    order.clear();
    manager->ShowRewardedAd(RewardedAdPlacement::Prediction, [&] { note("callback"); });
    // For a rewarded ad the delay counts from the reward and not from the close. The runs add up
    // to 4.9, 5.05, 5.15 and 5.3 s; with the reward at 5 s the completion is due at 5.2 s, between
    // the last two. The ad is still open at that point, as it is closed only after the checks.
    Run(4.9);
    EXPECT_TRUE(order.empty());
    Run(0.15); // the reward is earned 5 s into the ad
    Run(0.1);
    EXPECT_TRUE(order.empty());
    Run(0.15);
    // The count is 1 and not 0 because the interstitial's event from the first half is already in
    // the log; the rewarded event again comes after both steps.
    EXPECT_EQ(order, (std::vector<std::string> { "callback 1", "completed event 1" }));
    EXPECT_EQ(SentEvents().back(), (AnalyticsEvent { "Rewarded", { { "Placement", "Prediction" } } }));
    TestAds::CloseShowingAd();

    // Closed before the reward: nothing at all.
    order.clear();
    // The shown ad is spent. Ten seconds cover two loader passes, enough for a new rewarded ad to
    // be ready.
    Run(10);
    ASSERT_TRUE(manager->CanShowRewarded());
    manager->ShowRewardedAd(RewardedAdPlacement::Prediction, [&] { note("callback"); });
    Run(1);
    TestAds::CloseShowingAd();
    Run(1);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(SentEvents().size(), 2u);
}

// Covers the 0.2 s between an interstitial's close and its completion, when a new request already
// replaces the closed ad. The completion must survive that request, and finishing it must not
// destroy the newly loaded ad.
TEST_F(AdsManagerTest, ASecondInterstitialRequestDuringTheCloseDelayKeepsTheCompletionAndTheNewLoad)
{
    adsData.interstitialAdConfigs = { Config(AdEcpm::AllPrices, "i") };
    StartFirebase();
    AdsManager* manager = StartedManager();
    Run(1);
    std::vector<std::string> order;
    Connection closed = AdsManager::OnInterstitialAdClosed.Connect([&] { order.push_back("closed event"); });
    manager->ShowInterstitialAd(InterstitialAdPlacement::PredictionsOpening, [&] { order.push_back("callback"); });
    Run(1);
    TestAds::CloseShowingAd();
    Run(0.1);
    // The closed ad is spent, so this request force-loads the unit while the first completion is pending.
    int loads = TestAds::LoadRequestCount("i");
    manager->ShowInterstitialAd(InterstitialAdPlacement::AppOpen, [&] { order.push_back("second callback"); });
    EXPECT_EQ(TestAds::LoadRequestCount("i"), loads + 1);

    // Now 0.25 s after the close, so the first completion has run. The second request ended as not
    // loaded, so its callback is missing from the list, and its event stands first because it was
    // sent during the delay.
    Run(0.15);
    EXPECT_EQ(order, (std::vector<std::string> { "callback", "closed event" }));
    EXPECT_EQ(SentEvents(),
        (std::vector<AnalyticsEvent> { { "InterstitialNotLoaded", { { "Placement", "AppOpen" } } },
            { "Interstitial", { { "Placement", "PredictionsOpening" } } } }));
    Run(0.5);
    EXPECT_TRUE(manager->CanShowInterstitial()) << "the new load's answer is taken, not destroyed by the delay";
    // Less than 3 s have passed since the start, before the loader's second pass at 5 s, so the
    // forced load remains the one extra request.
    EXPECT_EQ(TestAds::LoadRequestCount("i"), loads + 1);
}

TEST_F(AdsManagerTest, TheLoaderPassesEvery5SecondsAndRequestsAnUnloadedUnitAtMostEvery9)
{
    adsData.rewardedAdConfigs = { Config(AdEcpm::AllPrices, "r") };
    adsData.interstitialAdConfigs = { Config(AdEcpm::AllPrices, "i") };
    // A failure after 0.1 s leaves the unit idle again long before the next pass, so the gaps
    // measured below come from the loader's own timing and not from a load still in progress.
    TestAds::SetLoadScript("r", Failing(0.1));
    AdsManager* manager = StartedManager();
    double start = ::Platform::Engine::Time::realtimeSinceStartup();
    std::vector<double> requests;
    EXPECT_EQ(TestAds::LoadRequestCount("r"), 1) << "the first pass runs at once";
    // The first request went out during the start, before the loop could see it, so it is entered
    // as time 0.
    requests.push_back(0);
    int seen = 1;
    // Stops at 25 s, when a further pass would fall due. Requests are noticed one 0.01 s frame at
    // a time, which the 0.05 s tolerance below allows for.
    while (::Platform::Engine::Time::realtimeSinceStartup() - start < 25) {
        Engine::Step(0.01);
        if (TestAds::LoadRequestCount("r") > seen) {
            ++seen;
            requests.push_back(::Platform::Engine::Time::realtimeSinceStartup() - start);
        }
    }
    // Passes at 0, 5, 10, 15, 20: the 5 s and 15 s passes are within 9 s of the last request.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NEAR(requests[1], 10, 0.05);
    EXPECT_NEAR(requests[2], 20, 0.05);
    EXPECT_EQ(TestAds::LoadRequestCount("i"), 1) << "a loaded unit is left alone";
    EXPECT_TRUE(manager->IsLoaderRunning());
}

// The units and the banner are configured and Firebase is running, so the empty results below come
// from the switch and not from missing data or unsent events. The SDK itself still starts, as
// StartedManager checks.
TEST_F(AdsManagerTest, WithAdsRemovedNothingIsBuiltLoadedOrShown)
{
    adsData.rewardedAdConfigs = { Config(AdEcpm::AllPrices, "r") };
    adsData.interstitialAdConfigs = { Config(AdEcpm::AllPrices, "i") };
    adsData.bannerAdConfigs = { BannerConfig("b", AdPosition::Bottom) };
    StartFirebase();
    AdsManager* manager = StartedManager(true);
    EXPECT_TRUE(manager->AdsRemoved());
    manager->ShowBannerAd();
    bool ran = false;
    manager->ShowInterstitialAd(InterstitialAdPlacement::AppOpen, [&] { ran = true; });
    // Room for six loader passes, had the loader been running.
    Run(30);
    EXPECT_FALSE(manager->CanShowInterstitial());
    EXPECT_FALSE(manager->CanShowRewarded());
    EXPECT_FALSE(manager->BannerAdShowing());
    EXPECT_EQ(manager->GetBannerManager(), nullptr);
    EXPECT_FALSE(manager->IsLoaderRunning());
    EXPECT_TRUE(manager->RewardedAds().empty());
    EXPECT_TRUE(TestAds::LoadRequests().empty());
    EXPECT_TRUE(TestAds::Banners().empty());
    EXPECT_EQ(TestAds::ShowingAd(), nullptr);
    EXPECT_TRUE(SentEvents().empty());
    EXPECT_FALSE(ran);

    // Rewarded requests do not test the switch: with no units they end as "not loaded".
    manager->ShowRewardedAd(RewardedAdPlacement::Ticket, [&] { ran = true; });
    EXPECT_EQ(
        alerts->alerts, (std::vector<Alert> { { AdsAlertType::Warning, "Ads are loading!", "Please try again!" } }));
    EXPECT_EQ(SentEvents(), (std::vector<AnalyticsEvent> { { "RewardedNotLoaded", { { "Placement", "Ticket" } } } }));
    EXPECT_FALSE(ran);
}

TEST_F(AdsManagerTest, WithoutAnAlertsComponentTheToastGoesToTheLog)
{
    LogCapture log;
    // Leaves the scene without a component to show toasts. The fixture's alerts pointer must not
    // be used after this, so the result is read from the log, where title and description are
    // joined by a space.
    Object::Destroy(alerts->gameObject());
    AdsManager* manager = StartedManager(true);
    manager->ShowRewardedAd(RewardedAdPlacement::Ticket);
    EXPECT_EQ(log.Messages(LogLevel::Warning), (std::vector<std::string> { "Ads are loading! Please try again!" }));
}

TEST_F(AdsManagerTest, DestroyAdsTearsEverythingDownAndEnableAdsWithResetBuildsItAgain)
{
    adsData.rewardedAdConfigs = { Config(AdEcpm::AllPrices, "r") };
    adsData.interstitialAdConfigs = { Config(AdEcpm::AllPrices, "i") };
    adsData.bannerAdConfigs = { BannerConfig("b", AdPosition::Bottom) };
    AdsManager* manager = StartedManager();
    // Asked for before the banner has loaded; the manager has to remember the wish until then.
    manager->ShowBannerAd();
    Run(1);
    ASSERT_NE(manager->GetBannerManager(), nullptr);
    EXPECT_TRUE(manager->BannerAdShowing());
    ASSERT_EQ(TestAds::Banners().size(), 1u);
    EXPECT_TRUE(TestAds::Banners()[0]->IsOnScreen()) << "the wish made before the banners loaded is applied";
    int destroyedEvents = 0;
    Connection destroyed = BannerManager::OnBannerAdsDestroyed.Connect([&] { ++destroyedEvents; });

    // With the reset flag the existing ads are torn down first, which gives the first destroyed
    // event. The list then holds one rewarded unit and not two, so the rebuild replaces and does
    // not append. The earlier wish to show the banner does not survive.
    manager->EnableAds(true);
    EXPECT_EQ(destroyedEvents, 1);
    EXPECT_FALSE(manager->BannerAdShowing());
    EXPECT_EQ(manager->RewardedAds().size(), 1u);
    EXPECT_NE(manager->GetBannerManager(), nullptr);
    EXPECT_TRUE(manager->IsLoaderRunning());

    manager->DestroyAds();
    EXPECT_EQ(destroyedEvents, 2);
    EXPECT_EQ(manager->GetBannerManager(), nullptr);
    EXPECT_TRUE(manager->RewardedAds().empty());
    EXPECT_TRUE(manager->InterstitialAds().empty());
    EXPECT_FALSE(manager->IsLoaderRunning());
    // Gives loads still under way time to answer; a late answer must not leave a banner or
    // full-screen ad behind.
    Run(1);
    EXPECT_TRUE(TestAds::Banners().empty());
    EXPECT_EQ(TestAds::LiveFullScreenAds(), 0);
}

TEST_F(AdsManagerTest, DestroyingTheServiceTakesItsAdsWithItAndNothingCallsBackIntoIt)
{
    adsData.interstitialAdConfigs = { Config(AdEcpm::AllPrices, "i") };
    adsData.bannerAdConfigs = { BannerConfig("b", AdPosition::Top) };
    AdsManager* manager = StartedManager();
    Run(1);
    int closedEvents = 0;
    Connection closed = AdsManager::OnInterstitialAdClosed.Connect([&] { ++closedEvents; });
    manager->ShowInterstitialAd(InterstitialAdPlacement::AppOpen);
    ASSERT_TRUE(TestAds::ShowingAd());
    // Destroys the service while its ad is on screen. The two checks that follow run before
    // another frame, so the ads must go with the service and not at some later step.
    Object::Destroy(manager->gameObject());
    EXPECT_EQ(TestAds::ShowingAd(), nullptr);
    EXPECT_TRUE(TestAds::Banners().empty());
    // Longer than the 0.2 s completion delay and two loader passes, so a timer that outlived the
    // service would show up as a closed event or a live ad.
    Run(12);
    EXPECT_EQ(closedEvents, 0);
    EXPECT_EQ(TestAds::LiveFullScreenAds(), 0);
}
