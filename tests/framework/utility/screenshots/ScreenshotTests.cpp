/*
 * Runs the screenshot tool against a temporary folder and checks the files it leaves, their names
 * and their timing. The fixture fixes the virtual clock, the screen size and the available
 * languages, since file names and captures depend on them. Tests configure the shared Screenshot
 * instance, start it by key press or by call, advance frames with Run and then list the folder.
 * The last test covers the component that hands out an asset for the selected language.
 */
#include "framework/utility/localization/LanguageFollower.h"
#include "framework/utility/screenshots/Screenshot.h"
#include "framework/utility/screenshots/utility/ScreenShotUtility.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Time.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

using namespace BrimwoodFramework::Utility::ScreenShotUtils;
using BrimwoodFramework::Utility::ScreenShotUtils::Utility::ScreenShotUtility;
using Platform::Engine::Locale;
using Platform::Engine::LocalizationSettings;
namespace fs = std::filesystem;

namespace {

const Locale English { "en", "English" };
const Locale German { "de", "Deutsch" };
const Locale French { "fr", "Français" };

class ScreenshotTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ScreenShotUtility::SetGameFilePath(home.Root() + "/shots");
        // The provider is static state, so it is emptied here; otherwise one installed by an
        // earlier test would add its page name to later files.
        ScreenShotUtility::SetCurrentPageNameProvider({});
        // 2024-03-05T12:00:00Z is 63845236800 seconds after the year 1.
        Platform::Engine::Time::SetVirtualUtcNow(
            std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(12));
        Platform::Engine::Screen::SetSize(108, 234);
        Platform::UI::CreateCanvas("Canvas", { 108, 234 });
        LocalizationSettings::SetAvailableLocales({ English, German, French });
    }
    void TearDown() override
    {
        // The virtual clock is global and would otherwise stay fixed for the tests that follow.
        Platform::Engine::Time::ClearVirtualUtcNow();
        FrameworkTest::TearDown();
    }

    // Every file under the screenshot root, relative to it.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> out;
        // The directory iterator throws on a missing folder, so no folder counts as no files.
        if (!fs::exists(home.Root() + "/shots")) return out;
        for (auto& entry : fs::recursive_directory_iterator(home.Root() + "/shots"))
            if (entry.is_regular_file()) out.push_back(fs::relative(entry.path(), home.Root() + "/shots").string());
        // Directory iteration has no defined order. Sorting gives tests fixed positions, for
        // example Ios/DE before Ios/FR.
        std::sort(out.begin(), out.end());
        return out;
    }
    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds); }

    // Destroyed with the fixture object, which GoogleTest does after TearDown has run.
    ZentorTests::TempHome home;
};

TEST(ScreenShotUtilityTest, DeterminesTheDeviceClassFromTheExactScreenSize)
{
    struct Case {
        int w, h;
        ScreenShotDevice device;
    };
    // Sizes must match exactly: one extra pixel of height, or width and height swapped, already
    // gives Other.
    for (const Case& c : std::vector<Case> { { 1440, 3040, ScreenShotDevice::Android },
             { 1440, 3041, ScreenShotDevice::Other }, { 1490, 3202, ScreenShotDevice::Ios },
             { 1678, 2238, ScreenShotDevice::Tablet }, { 3040, 1440, ScreenShotDevice::Other } })
        EXPECT_EQ(ScreenShotUtility::DetermineDevice(c.w, c.h), c.device) << c.w << " x " << c.h;
}

TEST_F(ScreenshotTest, FilePathNamesTheDeviceTheLanguageAndThePageAndMakesTheFolder)
{
    // The fixed time is 638452368000000000 in units of 100 nanoseconds, and the identifier equals
    // the last eleven digits of that number.
    const std::string id = "68000000000";
    EXPECT_EQ(ScreenShotUtility::UniqueIdentifier(), id);
    std::string root = home.Root() + "/shots";

    // With the flag false the page name is left out even though one is passed. The language code
    // becomes an upper-case folder.
    EXPECT_EQ(ScreenShotUtility::FilePath(ScreenShotDevice::Android, German, false, "Home"),
        root + "/Android/DE/Android_Image_" + id + ".png");
    EXPECT_TRUE(fs::is_directory(root + "/Android/DE"));
    // Without a locale there is no language folder, and the true flag puts the page name before
    // the identifier.
    EXPECT_EQ(ScreenShotUtility::FilePath(ScreenShotDevice::Ios, std::nullopt, true, "Home"),
        root + "/Ios/Ios_Image_Home_" + id + ".png");
    // A blank page name, with no provider to ask, adds no segment to the file name.
    EXPECT_EQ(ScreenShotUtility::FilePath(ScreenShotDevice::Tablet, std::nullopt, true, " "),
        root + "/Tablet/Tablet_Image_" + id + ".png");
    // When the page name passed in is empty, the provider supplies it.
    ScreenShotUtility::SetCurrentPageNameProvider([] { return std::string("Tickets"); });
    EXPECT_EQ(ScreenShotUtility::FilePath(ScreenShotDevice::Other, English, true, ""),
        root + "/Other/EN/Other_Image_Tickets_" + id + ".png");
}

TEST_F(ScreenshotTest, ASpacePressCapturesTheScreenOnce)
{
    auto* tool = Screenshot::Instance();
    tool->deviceType = ScreenShotDevice::Android;
    tool->includeLocaleName = true;
    // The press is only queued here; the tool sees it when Run advances the frames.
    Platform::UI::Input::InjectKeyPress(Platform::UI::KeyCode::Space);
    Run(0.1);

    auto files = Files();
    ASSERT_EQ(files.size(), 1u);
    // The frame that handled the key ran a sixtieth of a second after the fixed time.
    EXPECT_EQ(files[0].substr(0, 30), "Android/EN/Android_Image_68000");
    EXPECT_EQ(files[0].size(), std::string("Android/EN/Android_Image_68000000000.png").size());
    EXPECT_FALSE(tool->inProgress);
    auto bytes = Platform::Engine::ReadFile(home.Root() + "/shots/" + files[0]);
    ASSERT_TRUE(bytes);
    auto png = Platform::Render::DecodePng({ reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size() });
    ASSERT_TRUE(png);
    EXPECT_EQ(png.Value().Width(), 108);
    EXPECT_EQ(png.Value().Height(), 234);
}

TEST_F(ScreenshotTest, TwoLanguagesGiveTwoFilesOneSecondAfterEachSwitch)
{
    auto* tool = Screenshot::Instance();
    tool->deviceType = ScreenShotDevice::Ios;
    tool->customLocales = { German, French };
    tool->ScreenShot();
    EXPECT_TRUE(tool->inProgress);
    // A call during a running series starts nothing new; the count of two files at the end
    // confirms it.
    tool->ScreenShot();

    // The language is switched at once, but the capture waits a second, so there is no file at 0.9
    // seconds and one at 1.15. The second wait begins after the first capture, so 1.95 seconds is
    // still too early and 2.35 is enough.
    Run(0.9);
    EXPECT_TRUE(LocalizationSettings::IsSelected(German));
    EXPECT_TRUE(Files().empty());
    Run(0.25);
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_EQ(Files()[0].substr(0, 7), "Ios/DE/");
    Run(0.8);
    EXPECT_EQ(Files().size(), 1u);
    Run(0.4);
    auto files = Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1].substr(0, 7), "Ios/FR/");
    EXPECT_FALSE(tool->inProgress);
    // The tool leaves the last language selected and does not return to the earlier one.
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), French);
}

// The detected device class moves the safe areas; the files still go under the configured device type.
TEST_F(ScreenshotTest, TheSafeAreaFollowsTheDetectedDeviceAndTheFolderTheSetting)
{
    Platform::Engine::Screen::SetSize(1440, 3040);
    // Nothing here passes this object to the tool, which has to find it for itself.
    auto* safeArea = Platform::UI::RectTransform::Of(
        Platform::UI::CreateUIObject("SafeArea", Platform::Engine::GameObject::Create("Root")));
    safeArea->SetAnchors({ 0, 0 }, { 1, 1 });
    auto* tool = Screenshot::Instance();
    tool->adjustSafeArea = true;
    tool->ScreenShot();

    // The anchors stretch the rectangle over its parent, so a negative offsetMax.y lowers its top
    // edge by that amount.
    EXPECT_FLOAT_EQ(safeArea->offsetMax().y, -150);
    ASSERT_EQ(tool->_availableSafeAreaRects.size(), 1u);
    // No languages are configured, so the file exists as soon as the call returns, without running
    // frames.
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_EQ(Files()[0].substr(0, 6), "Other/");

    // Forcing makes the safe area follow deviceType although the screen size is unchanged. The new
    // inset replaces the old one: the result is -40, not -190.
    tool->forceDeviceType = true;
    tool->deviceType = ScreenShotDevice::Tablet;
    tool->tabletTopSafeArea = -40;
    tool->ScreenShot();
    EXPECT_FLOAT_EQ(safeArea->offsetMax().y, -40);
}

TEST_F(ScreenshotTest, LanguageFollowersHandTheSelectedLanguagesAsset)
{
    auto* label = Platform::UI::CreateUIObject<Platform::UI::Text>("Label", nullptr);
    auto* fonts = label->gameObject()->AddComponent<BrimwoodFramework::Utility::Localization::LocalizedFontAsset>();
    fonts->assetsByLanguage = { { "en", "DejaVu Sans" }, { "de", "DejaVu Serif" } };
    fonts->onUpdateAsset.AddListener([label](const std::string& family) { label->SetFontFamily(family); });
    // The table and the listener were set after the component was added, so it is switched off and
    // on to hand over the current language's font.
    fonts->SetEnabled(false);
    fonts->SetEnabled(true);
    EXPECT_EQ(label->fontFamily(), "DejaVu Sans");

    LocalizationSettings::SetSelectedLocale(German);
    EXPECT_EQ(label->fontFamily(), "DejaVu Sans") << "a selection takes effect in the next frame";
    // Slightly longer than a sixtieth of a second, so that at least one frame runs.
    Run(0.02);
    EXPECT_EQ(label->fontFamily(), "DejaVu Serif");

    LocalizationSettings::SetSelectedLocale(French);
    Run(0.02);
    EXPECT_EQ(label->fontFamily(), "DejaVu Serif") << "a language without an entry changes nothing";

    fonts->SetEnabled(false);
    LocalizationSettings::SetSelectedLocale(English);
    Run(0.02);
    EXPECT_EQ(label->fontFamily(), "DejaVu Serif") << "a disabled follower does not follow";
}

} // namespace
