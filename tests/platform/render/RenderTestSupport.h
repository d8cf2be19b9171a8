/*
 * Gives the drawing tests their fixture, pixel comparison and counting, and a readable printout
 * for colours.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Image.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace Platform::Render::Testing {

using RenderTest = EngineFixture;

// The tolerance applies to each channel by itself, alpha included.
inline bool Near(Color32 a, Color32 b, int tolerance = 2)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
        std::abs(a.a - b.a) <= tolerance;
}

inline int CountPixels(const Image& image, const std::function<bool(Color32)>& test)
{
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (test(image.PixelAt(x, y))) ++count;
    return count;
}

inline bool IsReddish(Color32 c) { return c.a > 60 && c.r > 150 && c.g < 90 && c.b < 90; }
inline bool IsInked(Color32 c) { return c.a > 60; }

} // namespace Platform::Render::Testing

namespace Platform::Engine {
// GoogleTest finds this by argument-dependent lookup, so it belongs in the colour type's
// namespace. The casts print byte-sized channels as numbers.
inline void PrintTo(const Color32& c, std::ostream* os)
{
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace Platform::Engine
