#pragma once

// What a fill paints: one colour, a colour per corner (vertex colours of a quad), a linear gradient along one
// axis or a radial gradient. Gradient positions are relative to the rectangle being filled, so one brush can
// fill many rectangles. A colour converts to a brush, so `FillRect(rect, Color::red)` reads as it should.

#include "platform/engine/Color.h"
#include "platform/render/Geometry.h"

#include <optional>
#include <variant>
#include <vector>

namespace Platform::Render {

using Color = Platform::Engine::Color;
using Color32 = Platform::Engine::Color32;

// One colour of a gradient at `Position` (0 = start, 1 = end). Stops may come in any order; they are sorted
// by position when drawn, and positions outside 0..1 are clamped.
struct GradientStop {
    float Position { 0 };
    Engine::Color Color {};
};

enum class GradientDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// Colours change along one axis of the filled rectangle. No stop paints nothing; one stop paints a solid fill.
struct LinearGradient {
    GradientDirection Direction { GradientDirection::LeftToRight };
    std::vector<GradientStop> Stops;
};

// Colours change with the distance from `Center` (in units from the filled rectangle's top-left corner);
// position 1 lies `Radius` units away, and beyond it the last colour continues.
struct RadialGradient {
    Point Center {};
    float Radius { 0 };
    std::vector<GradientStop> Stops;
};

// A colour at each corner, blended bilinearly across the rectangle, as vertex colours of a quad are.
struct QuadColors {
    Engine::Color TopLeft {};
    Engine::Color TopRight {};
    Engine::Color BottomRight {};
    Engine::Color BottomLeft {};

    static QuadColors Horizontal(Engine::Color left, Engine::Color right) { return { left, right, right, left }; }
    static QuadColors Vertical(Engine::Color top, Engine::Color bottom) { return { top, top, bottom, bottom }; }
};

class Brush {
public:
    using Kind = std::variant<Engine::Color, QuadColors, LinearGradient, RadialGradient>;

    Brush(Engine::Color color = Engine::Color::white)
        : kind(color)
    {
    }
    Brush(QuadColors corners)
        : kind(corners)
    {
    }
    Brush(LinearGradient gradient)
        : kind(std::move(gradient))
    {
    }
    Brush(RadialGradient gradient)
        : kind(std::move(gradient))
    {
    }

    // The colour of a solid brush; nothing for the other kinds.
    std::optional<Engine::Color> SolidColor() const;
    // True when the brush paints nothing at all (a clear solid colour, or a gradient without stops).
    bool IsInvisible() const;
    const Kind& Value() const { return kind; }

private:
    Kind kind;
};

} // namespace Platform::Render
