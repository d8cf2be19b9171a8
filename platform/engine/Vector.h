#pragma once

// Two- and three-component vectors as the engine passes positions, offsets and scales around, in float
// units. They are plain values: components are public, arithmetic is component-wise, and equality is exact
// (compare with a tolerance through SqrMagnitude of the difference where rounding matters). There are no
// implicit conversions between the two kinds, so an overload set taking either stays unambiguous.

#include <cmath>

namespace Platform::Engine {

struct Vector2 {
    float x { 0 };
    float y { 0 };

    static const Vector2 zero;
    static const Vector2 one;

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Straight-line blend; t outside 0..1 extrapolates (eases that overshoot rely on it).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t };
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return { a.x + b.x, a.y + b.y }; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return { a.x - b.x, a.y - b.y }; }
    friend constexpr Vector2 operator-(Vector2 a) { return { -a.x, -a.y }; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return { a.x * s, a.y * s }; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return { a.x / s, a.y / s }; }
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x { 0 };
    float y { 0 };
    float z { 0 };

    static const Vector3 zero;
    static const Vector3 one;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t };
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
    friend constexpr Vector3 operator-(Vector3 a) { return { -a.x, -a.y, -a.z }; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return { a.x * s, a.y * s, a.z * s }; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return { a.x / s, a.y / s, a.z / s }; }
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

inline constexpr Vector2 Vector2::zero { 0, 0 };
inline constexpr Vector2 Vector2::one { 1, 1 };
inline constexpr Vector3 Vector3::zero { 0, 0, 0 };
inline constexpr Vector3 Vector3::one { 1, 1, 1 };

} // namespace Platform::Engine
