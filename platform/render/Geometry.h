#pragma once

// Plain geometry values of the drawing layer, in user units: pixels of the target image unless the painter
// has a transform. X grows to the right and Y downwards, like the rows of an image.

#include <algorithm>

namespace Platform::Render {

struct Point {
    float X { 0 };
    float Y { 0 };

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    float Width { 0 };
    float Height { 0 };

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// Space kept at each edge: the border of a nine-slice image, the padding of a box.
struct Insets {
    float Left { 0 };
    float Top { 0 };
    float Right { 0 };
    float Bottom { 0 };

    static constexpr Insets All(float inset) { return { inset, inset, inset, inset }; }
    constexpr bool IsZero() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

struct Rect {
    float X { 0 };
    float Y { 0 };
    float Width { 0 };
    float Height { 0 };

    constexpr float Left() const { return X; }
    constexpr float Top() const { return Y; }
    constexpr float Right() const { return X + Width; }
    constexpr float Bottom() const { return Y + Height; }
    constexpr Point Center() const { return { X + Width / 2, Y + Height / 2 }; }
    // A rectangle with no area draws nothing; negative sizes count as empty.
    constexpr bool IsEmpty() const { return !(Width > 0 && Height > 0); }
    constexpr bool Contains(Point p) const { return p.X >= X && p.X < Right() && p.Y >= Y && p.Y < Bottom(); }

    // The rectangle shrunk by `insets` (grown when they are negative); never smaller than empty.
    constexpr Rect Shrunk(const Insets& insets) const
    {
        return { X + insets.Left, Y + insets.Top, std::max(0.0f, Width - insets.Left - insets.Right),
            std::max(0.0f, Height - insets.Top - insets.Bottom) };
    }
    constexpr Rect Grown(float amount) const
    {
        return { X - amount, Y - amount, std::max(0.0f, Width + 2 * amount), std::max(0.0f, Height + 2 * amount) };
    }
    constexpr Rect Translated(float dx, float dy) const { return { X + dx, Y + dy, Width, Height }; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Corner radii of a rounded rectangle, clockwise from the top left. Radii larger than the rectangle allows
// are scaled down together when drawn, so a radius of half the height gives a pill.
struct CornerRadii {
    float TopLeft { 0 };
    float TopRight { 0 };
    float BottomRight { 0 };
    float BottomLeft { 0 };

    static constexpr CornerRadii All(float radius) { return { radius, radius, radius, radius }; }
    constexpr bool IsZero() const { return TopLeft <= 0 && TopRight <= 0 && BottomRight <= 0 && BottomLeft <= 0; }

    friend constexpr bool operator==(const CornerRadii&, const CornerRadii&) = default;
};

} // namespace Platform::Render
