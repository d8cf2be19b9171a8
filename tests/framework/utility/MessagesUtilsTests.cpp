/*
 * Checks the colour tag that is written around a text, and the conversion of colour channels
 * between floats and bytes.
 */
#include "framework/utility/MessagesUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using BrimwoodFramework::Utility::Messages::MessagesUtils;
using Platform::Engine::Color;
using Platform::Engine::Color32;

TEST(MessagesUtils, SetColorWritesTheTag)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A colour within a tiny distance of clear gets the default 00FFFFFF: red 1e-6 does, red 0.001
    // does not and rounds to 00000000. Channels are clamped first, so 2 gives FF and -1 gives 00.
    const std::pair<Color, const char*> cases[] = {
        { Color {}, "<color=#00FFFFFF>x</color>" },
        { Color::clear, "<color=#00FFFFFF>x</color>" },
        { Color { 1e-6f, 0, 0, 0 }, "<color=#00FFFFFF>x</color>" },
        { Color { 0.001f, 0, 0, 0 }, "<color=#00000000>x</color>" },
        { Color::red, "<color=#FF0000FF>x</color>" },
        { Color { 2, -1, 0.5f, 1 }, "<color=#FF0080FF>x</color>" },
        { Color { 0.2f, 0.4f, 0.6f, 0.8f }, "<color=#336699CC>x</color>" },
        { Color { nan, 1, 1, 1 }, "<color=#00FFFFFF>x</color>" },
        { Color::FromBytes(18, 52, 86, 120), "<color=#12345678>x</color>" },
    };
    for (const auto& [color, text] : cases) EXPECT_EQ(MessagesUtils::SetColor("x", color), text);
    EXPECT_EQ(MessagesUtils::SetColor("Firebase") + " initialised.", "<color=#00FFFFFF>Firebase</color> initialised.");
}

TEST(Color, ByteConversionClampsAndRounds)
{
    // 0.5 * 255 is 127.5 and rounds up to 128; 0.999 * 255 is about 254.7 and gives 255.
    EXPECT_EQ((Color { 0.5f, 1.5f, -0.2f, 0.999f }.ToColor32()), (Color32 { 128, 255, 0, 255 }));
    EXPECT_EQ((Color32 { 255, 0, 51, 255 }.ToColor().ToColor32()), (Color32 { 255, 0, 51, 255 }));
}

} // namespace
