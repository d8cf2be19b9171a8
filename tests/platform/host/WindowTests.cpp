// Runs under a virtual X display (see CMakeLists.txt): the window shows the same picture as the headless
// render.

#include "platform/host/WindowHost.h"
#include "tests/platform/host/FakeSurface.h"
#include "tests/support/EngineFixture.h"

#include <cstdlib>

using namespace Platform::Host;

using WindowHostTest = EngineFixture;

TEST_F(WindowHostTest, TheWindowShowsTheHeadlessRender)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    FakeSurface surface(360, 780);
    // The window height equals the surface height, 780, which is what the scale of 1 below rests
    // on. Another height here would break the pixel comparison.
    WindowHost window(surface, { "test", 780 });
    auto error = window.Open();
    ASSERT_FALSE(error) << *error;
    EXPECT_FLOAT_EQ(window.Scale(), 1.0f);
    for (int i = 0; i < 5; ++i) window.Pump(1.0 / 60.0);
    auto shown = window.Capture();
    // The surface is asked for its picture after the capture, and the reference is used while the
    // surface is still alive.
    const auto& rendered = surface.Render();
    ASSERT_EQ(shown.Width(), rendered.Width());
    ASSERT_EQ(shown.Height(), rendered.Height());
    int differing = 0;
    // Every seventh pixel is sampled, so a 360 by 780 picture gives 52 columns and 112 rows, 5824
    // samples, and not one may be more than 2 steps off in a channel.
    for (int y = 0; y < shown.Height(); y += 7)
        for (int x = 0; x < shown.Width(); x += 7) {
            auto a = shown.PixelAt(x, y);
            auto b = rendered.PixelAt(x, y);
            if (std::abs(int(a.r) - int(b.r)) > 2 || std::abs(int(a.g) - int(b.g)) > 2 ||
                std::abs(int(a.b) - int(b.b)) > 2)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}
