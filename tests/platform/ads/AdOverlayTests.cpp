// The test ads as the user sees them: overlays drawn by the UI layer above a test scene, tapped through the
// event system, and a headless script that screenshots an interstitial and a banner.

#include "platform/ads/AppStateEventNotifier.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/consent/ConsentForm.h"
#include "platform/ads/consent/ConsentInformation.h"
#include "platform/ads/consent/TestConsent.h"
#include "platform/engine/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIObject.h"
#include "platform/ui/UIRenderer.h"
#include "tests/platform/ads/AdsTestFixture.h"

#include "platform/host/UiSurface.h"
#include <filesystem>

#include <fstream>
#include <sstream>

using namespace Platform::Ads;
using Platform::Engine::Color;
using Platform::Engine::Engine;
using Platform::Engine::GameObject;
using Platform::Engine::Screen;
namespace UI = Platform::UI;

namespace {

// Adds a portrait screen and a small scene to the ads fixture, so that one pixel's colour tells
// whether the scene or an overlay is in front. The block is 600 x 600 around the centre of a 1080
// x 2340 screen, so the pixel (540, 1170) that the tests read lies well inside it.
class AdOverlayTest : public AdsTest {
protected:
    void SetUp() override
    {
        AdsTest::SetUp();
        // The pixel positions in the tests count on this size, so a change here has to be carried
        // over to them.
        Screen::SetSize(1080, 2340);
        BuildTestScene();
    }

    // A plain page: a light background, a title and a coloured block in the middle.
    static void BuildTestScene()
    {
        UI::Canvas* canvas = UI::CreateCanvas("TestScene");
        GameObject* root = canvas->gameObject();
        auto* background = UI::CreateUIObject<UI::Image>("Background", root);
        UI::RectTransform::Of(background->gameObject())->StretchToParent();
        // The tests recognise these colours: a red of 236 means the bare background and a green of
        // 160 means the block.
        background->SetColor(Color::FromBytes(236, 240, 245));
        auto* block = UI::CreateUIObject<UI::Image>("Block", root);
        UI::RectTransform::Of(block->gameObject())->SetSizeDelta({ 600, 600 });
        block->SetColor(Color::FromBytes(40, 160, 90));
        auto* title = UI::CreateUIObject<UI::Text>("Title", root);
        auto* titleRect = UI::RectTransform::Of(title->gameObject());
        // Anchor and pivot are both the middle of the top edge, so the position of -120 puts the
        // title's own top edge 120 units below the top of the canvas.
        titleRect->SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
        titleRect->SetPivot({ 0.5f, 1 });
        titleRect->SetSizeDelta({ 900, 120 });
        titleRect->SetAnchoredPosition({ 0, -120 });
        title->SetText("Test scene");
        title->SetFontSize(72);
        title->SetColor(Color::FromBytes(20, 20, 20));
        title->SetAlignment(UI::TextAlignment::Center);
        UI::CreateEventSystem();
    }

    // Loads an interstitial and a bottom banner, gives both 0.6 s to answer, and then shows the
    // interstitial over the banner. The result is null if the load gave no ad, so callers assert
    // on it before they use it. The banner goes back through the parameter because the view has to
    // outlive this call to stay on screen.
    static std::shared_ptr<InterstitialAd> ShowInterstitialAndBanner(std::unique_ptr<BannerView>& banner)
    {
        std::shared_ptr<InterstitialAd> ad;
        // The callback writes to a local by reference, so its answer has to arrive during the Run
        // below, before this method returns.
        InterstitialAd::Load(
            "unit", {}, [&](std::shared_ptr<InterstitialAd> loaded, std::optional<LoadAdError>) { ad = loaded; });
        banner = std::make_unique<BannerView>("banner",
            AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth), AdPosition::Bottom);
        banner->LoadAd({});
        Run(0.6);
        if (ad) ad->Show();
        // About ten frames of 0.01 s, so that the overlay is up when the caller looks for its
        // objects.
        Run(0.1);
        return ad;
    }

    // Reads the whole file into memory and decodes it. A file that can't be opened gives an empty
    // byte list and no error of its own, so callers check the result before they call Value().
    static Platform::Render::RenderResult<Platform::Render::Image> ReadPng(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        // The extra parentheses around the first argument keep the line from being parsed as a
        // function declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return Platform::Render::DecodePng(bytes);
    }

    // Makes sure the folder exists before it returns the path. Creating a folder that is already
    // there is not an error, so each test can call this without regard to which ran first.
    static std::string ScreenshotPath(const std::string& name)
    {
        std::filesystem::create_directories(ADS_SCREENSHOT_DIR);
        return std::string(ADS_SCREENSHOT_DIR) + "/" + name;
    }
};

} // namespace

// Reads the same centre pixel before and after the ad is closed. The close goes through a tap on
// the button and not through a direct call, so the test also covers the way from the button to the
// ad's closed event.
TEST_F(AdOverlayTest, TheAdCoversTheSceneAndItsCloseButtonEndsIt)
{
    std::unique_ptr<BannerView> banner;
    auto ad = ShowInterstitialAndBanner(banner);
    ASSERT_TRUE(ad);
    int closed = 0;
    // The listener is connected after the ad is shown but before the tap, in time for the one
    // event it counts. Holding the connection in a local keeps the listener attached until the
    // test ends.
    auto connection = ad->OnAdFullScreenContentClosed.Connect([&] { ++closed; });
    ASSERT_NE(UI::UIDriver::Find("AdsSdkOverlay/FullScreenAd/CloseButton"), nullptr);
    EXPECT_EQ(UI::UIDriver::TextOf("AdsSdkOverlay/FullScreenAd/Title"), "Test Ad");
    EXPECT_TRUE(TestAds::IsSdkOverlay(UI::UIDriver::Find("AdsSdkOverlay/FullScreenAd")));
    EXPECT_FALSE(TestAds::IsSdkOverlay(UI::UIDriver::Find("TestScene")));

    const auto& covered = UI::UIRenderer::RenderScreen();
    ASSERT_TRUE(Platform::Render::WritePngFile(covered, ScreenshotPath("overlay_covered.png")));
    // The block would sum to 40 + 160 + 90 = 290 and the background to 236 + 240 + 245 = 721, so
    // neither of them can pass the limit of 150.
    auto middle = covered.PixelAt(540, 1170);
    EXPECT_LT(int(middle.r) + middle.g + middle.b, 150) << "the dark ad covers the green block";

    auto gesture = UI::UIDriver::Tap("AdsSdkOverlay/FullScreenAd/CloseButton");
    ASSERT_TRUE(gesture.ok) << gesture.error;
    Run(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TestAds::ShowingAd(), nullptr);
    EXPECT_EQ(UI::UIDriver::Find("AdsSdkOverlay/FullScreenAd"), nullptr);

    const auto& uncovered = UI::UIRenderer::RenderScreen();
    auto block = uncovered.PixelAt(540, 1170);
    EXPECT_EQ(block.g, 160) << "the scene shows again";
    // The adaptive banner (56 dp at 3 pixels per dp) is the bottom strip of the screen.
    auto strip = uncovered.PixelAt(540, 2340 - 80);
    // 56 dp x 3 = 168 pixels, so the banner takes the rows from 2172 down. Row 2260 lies inside it
    // and row 2140 above it, where the background shows.
    EXPECT_EQ(strip.r, 250);
    EXPECT_EQ(strip.g, 204);
    auto above = uncovered.PixelAt(540, 2340 - 200);
    EXPECT_EQ(above.r, 236) << "nothing above the banner's height";

    // The interstitial has already gone, so the banner is the last thing the overlay shows. Hiding
    // it has to switch off the overlay's root object too, which Find must still return while it is
    // inactive.
    banner->Hide();
    Run(0.05);
    EXPECT_EQ(UI::UIRenderer::RenderScreen().PixelAt(540, 2340 - 80).r, 236) << "a hidden banner leaves the screen";
    EXPECT_FALSE(UI::UIDriver::Find("AdsSdkOverlay")->activeSelf()) << "the overlay is off while it shows nothing";
}

// Refuses consent through the form's own button. The region is set before the update, because the
// update is what turns it into a status that requires a form.
TEST_F(AdOverlayTest, TheConsentFormAnswersThroughItsButtons)
{
    Consent::TestConsent::SetDeviceRegion(Consent::ConsentRegion::Regulated);
    bool updated = false;
    Consent::ConsentInformation::Update({}, [&](std::optional<Consent::FormError>) { updated = true; });
    Run(0.3);
    ASSERT_TRUE(updated);
    bool dismissed = false;
    // The flag becomes true only on a dismissal without an error, so a form that failed to load or
    // show would leave it false.
    Consent::ConsentForm::LoadAndShowConsentFormIfRequired(
        [&](std::optional<Consent::FormError> error) { dismissed = !error; });
    Run(0.3);
    ASSERT_NE(UI::UIDriver::Find("AdsSdkOverlay/ConsentForm/Card/DoNotConsentButton"), nullptr);
    ASSERT_TRUE(Platform::Render::WritePngFile(UI::UIRenderer::RenderScreen(), ScreenshotPath("consent_form.png")));
    ASSERT_TRUE(UI::UIDriver::Tap("AdsSdkOverlay/ConsentForm/Card/DoNotConsentButton").ok);
    Run(0.1);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(Consent::TestConsent::StoredAnswer(), false);
    // A refusal is an answer too: the status is Obtained although the stored choice is false.
    EXPECT_EQ(Consent::ConsentInformation::GetConsentStatus(), Consent::ConsentStatus::Obtained);
}

// Loads the ads in code, then lets a script file drive the running app through the headless host,
// and judges the run by the app states raised, the dumped text and the two pictures written.
TEST_F(AdOverlayTest, AHeadlessScriptScreenshotsAnInterstitialAndABanner)
{
    std::unique_ptr<BannerView> banner;
    auto ad = ShowInterstitialAndBanner(banner);
    ASSERT_TRUE(ad);
    std::vector<AppState> states;
    auto connection =
        AppStateEventNotifier::AppStateChanged().Connect([&](AppState state) { states.push_back(state); });

    std::ifstream file(std::string(ADS_FIXTURES_DIR) + "/interstitial_and_banner.script");
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = Platform::Host::ParseScript(text.str());
    ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
    // A copy, because the loop below changes the commands before they are run.
    auto commands = std::get<std::vector<Platform::Host::ScriptCommand>>(parsed);
    // The script gives bare file names. Each is moved into the screenshot folder, where ReadPng
    // looks for it below: "banner_only.png" becomes that folder's path, a slash and the name.
    for (auto& command : commands)
        if (command.kind == Platform::Host::ScriptCommand::Kind::Screenshot)
            command.text = ScreenshotPath(command.text);

    // The host is built on the surface, so the surface is declared first and, as locals are
    // destroyed in reverse order, goes last.
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host(surface);
    std::ostringstream out;
    ASSERT_TRUE(host.Run(commands, out)) << out.str();

    // The script's background command reaches the app through the UI's focus.
    EXPECT_EQ(states, (std::vector<AppState> { AppState::Background, AppState::Foreground }));
    EXPECT_NE(out.str().find("AdsSdkOverlay"), std::string::npos) << "the dump lists the SDK's overlay";

    auto first = ReadPng(ScreenshotPath("interstitial_and_banner.png"));
    auto second = ReadPng(ScreenshotPath("banner_only.png"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first.Value().Width(), 1080);
    // In the second picture the interstitial is gone and the banner is still up: the centre shows
    // the block's green again, and the bottom strip has the banner's red of 250.
    EXPECT_EQ(second.Value().PixelAt(540, 1170).g, 160);
    EXPECT_EQ(second.Value().PixelAt(540, 2340 - 80).r, 250);
}
