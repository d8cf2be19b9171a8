#pragma once

// Plain values of the UI's geometry. The UI measures in canvas units with Y growing UPWARDS and the origin at
// the bottom-left corner of a canvas (a screen point likewise counts pixels from the bottom-left corner of the
// screen), so positions, anchors and normalised scroll positions read as they do in the usual game-engine UI:
// a vertical normalised position of 1 is the top, and a list pulled down past its top has a negative anchored y.
// Only the painter and the hosts' pixel coordinates are top-down; the renderer and UIDriver convert.

#include "platform/engine/Vector.h"

#include "platform/ui/forward.h"
#include <algorithm>
#include <cmath>

namespace Platform::UI {

using Engine::Vector2;
using Engine::Vector3;

// An axis-aligned rectangle: (x, y) is its minimum (bottom-left) corner.
struct Rect {
    float x { 0 };
    float y { 0 };
    float width { 0 };
    float height { 0 };

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return { xMin, yMin, xMax - xMin, yMax - yMin };
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return { x, y }; }
    constexpr Vector2 max() const { return { x + width, y + height }; }
    constexpr Vector2 size() const { return { width, height }; }
    constexpr Vector2 center() const { return { x + width / 2, y + height / 2 }; }
    constexpr Vector2 position() const { return { x, y }; }

    // Edges count as inside on the minimum side only, so two rectangles that touch never both hold a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const
    {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // The common part of two rectangles; empty (zero size) when they do not overlap.
    constexpr Rect Intersect(const Rect& o) const
    {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        if (x1 <= x0 || y1 <= y0) return { x0, y0, 0, 0 };
        return MinMaxRect(x0, y0, x1, y1);
    }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Space kept inside a box at each edge (layout padding).
struct RectOffset {
    float left { 0 };
    float right { 0 };
    float top { 0 };
    float bottom { 0 };

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }

    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Where content sits in a box: layout groups place their children by it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class Axis { Horizontal = 0, Vertical = 1 };

// Both axes, horizontal first, for the loops that treat them alike.
inline constexpr Axis Axes[] = { Axis::Horizontal, Axis::Vertical };

inline float& At(Vector2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
inline float At(const Vector2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

inline bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

} // namespace Platform::UI
