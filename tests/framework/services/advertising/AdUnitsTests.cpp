/*
 * Checks advertising from configuration to single ad units. The first tests cover which entries
 * are valid for a store, how they load from JSON and how the factories turn them into units. Then
 * come the throttling and error handling of loads, with a fake unit that only counts. The last
 * tests drive real rewarded, interstitial and banner units against scripted ad answers, advancing
 * time with Run, so their expectations depend on the exact waits between the calls.
 */
#include "framework/services/advertising/AdLoadingUtils.h"
#include "framework/services/advertising/AdsConfigurationUtils.h"
#include "framework/services/advertising/AdsUtils.h"
#include "framework/services/advertising/BannerAdContainer.h"
#include "framework/services/advertising/InterstitialAdContainer.h"
#include "framework/services/advertising/RewardedAdContainer.h"
#include "platform/ads/DeviceIdentifier.h"
#include "platform/ads/MobileAds.h"
#include "tests/framework/services/advertising/AdsTestSupport.h"

#include <stdexcept>

using namespace AdsTestSupport;
using ::Platform::Ads::AdPosition;
using ::Platform::Ads::TestAds;
using ::Platform::Engine::Engine;
using ::Platform::Engine::LogCapture;
using ::Platform::Engine::LogLevel;

namespace {

// A unit that counts its loads; it can be loaded by hand and made to throw.
class FakeContainer : public IAdContainer {
public:
    explicit FakeContainer(std::string id, bool throws = false)
        : id(std::move(id))
        , throws(throws)
    {
    }
    AdEcpm Ecpm() const override { return AdEcpm::AllPrices; }
    bool IsLoaded() const override { return loaded; }
    bool CanShowAd() const override { return loaded; }
    std::string AdIdentifier() const override { return id; }
    void DestroyAd() override { loaded = false; }
    // A throwing unit fails before it counts. A normal load leaves the loaded flag alone, so a
    // test sets it by hand when it needs a loaded unit.
    void LoadAd() override
    {
        if (throws) throw std::runtime_error("boom");
        ++loads;
    }
    void ShowAd(std::function<void()>) override { }
    std::string ToString() const override { return "Fake(" + id + ")"; }

    std::string id;
    bool throws;
    bool loaded { false };
    int loads { 0 };
};

using AdUnitsTest = AdsFixture;

} // namespace

TEST_F(AdUnitsTest, TheConfigurationTestAndTheUnitIdLookupAgree)
{
    struct Case {
        std::vector<AdDataPlacement> placements;
        bool valid;
        std::string id;
    };
    // An entry is valid if it has a non-blank id for the asked store. Ids are trimmed, blank ones
    // and those of another store are skipped, and the first that remains wins, as with "a" before
    // "b".
    const Case cases[] = {
        { { { StorePlatform::GooglePlay, "  ca-app/1 \t" } }, true, "ca-app/1" },
        // A blank first placement no longer makes the entry valid with an empty id: the next one is used.
        { { { StorePlatform::GooglePlay, "" }, { StorePlatform::GooglePlay, "ca-app/2" } }, true, "ca-app/2" },
        { { { StorePlatform::GooglePlay, "   " } }, false, "" },
        { { { StorePlatform::AppStore, "ca-app/3" } }, false, "" },
        { { { StorePlatform::GooglePlay, "a" }, { StorePlatform::GooglePlay, "b" } }, true, "a" },
        { {}, false, "" },
    };
    for (const Case& c : cases) {
        AdDataConfig config;
        config.adPlacements = c.placements;
        EXPECT_EQ(config.IsConfigValid(StorePlatform::GooglePlay), c.valid) << c.id;
        EXPECT_EQ(config.GetAdId(StorePlatform::GooglePlay), c.id);
        // Stated as an implication: either the entry is invalid or its id is non-empty. This ties
        // the two methods together even if both expectations in the table were changed.
        EXPECT_TRUE(
            !config.IsConfigValid(StorePlatform::GooglePlay) || !config.GetAdId(StorePlatform::GooglePlay).empty());
    }
}

TEST_F(AdUnitsTest, TheAssetKeepsOnlyTheEntriesOfThePlatformInOrder)
{
    // The first rewarded entry has a placement for the other store only, so it must vanish from
    // the Google Play list while the remaining two keep their order. The lower-case "mediumfloor"
    // and "top" check that names are matched without regard to case, and the interstitial list is
    // left out altogether.
    adsData.Load(nlohmann::json::parse(R"({
        "rewardedAdConfigs": [
            { "ecpm": "HighFloor", "adPlacements": [ { "platform": "AppStore", "adId": "ios-only" } ] },
            { "ecpm": "mediumfloor", "adPlacements": [ { "platform": "GooglePlay", "adId": "android" } ] },
            { "ecpm": "AllPrices", "adPlacements": [ { "platform": "GooglePlay", "adId": "android-2" } ] }
        ],
        "bannerAdConfigs": [ { "adaptive": true, "adPosition": "top", "adPlacements": [ { "platform": "GooglePlay", "adId": "b" } ] } ]
    })"));
    auto rewarded = adsData.RewardedAdConfigs(StorePlatform::GooglePlay);
    ASSERT_EQ(rewarded.size(), 2u);
    EXPECT_EQ(rewarded[0].ecpm, AdEcpm::MediumFloor);
    EXPECT_EQ(rewarded[1].GetAdId(StorePlatform::GooglePlay), "android-2");
    EXPECT_EQ(adsData.RewardedAdConfigs(StorePlatform::AppStore).size(), 1u);
    // A list absent from the JSON reads as empty instead of failing.
    EXPECT_TRUE(adsData.InterstitialAdConfigs(StorePlatform::GooglePlay).empty());
    auto banners = adsData.BannerAdConfigs(StorePlatform::GooglePlay);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(banners[0].IsAdaptive());
    EXPECT_EQ(banners[0].AdPosition(), AdPosition::Top);

    // The built-in asset lists the SDK's test units for both stores.
    auto* asset = AdvertisingDataSo::Instance();
    ASSERT_NE(asset, nullptr);
    // at(0) throws on an empty list, so an asset without entries fails the test instead of reading
    // out of bounds.
    EXPECT_EQ(asset->InterstitialAdConfigs(StorePlatform::AppStore).at(0).GetAdId(StorePlatform::AppStore),
        AdsUtils::GetTestInterstitialId());
    EXPECT_EQ(asset->RewardedAdConfigs(StorePlatform::GooglePlay).at(0).GetAdId(StorePlatform::GooglePlay),
        AdsUtils::GetTestRewardedId());
    EXPECT_EQ(asset->BannerAdConfigs(StorePlatform::GooglePlay).at(0).GetAdId(StorePlatform::GooglePlay),
        AdsUtils::GetTestBannerId());
}

TEST_F(AdUnitsTest, FactoriesMakeOneUnitPerEntryOrTheTestUnitsInTestMode)
{
    auto request = std::make_shared<const ::Platform::Ads::AdRequest>();
    std::vector<AdDataConfig> configs { Config(AdEcpm::HighFloor, " h "), Config(AdEcpm::AllPrices, "a") };
    auto rewarded = AdsConfigurationUtils::ConfigureRewardedAds(configs, false, StorePlatform::GooglePlay, request);
    ASSERT_EQ(rewarded.size(), 2u);
    EXPECT_EQ(rewarded[0]->Ecpm(), AdEcpm::HighFloor);
    // The configured id is " h "; the unit gets it trimmed.
    EXPECT_EQ(rewarded[0]->AdIdentifier(), "h");
    EXPECT_TRUE(AdsConfigurationUtils::ConfigureInterstitialAds({}, false, StorePlatform::GooglePlay, request).empty());

    // In test mode the configured entries do not matter: two entries give one unit, and the empty
    // interstitial list gives one as well, each with a test id.
    auto testRewarded = AdsConfigurationUtils::ConfigureRewardedAds(configs, true, StorePlatform::GooglePlay, request);
    auto testInterstitial =
        AdsConfigurationUtils::ConfigureInterstitialAds({}, true, StorePlatform::GooglePlay, request);
    ASSERT_EQ(testRewarded.size(), 1u);
    ASSERT_EQ(testInterstitial.size(), 1u);
    EXPECT_EQ(testRewarded[0]->AdIdentifier(), "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(testRewarded[0]->Ecpm(), AdEcpm::AllPrices);
    EXPECT_EQ(testInterstitial[0]->AdIdentifier(), "ca-app-pub-3940256099942544/1033173712");

    auto banners = AdsConfigurationUtils::ConfigureBannerAds(
        { BannerConfig("b", AdPosition::Bottom) }, true, StorePlatform::GooglePlay, request, {});
    // One bottom banner is configured, yet test mode gives two, top first and then bottom, so both
    // positions can be tried.
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0]->AdPosition(), AdPosition::Top);
    EXPECT_EQ(banners[1]->AdPosition(), AdPosition::Bottom);
    EXPECT_EQ(banners[0]->AdIdentifier(), "ca-app-pub-3940256099942544/6300978111");
}

TEST_F(AdUnitsTest, LoadsAreThrottledPerUnitUnlessForced)
{
    AdLoadingUtils::Timestamps timestamps;
    FakeContainer unit("u");
    Run(20); // far from zero, so the -1000 start is what lets the first load through
    AdLoadingUtils::LoadAdContainer(unit, timestamps, 9, AdLoadingUtils::Loading::Throttled);
    EXPECT_EQ(unit.loads, 1) << "a first load is never throttled";
    Run(3);
    AdLoadingUtils::LoadAdContainer(unit, timestamps, 9, AdLoadingUtils::Loading::Throttled);
    EXPECT_EQ(unit.loads, 1) << "3 s after the last request";
    // The forced load also restarts the waiting time. After the next 8.9 s, 11.9 s have passed
    // since the first load but only 8.9 s since this one, so the throttled load is still refused;
    // another 0.2 s makes 9.1 s and it goes through.
    AdLoadingUtils::LoadAdContainer(unit, timestamps, 9, AdLoadingUtils::Loading::Forced);
    EXPECT_EQ(unit.loads, 2) << "a forced load goes at once";
    Run(8.9);
    AdLoadingUtils::LoadAdContainer(unit, timestamps, 9, AdLoadingUtils::Loading::Throttled);
    EXPECT_EQ(unit.loads, 2);
    Run(0.2);
    AdLoadingUtils::LoadAdContainer(unit, timestamps, 9, AdLoadingUtils::Loading::Throttled);
    EXPECT_EQ(unit.loads, 3);

    unit.loaded = true;
    // 30 s is far beyond the 9 s limit, so only the loaded flag can hold this load back.
    Run(30);
    AdLoadingUtils::LoadAdContainer(unit, timestamps, 9, AdLoadingUtils::Loading::Throttled);
    EXPECT_EQ(unit.loads, 3) << "a loaded unit is left alone";
    AdLoadingUtils::LoadAdContainer(unit, timestamps, 9, AdLoadingUtils::Loading::Forced);
    EXPECT_EQ(unit.loads, 4) << "unless forced";
}

TEST_F(AdUnitsTest, AUnitThatThrowsIsLoggedAndTheOthersStillLoad)
{
    LogCapture log;
    auto bad = std::make_shared<FakeContainer>("bad", true);
    auto good = std::make_shared<FakeContainer>("good");
    AdLoadingUtils::Timestamps timestamps;
    // The throwing unit comes first on purpose: if its exception escaped, the good one behind it
    // would not be loaded.
    AdLoadingUtils::LoadAdContainers({ bad, good }, timestamps, 9);
    EXPECT_EQ(good->loads, 1);
    EXPECT_EQ(
        log.Messages(LogLevel::Error), (std::vector<std::string> { "Error loading ad container Fake(bad): boom" }));
}

TEST_F(AdUnitsTest, SdkSettingsAndTheTestDevice)
{
    LogCapture log;
    ::Platform::Ads::DeviceIdentifier::Set("0a1b2c3d");
    // The two calls differ in the first and last arguments. After this one the list of test
    // devices is empty; after the second it holds the simulator entry and the device id.
    AdsConfigurationUtils::ConfigureAdMobSettings(true, true, false);
    EXPECT_TRUE(::Platform::Ads::MobileAds::IsiOSAppPauseOnBackground());
    EXPECT_TRUE(::Platform::Ads::MobileAds::GetRequestConfiguration().TestDeviceIds.empty());
    AdsConfigurationUtils::ConfigureAdMobSettings(false, true, true);
    // The device id was set in lower case and is expected in upper case.
    EXPECT_EQ(::Platform::Ads::MobileAds::GetRequestConfiguration().TestDeviceIds,
        (std::vector<std::string> { "SIMULATOR", "0A1B2C3D" }));
    EXPECT_TRUE(log.Contains("Device is now registered as test!"));
}

TEST_F(AdUnitsTest, RewardedUnitLogsItsLoadsAndPaysOnlyForAWatchedAd)
{
    LogCapture log;
    auto request = std::make_shared<const ::Platform::Ads::AdRequest>();
    auto unit = std::make_shared<RewardedAdContainer>(AdEcpm::HighFloor, "r", request);

    // One script is queued for one load, so this failure applies to the next load only. After the
    // two scripted loads the queue is empty and the loads in the loop succeed.
    TestAds::QueueLoadScripts("r", { Failing() });
    unit->LoadAd();
    Run(0.6);
    EXPECT_TRUE(log.Contains("RewardedAd failed to load with error: No fill."));
    ::Platform::Ads::LoadScript nothing;
    // Here the answer carries neither an ad nor an error, so the unit has to check for a missing
    // ad separately and logs a message without a reason.
    nothing.Outcome = ::Platform::Ads::LoadOutcome::NoAd;
    TestAds::QueueLoadScripts("r", { nothing });
    unit->LoadAd();
    Run(0.6);
    EXPECT_TRUE(log.Contains("RewardedAd failed to load."));
    EXPECT_FALSE(unit->IsLoaded());

    // The same unit goes through both rounds, first closed early and then watched, which also
    // shows that it can be loaded again after its ad was destroyed.
    for (bool watch : { false, true }) {
        unit->LoadAd();
        Run(0.6);
        ASSERT_TRUE(unit->CanShowAd());
        EXPECT_TRUE(log.Contains(Colored("RewardedAd") + " loaded. eCPM: HighFloor"));
        int paid = 0;
        unit->ShowAd([&] { ++paid; });
        // After 5.05 s the reward has just been earned, while after 1 s it has not. The extra time
        // is kept short because the payment follows 0.2 s after the reward: at 5.15 s nothing may
        // be paid yet, and by 5.35 s it must be.
        Run(watch ? 5.05 : 1.0);
        TestAds::CloseShowingAd();
        Run(0.1);
        EXPECT_EQ(paid, 0) << "0.2 s after the reward at the earliest";
        Run(0.2);
        EXPECT_EQ(paid, watch ? 1 : 0);
        EXPECT_FALSE(unit->IsLoaded()) << "a closed ad is destroyed";
        // The count covers the ads themselves, so it also catches one that the unit forgot without
        // destroying.
        EXPECT_EQ(TestAds::LiveFullScreenAds(), 0);
    }
    EXPECT_TRUE(log.Contains(Colored("RewardedAd") + " watched. eCPM: " + Colored("HighFloor")));
}

TEST_F(AdUnitsTest, InterstitialUnitCompletes02SecondsAfterCloseAndDropsItsCallbackWhenItCannotOpen)
{
    LogCapture log;
    auto request = std::make_shared<const ::Platform::Ads::AdRequest>();
    auto unit = std::make_shared<InterstitialAdContainer>(AdEcpm::MediumFloor, "i", request);
    unit->LoadAd();
    Run(0.6);
    ASSERT_TRUE(unit->CanShowAd());
    int completed = 0;
    unit->ShowAd([&] { ++completed; });
    Run(1);
    TestAds::CloseShowingAd();
    // 0.15 s after the close the callback is still due, and with the next 0.1 s the total of 0.25
    // s is past the 0.2 s delay.
    Run(0.15);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(unit->IsLoaded()) << "destroyed only once the callback ran";
    Run(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(unit->IsLoaded());
    EXPECT_TRUE(log.Contains(Colored("InterstitialAd") + " watched. eCPM: MediumFloor"));

    ::Platform::Ads::ShowScript failing;
    // The ad loads normally and fails only when shown, so the failure reaches the unit after it
    // has taken the callback.
    failing.FailToOpen = true;
    failing.ErrorMessage = "Cannot open.";
    TestAds::SetShowScript(::Platform::Ads::AdFormat::Interstitial, failing);
    unit->LoadAd();
    Run(0.6);
    unit->ShowAd([&] { ++completed; });
    Run(1);
    // Still 1 from the first ad: a failed opening drops the callback instead of completing it, and
    // the unit is emptied so that it can be loaded anew.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(unit->IsLoaded());
    EXPECT_EQ(log.Messages(LogLevel::Error),
        (std::vector<std::string> { "InterstitialAd failed to open full screen content with error : Cannot open." }));
}

TEST_F(AdUnitsTest, AnAnswerToASupersededLoadIsNotTaken)
{
    auto request = std::make_shared<const ::Platform::Ads::AdRequest>();
    auto unit = std::make_shared<InterstitialAdContainer>(AdEcpm::AllPrices, "i", request);
    unit->LoadAd();
    Run(0.2);
    // The load is still unanswered after 0.2 s. Its answer arrives during the next 0.5 s, and the
    // unit must refuse it and leave no live ad behind.
    unit->DestroyAd();
    Run(0.5);
    EXPECT_FALSE(unit->IsLoaded());
    EXPECT_EQ(TestAds::LiveFullScreenAds(), 0);

    unit->LoadAd();
    // This drops the last owner while a load is running, so the answer finds no unit. It must not
    // touch the destroyed object, and the ad it brings has to be released all the same.
    unit.reset();
    Run(0.6);
    EXPECT_EQ(TestAds::LiveFullScreenAds(), 0);
}

TEST_F(AdUnitsTest, AFailedBannerRetriesAfter10SecondsKeepingItsShowingState)
{
    LogCapture log;
    auto request = std::make_shared<const ::Platform::Ads::AdRequest>();
    std::vector<std::pair<float, AdPosition>> heights;
    auto banner =
        std::make_shared<BannerAdContainer>(AdEcpm::AllPrices, "b", request, BannerAdContainer::Sizing::Standard,
            AdPosition::Top, [&](float px, AdPosition position) { heights.emplace_back(px, position); });
    // Only one failure is queued, so the automatic retry that follows succeeds.
    TestAds::QueueLoadScripts("b", { Failing() });
    banner->LoadAd(true);
    Run(0.6);
    EXPECT_TRUE(log.Contains("Banner view failed to load an ad with error : No fill."));
    EXPECT_TRUE(banner->IsReloadPending());
    EXPECT_EQ(TestAds::LoadRequestCount("b"), 1);
    // The failure came somewhere within the first 0.6 s. At 10.4 s after the request the 10 s wait
    // is not over yet, and by 10.7 s it is, so these two runs bracket the retry.
    Run(9.8);
    EXPECT_EQ(TestAds::LoadRequestCount("b"), 1);
    Run(0.3);
    EXPECT_EQ(TestAds::LoadRequestCount("b"), 2) << "reloaded 10 s after the failure";
    Run(0.6);
    ASSERT_TRUE(banner->IsLoaded());
    EXPECT_TRUE(banner->IsShowing());
    EXPECT_TRUE(banner->View()->IsOnScreen()) << "the showing state survived the reload";
    // One entry only: the failed load reported no height, and the successful one reported it once.
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_FLOAT_EQ(heights[0].first, 150.0f) << "50 dp at 3 pixels per dp";
    EXPECT_EQ(heights[0].second, AdPosition::Top);

    // Hidden while a reload waits: the reload keeps it hidden.
    TestAds::QueueLoadScripts("b", { Failing() });
    banner->LoadAd();
    Run(0.6);
    // Hiding comes after the failure and before the retry, so the retry has to use the state at
    // its own time and not the one from the failed load.
    banner->HideAd();
    // Long enough for the 10 s wait and for the new load to be answered.
    Run(10.6);
    ASSERT_TRUE(banner->IsLoaded());
    EXPECT_FALSE(banner->View()->IsOnScreen());

    // Destroying the banner stops a pending reload.
    TestAds::QueueLoadScripts("b", { Failing() });
    banner->LoadAd(true);
    Run(0.6);
    banner->DestroyBannerAd();
    // Twice the retry delay, so a reload that was still scheduled would show up in the count.
    Run(20);
    // The five requests are the first failure and its retry, the second failure and its retry, and
    // the last failure, which gets none.
    EXPECT_EQ(TestAds::LoadRequestCount("b"), 5) << "no reload after the destroy";
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_TRUE(TestAds::Banners().empty());
}
