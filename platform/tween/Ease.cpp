/*
 * Defines the easing curves as small functions of progress and finds them through one constant
 * table. Evaluate pins both ends and hands a curve only progress strictly between 0 and 1, while
 * EaseFunctionOf and EaseName read the same row without touching progress. Each out curve is its
 * in curve mirrored, 1 - in(1 - t), and each in-out curve joins a shrunken in half and out half at
 * t = 0.5.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Platform::Tweening {

namespace {

// The overshoot of the Back curves, the customary 1.70158 (about a 10% swing past the end).
constexpr float backOvershoot = 1.70158f;

float linear(float t) { return t; }

// Pi as a float is rounded, so the cosine at t = 1 is not exactly 0; the guard returns the end
// value outright.
float inSine(float t) { return t >= 1 ? 1 : 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float outSine(float t) { return t >= 1 ? 1 : std::sin(t * std::numbers::pi_v<float> / 2); }
float inOutSine(float t) { return t >= 1 ? 1 : -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2; }

float inQuad(float t) { return t * t; }
float outQuad(float t) { return 1 - (1 - t) * (1 - t); }
float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

float inCubic(float t) { return t * t * t; }
float outCubic(float t)
{
    float u = 1 - t;
    return 1 - u * u * u;
}
float inOutCubic(float t)
{
    // The factor 4 makes the halves meet: at t = 0.5 both give 4 * 0.125 = 0.5.
    if (t < 0.5f) return 4 * t * t * t;
    float u = 1 - t;
    return 1 - 4 * u * u * u;
}

float inQuart(float t) { return t * t * t * t; }
float outQuart(float t)
{
    float u = 1 - t;
    return 1 - u * u * u * u;
}
float inOutQuart(float t)
{
    if (t < 0.5f) return 8 * t * t * t * t;
    float u = 1 - t;
    return 1 - 8 * u * u * u * u;
}

// Negative until t reaches about 0.63; at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about
// -0.088.
float inBack(float t) { return t * t * ((backOvershoot + 1) * t - backOvershoot); }
float outBack(float t)
{
    float u = t - 1;
    return u * u * ((backOvershoot + 1) * u + backOvershoot) + 1;
}
float inOutBack(float t)
{
    // Each half is scaled by 1/2, which would halve the swing too; the larger s keeps it near 10%
    // of the full way.
    constexpr float s = backOvershoot * 1.525f;
    if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
    }
    float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

struct Entry {
    Ease ease;
    EaseFunction function;
    std::string_view name;
};

// In enumerator order, so an ease indexes its own row.
constexpr std::array<Entry, 16> table { {
    { Ease::Linear, linear, "Linear" },
    { Ease::InSine, inSine, "InSine" },
    { Ease::OutSine, outSine, "OutSine" },
    { Ease::InOutSine, inOutSine, "InOutSine" },
    { Ease::InQuad, inQuad, "InQuad" },
    { Ease::OutQuad, outQuad, "OutQuad" },
    { Ease::InOutQuad, inOutQuad, "InOutQuad" },
    { Ease::InCubic, inCubic, "InCubic" },
    { Ease::OutCubic, outCubic, "OutCubic" },
    { Ease::InOutCubic, inOutCubic, "InOutCubic" },
    { Ease::InQuart, inQuart, "InQuart" },
    { Ease::OutQuart, outQuart, "OutQuart" },
    { Ease::InOutQuart, inOutQuart, "InOutQuart" },
    { Ease::InBack, inBack, "InBack" },
    { Ease::OutBack, outBack, "OutBack" },
    { Ease::InOutBack, inOutBack, "InOutBack" },
} };

// Evaluated at compile time. A row left out would be zero-filled, carry ease 0 and fail here as
// well.
constexpr bool tableInOrder()
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].ease) != i) return false;
    return true;
}
static_assert(tableInOrder(), "the ease table must list the eases in enumerator order");

// A value cast from outside the enum falls back to the Linear row; a negative one turns into a
// huge index and does the same.
const Entry& entryOf(Ease ease)
{
    auto index = static_cast<std::size_t>(ease);
    return index < table.size() ? table[index] : table[0];
}

} // namespace

EaseFunction EaseFunctionOf(Ease ease) { return entryOf(ease).function; }

std::string_view EaseName(Ease ease) { return entryOf(ease).name; }

float Evaluate(Ease ease, float progress)
{
    // The ends are pinned so that a tween's first and last frames never depend on rounding inside a curve.
    if (!(progress > 0)) return 0; // also NaN
    if (progress >= 1) return 1;
    return entryOf(ease).function(progress);
}

} // namespace Platform::Tweening
