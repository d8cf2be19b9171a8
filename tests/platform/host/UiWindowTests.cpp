// Runs under a virtual X display (see CMakeLists.txt): the window shows what the headless render shows.

#include "platform/host/UiSurface.h"
#include "platform/host/WindowHost.h"
#include "platform/ui/UIRenderer.h"
#include "tests/platform/ui/TestScene.h"
#include "tests/platform/ui/UITestSupport.h"

#include <cstdlib>

using namespace Platform::Host;
using namespace Platform::UI::Testing;

using UiWindowTest = UITest;

TEST_F(UiWindowTest, TheWindowShowsTheHeadlessRenderOfTheTestScene)
{
    // A machine without a display skips the test instead of failing it.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    BuildTestScene(root());
    Platform::Engine::Engine::Step(1.0 / 60.0);
    UiSurface surface;
    WindowHost window(surface, { "test", 2340 });
    auto error = window.Open();
    ASSERT_FALSE(error) << *error;
    // The pixels are compared one to one, so the test stops here unless the window shows the scene
    // unscaled.
    ASSERT_FLOAT_EQ(window.Scale(), 1.0f);
    for (int i = 0; i < 3; ++i) window.Pump(1.0 / 60.0);
    auto shown = window.Capture();
    // This is the renderer's last frame, not a new render. Pumping again between the capture and
    // this line could put a different frame on one side of the comparison.
    const auto& rendered = Platform::UI::UIRenderer::LastFrame();
    ASSERT_EQ(shown.Width(), rendered.Width());
    ASSERT_EQ(shown.Height(), rendered.Height());
    int differing = 0;
    for (int y = 0; y < shown.Height(); y += 11)
        for (int x = 0; x < shown.Width(); x += 11) {
            auto a = shown.PixelAt(x, y);
            auto b = rendered.PixelAt(x, y);
            // Channels are widened to int so the difference can go below zero. Up to 2 steps are
            // allowed: 100 against 102 passes, 100 against 103 counts as differing.
            if (std::abs(int(a.r) - int(b.r)) > 2 || std::abs(int(a.g) - int(b.g)) > 2 ||
                std::abs(int(a.b) - int(b.b)) > 2)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}
