/*
 * Exercises banner views from sizing through loading and hiding to destruction, on the engine's
 * virtual clock. Each load is answered by a script held in TestAds, so a test sets its script
 * first, connects listeners, calls LoadAd and then runs the engine past the scripted delay.
 * TestAds also keeps the registry of live banners, which the tests read to see that a destroyed
 * view has left it.
 */
#include "platform/ads/BannerView.h"
#include "platform/ads/MobileAds.h"
#include "platform/engine/Time.h"
#include "tests/platform/ads/AdsTestFixture.h"

using namespace Platform::Ads;
using Platform::Engine::Screen;

using BannerViewTest = AdsTest;

TEST_F(BannerViewTest, AdaptiveSizesFollowTheScreenAndPixelsFollowTheDeviceScale)
{
    Screen::SetSize(1080, 2340);
    EXPECT_FLOAT_EQ(MobileAds::GetDeviceScale(), 3.0f);
    AdSize adaptive = AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth);
    // 1080 pixels / 3 pixels per dp = 360 dp.
    EXPECT_EQ(adaptive.Width(), 360);
    EXPECT_EQ(adaptive.Height(), 56);
    EXPECT_EQ(adaptive.AdType(), AdSize::Type::AnchoredAdaptive);
    // Wide screens stop at 90 dp; short ones never go under 50 dp.
    EXPECT_EQ(AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(800).Height(), 90);
    // The width in pixels is unchanged, yet the height falls from 56 to 50 dp: the adaptive size
    // depends on the screen's height as well.
    Screen::SetSize(1080, 600);
    EXPECT_EQ(AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth).Height(), 50);
    Screen::SetSize(1080, 2340);

    TestAds::SetDeviceScale(2);
    BannerView view("unit", AdSize::Banner, AdPosition::Top);
    // At 2 pixels per dp, 100 x 640 pixels stand for a banner 50 dp high and 320 dp wide.
    EXPECT_FLOAT_EQ(view.GetHeightInPixels(), 100);
    EXPECT_FLOAT_EQ(view.GetWidthInPixels(), 640);
}

TEST_F(BannerViewTest, ALoadedBannerIsOnScreenUnlessHiddenAndReportsItsHeight)
{
    LoadScript script;
    script.BannerHeightPixels = 150;
    TestAds::SetLoadScript(AdFormat::Banner, script);
    BannerView view("unit", AdSize::Banner, AdPosition::Bottom);
    int loaded = 0;
    auto connection = view.OnBannerAdLoaded.Connect([&] { ++loaded; });
    view.LoadAd({});
    EXPECT_FALSE(view.IsOnScreen());
    Run(0.6);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(view.IsOnScreen());
    EXPECT_FLOAT_EQ(view.GetHeightInPixels(), 150);
    // Hiding keeps the loaded ad: the Show below brings it back at once, without another LoadAd or
    // a frame in between.
    view.Hide();
    EXPECT_FALSE(view.IsOnScreen());
    view.Show();
    EXPECT_TRUE(view.IsOnScreen());
}

TEST_F(BannerViewTest, ANewLoadDropsTheAnswerToTheOldOneAndFailuresAreReported)
{
    LoadScript slow;
    slow.DelaySeconds = 1.0;
    LoadScript failing;
    failing.DelaySeconds = 0.2;
    failing.Outcome = LoadOutcome::Failure;
    failing.ErrorMessage = "Nope.";
    // The queue is used in order: the first LoadAd takes the slow success, due at 1.0 s, and the
    // second the failure, due at 0.2 s. Running for 1.5 s passes both times, so an old answer that
    // was not dropped would be counted in loaded.
    TestAds::QueueLoadScripts("unit", { slow, failing });
    BannerView view("unit", AdSize::Banner, AdPosition::Top);
    int loaded = 0;
    std::vector<std::string> failures;
    auto a = view.OnBannerAdLoaded.Connect([&] { ++loaded; });
    auto b =
        view.OnBannerAdLoadFailed.Connect([&](const LoadAdError& error) { failures.push_back(error.GetMessage()); });
    view.LoadAd({});
    view.LoadAd({});
    Run(1.5);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(failures, (std::vector<std::string> { "Nope." }));
    EXPECT_FALSE(view.IsLoaded());
}

TEST_F(BannerViewTest, DestroyedViewsRaiseNothingAndLeaveTheRegistry)
{
    auto first = std::make_unique<BannerView>("a", AdSize::Banner, AdPosition::Top);
    BannerView second("b", AdSize::Banner, AdPosition::Bottom);
    EXPECT_EQ(TestAds::Banners().size(), 2u);
    int loaded = 0;
    auto connection = second.OnBannerAdLoaded.Connect([&] { ++loaded; });
    first->LoadAd({});
    second.LoadAd({});
    // The two views end in different ways while their loads are pending: one by Destroy, with the
    // object still alive, the other by its destructor.
    second.Destroy();
    first.reset();
    Run(1);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(TestAds::Banners().empty());
    second.Show();
    EXPECT_FALSE(second.IsOnScreen());
}

TEST_F(BannerViewTest, AListenerMayDestroyTheViewWhileItsEventIsRaised)
{
    auto view = std::make_unique<BannerView>("a", AdSize::Banner, AdPosition::Top);
    int calls = 0;
    auto first = view->OnBannerAdLoaded.Connect([&] {
        ++calls;
        // Destroys the view, and with it the event, from inside that event's delivery. The
        // connection outlives both, so its own destructor later has to cope with an event that is
        // gone.
        view.reset();
    });
    view->LoadAd({});
    Run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(TestAds::Banners().empty());
}
