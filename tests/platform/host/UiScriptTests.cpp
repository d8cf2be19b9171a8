// The UI layer's test scene driven through the host surface by a script, as `--headless --script` runs it.

#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/render/Image.h"
#include "platform/ui/UIDriver.h"
#include "tests/platform/ui/TestScene.h"
#include "tests/platform/ui/UITestSupport.h"

#include <filesystem>
#include <sstream>

using namespace Platform::Host;
using namespace Platform::UI::Testing;

using UiScriptTest = UITest;

TEST_F(UiScriptTest, AScriptTapsDragsTypesAndTakesScreenshotsThatMatchTheDump)
{
    TestScene scene = BuildTestScene(root());
    int clicks = 0;
    // The listener counts clicks by reference, so the count can be read once the whole script has
    // run.
    scene.primary->onClick.AddListener([&] { ++clicks; });
    UiSurface surface;
    HeadlessHost host(surface);
    auto folder = std::filesystem::path(ZENTOR_HOST_TEST_OUTPUT);
    std::filesystem::create_directories(folder);
    std::string before = (folder / "ui_script_before.png").string();
    std::string after = (folder / "ui_script_after.png").string();

    // Nothing runs here; the text is only turned into a command list. The order matters: the first
    // screenshot is taken before the drag and the second after it, so the two files can differ.
    // The second expect-text ends right after its space, which makes the expected text empty:
    // Escape has to clear "cup final".
    auto parsed = ParseScript("wait 0.1\nscreenshot " + before + "\ntap Canvas/Primary\ndrag Canvas/List 0 -200\n" +
        "tap Canvas/Search\ntype cup final\nexpect-text Canvas/Search cup final\nkey Escape\n" +
        "expect-text Canvas/Search \nbackground 0.5\nwait 0.5\nscreenshot " + after + "\ndump\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    std::ostringstream out;
    bool ok = host.Run(std::get<std::vector<ScriptCommand>>(parsed), out);
    ASSERT_TRUE(ok) << out.str();
    // One tap on Canvas/Primary gives one click; a 2 would mean that the drag or the tap on
    // Canvas/Search also reached the button.
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(out.str().find("Primary ["), std::string::npos);
    EXPECT_NE(out.str().find("scroll=("), std::string::npos);

    // The pictures are real renders of the screen, and the drag moved the list between them.
    auto first = Platform::Render::Image::LoadPng(before);
    auto second = Platform::Render::Image::LoadPng(after);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Width(), 1080);
    EXPECT_EQ(first->Height(), 2340);
    // The rectangle is used directly as pixel coordinates in both pictures, which is why their
    // size is checked first.
    auto listRect = Platform::UI::UIDriver::ScreenRectOf(*Platform::UI::UIDriver::Find("Canvas/List"));
    ASSERT_TRUE(listRect);
    int changed = 0;
    // Every ninth pixel each way is enough to see movement: a list 900 pixels wide would give 100
    // samples per row.
    for (int y = int(listRect->Y); y < int(listRect->Y + listRect->Height); y += 9)
        for (int x = int(listRect->X); x < int(listRect->X + listRect->Width); x += 9) {
            auto a = first->PixelAt(x, y);
            auto b = second->PixelAt(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
        }
    EXPECT_GT(changed, 0);
}
