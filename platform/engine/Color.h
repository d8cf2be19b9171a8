#pragma once

// Colours as the engine passes them around: four float channels (red, green, blue, alpha), each meant to lie
// in 0..1, and the byte form Color32 used where colours are written as RGBA bytes (0 to 255). Values outside
// 0..1 are kept as given; the byte conversion clamps them. A default Color is (0, 0, 0, 0), fully clear.

#include <cstdint>

namespace Platform::Engine {

struct Color32;

struct Color {
    float r { 0 };
    float g { 0 };
    float b { 0 };
    float a { 0 };

    // The named colours of the engine.
    static const Color clear;
    static const Color black;
    static const Color white;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color cyan;
    static const Color magenta;
    static const Color yellow;
    static const Color gray;

    // Colour from RGBA bytes, as colours fixed in code are given.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
    {
        return { r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f };
    }

    // Each channel clamped to 0..1, scaled to 255 and rounded to the nearest byte; NaN gives 0.
    constexpr Color32 ToColor32() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

struct Color32 {
    std::uint8_t r { 0 };
    std::uint8_t g { 0 };
    std::uint8_t b { 0 };
    std::uint8_t a { 0 };

    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

namespace Detail {
// Rounds half away from zero; written by hand so it stays usable in constant expressions.
constexpr std::uint8_t ChannelToByte(float channel)
{
    if (!(channel > 0.0f)) return 0; // also catches NaN
    if (channel >= 1.0f) return 255;
    return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}
} // namespace Detail

constexpr Color32 Color::ToColor32() const
{
    return { Detail::ChannelToByte(r), Detail::ChannelToByte(g), Detail::ChannelToByte(b), Detail::ChannelToByte(a) };
}

inline constexpr Color Color::clear { 0, 0, 0, 0 };
inline constexpr Color Color::black { 0, 0, 0, 1 };
inline constexpr Color Color::white { 1, 1, 1, 1 };
inline constexpr Color Color::red { 1, 0, 0, 1 };
inline constexpr Color Color::green { 0, 1, 0, 1 };
inline constexpr Color Color::blue { 0, 0, 1, 1 };
inline constexpr Color Color::cyan { 0, 1, 1, 1 };
inline constexpr Color Color::magenta { 1, 0, 1, 1 };
inline constexpr Color Color::yellow { 1, 0.92156863f, 0.015686275f, 1 };
inline constexpr Color Color::gray { 0.5f, 0.5f, 0.5f, 1 };

} // namespace Platform::Engine
