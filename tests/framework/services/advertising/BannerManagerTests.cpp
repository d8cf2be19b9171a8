/*
 * Starts the banner service on a scripted ad platform and checks the heights it publishes, when
 * banners are on screen and what remains after destruction. Each test builds its canvases and
 * fills adsData first, then takes a manager from StartedManager() and moves time on with Run.
 * Until time has run the banner component exists but is not initialised, and several tests act
 * inside that gap. The fixture records the published heights, so a test can compare them with the
 * getters.
 */
#include "framework/services/advertising/BannerManager.h"
#include "platform/ads/BannerView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "tests/framework/services/advertising/AdsTestSupport.h"

using namespace AdsTestSupport;
using ::Platform::Ads::AdPosition;
using ::Platform::Ads::TestAds;
using ::Platform::Engine::Connection;
using ::Platform::Engine::GameObject;
using ::Platform::Engine::LogCapture;
using ::Platform::Engine::LogLevel;
using ::Platform::Engine::Screen;
namespace UI = ::Platform::UI;

namespace {

class BannerManagerTest : public AdsFixture {
protected:
    // A root canvas whose rectangle is `height` units tall on the current screen.
    static GameObject* MakeCanvas(const std::string& name, float height)
    {
        auto* object = GameObject::Create(name);
        object->AddComponent<UI::RectTransform>();
        auto* scaler = object->AddComponent<UI::CanvasScaler>();
        scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ConstantPixelSize);
        // Dividing the screen by the wanted height gives a rectangle of that height: 2400 pixels
        // at a factor of 4.8 are 500 units. The screen is read once, here, so a test that needs
        // another size must set it first.
        scaler->SetScaleFactor(float(Screen::height()) / height);
        object->AddComponent<UI::Canvas>();
        return object;
    }

    std::vector<std::pair<int, AdPosition>> heights;
    // Connected while the fixture is constructed, before a test can start a manager, so no early
    // height is missed.
    Connection heightConnection = BannerManager::OnBannerHeightChanged.Connect(
        [this](int units, AdPosition position) { heights.emplace_back(units, position); });
};

} // namespace

TEST_F(BannerManagerTest, HeightsArePublishedInTheMainCanvasUnitsSkippingTheLoadingCanvas)
{
    Screen::SetSize(1080, 2400);
    // Created first and with another height: if the manager measured this canvas, 150 pixels would
    // come out as about 31 units instead of 120.
    MakeCanvas("LoadingCanvas", 500);
    // The fraction shows that the height is rounded up before the division: 1920.4 counts as 1921
    // in the multiplier below, where rounding to nearest would give 1920.
    MakeCanvas("MainCanvas", 1920.4f);
    ::Platform::Ads::LoadScript top;
    top.BannerHeightPixels = 150;
    TestAds::SetLoadScript("top", top);
    ::Platform::Ads::LoadScript centre;
    centre.BannerHeightPixels = 100;
    TestAds::SetLoadScript("centre", centre);
    adsData.bannerAdConfigs = { BannerConfig("top", AdPosition::Top), BannerConfig("bottom", AdPosition::Bottom),
        BannerConfig("centre", AdPosition::Center) };
    AdsManager* manager = StartedManager();
    BannerManager* banners = manager->GetBannerManager();
    ASSERT_NE(banners, nullptr);
    EXPECT_FALSE(banners->IsInitialized());
    Run(1);
    ASSERT_TRUE(banners->IsInitialized());
    EXPECT_FLOAT_EQ(banners->PixelsToUnitsHeightMultiplier(), 1921.0f / 2400.0f);
    // 150 * 1921 / 2400 is 120.06, published as the whole number 120; the centre banner's 100
    // pixels give 80.04, so 80.
    EXPECT_EQ(banners->TopBannerHeight(), 120);
    // 50 dp at 3 pixels per dp: 150 pixels as well.
    EXPECT_EQ(banners->BottomBannerHeight(), 120);
    // Sorted by position so that the order in which the banners finish loading does not matter to
    // the comparison.
    std::sort(heights.begin(), heights.end(), [](auto& a, auto& b) { return int(a.second) < int(b.second); });
    EXPECT_EQ(heights,
        (std::vector<std::pair<int, AdPosition>> {
            { 120, AdPosition::Top }, { 120, AdPosition::Bottom }, { 80, AdPosition::Center } }));
}

TEST_F(BannerManagerTest, WithoutACanvasHeightsStayInPixels)
{
    LogCapture log;
    // A rectangle without a Canvas component does not count as a canvas, and the loading canvas is
    // passed over, so the search ends with nothing.
    GameObject::Create("LoadingScreen")->AddComponent<UI::RectTransform>();
    MakeCanvas("LoadingCanvas", 500);
    adsData.bannerAdConfigs = { BannerConfig("bottom", AdPosition::Bottom) };
    AdsManager* manager = StartedManager();
    Run(1);
    BannerManager* banners = manager->GetBannerManager();
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string> { "No Canvas found in the scene." }));
    // A multiplier of 1 is the fallback, which leaves the 150 pixels of the banner as 150.
    EXPECT_FLOAT_EQ(banners->PixelsToUnitsHeightMultiplier(), 1.0f);
    EXPECT_EQ(banners->BottomBannerHeight(), 150);
    EXPECT_TRUE(log.Contains(Colored("BannerManager") + " initialized."));
}

TEST_F(BannerManagerTest, ShowBeforeInitialisationWaitsForTheLoadsAndHideWorksAtAnyTime)
{
    MakeCanvas("MainCanvas", 2340);
    adsData.bannerAdConfigs = { BannerConfig("bottom", AdPosition::Bottom) };
    AdsManager* manager = StartedManager();
    BannerManager* banners = manager->GetBannerManager();
    banners->ShowBannerAd();
    Run(1);
    ASSERT_EQ(TestAds::Banners().size(), 1u);
    EXPECT_FALSE(TestAds::Banners()[0]->IsOnScreen()) << "a direct show before initialisation is not kept";

    // Once the banners are loaded, a show through the ads manager takes effect at once, without
    // another frame.
    manager->ShowBannerAd();
    EXPECT_TRUE(TestAds::Banners()[0]->IsOnScreen());
    manager->HideBannerAd();
    EXPECT_FALSE(TestAds::Banners()[0]->IsOnScreen());
    EXPECT_FALSE(manager->BannerAdShowing());
}

TEST_F(BannerManagerTest, DestroyRaisesItsEventOnceAndLeavesNoBannerBehind)
{
    MakeCanvas("MainCanvas", 2340);
    adsData.bannerAdConfigs = { BannerConfig("top", AdPosition::Top), BannerConfig("bottom", AdPosition::Bottom) };
    AdsManager* manager = StartedManager();
    manager->ShowBannerAd();
    Run(1);
    EXPECT_EQ(TestAds::Banners().size(), 2u);
    int destroyed = 0;
    Connection connection = BannerManager::OnBannerAdsDestroyed.Connect([&] { ++destroyed; });
    BannerManager* banners = manager->GetBannerManager();
    banners->Destroy();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(TestAds::Banners().empty());
    EXPECT_EQ(manager->GetBannerManager(), nullptr) << "the component is removed";
    // More frames give any delayed clean-up of the component the chance to raise the event again;
    // the count must stay at one.
    Run(1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(BannerManagerTest, TheManagerIsGoneBeforeItsFirstFramesNothingLoads)
{
    MakeCanvas("MainCanvas", 2340);
    adsData.bannerAdConfigs = { BannerConfig("bottom", AdPosition::Bottom) };
    AdsManager* manager = StartedManager();
    manager->DestroyAds();
    Run(2);
    EXPECT_TRUE(TestAds::Banners().empty());
    // The count tells "never requested" from "loaded and then destroyed", which would leave the
    // banner list just as empty.
    EXPECT_EQ(TestAds::LoadRequestCount("bottom"), 0);
}
