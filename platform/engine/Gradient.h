#pragma once

// A colour gradient as the engine's UI effects use it: colour keys and alpha keys, each at a time in 0..1,
// evaluated separately and combined. Between two keys the value blends in a straight line (Blend) or takes
// the later key's value (Fixed; exactly at a key, that key's); before the first key it is the first key's
// value, after the last key the last one's. Without colour keys the colour is white, without alpha keys the
// alpha is 1. A default gradient runs from opaque white to opaque white. Gradients are plain values: copy
// one, change the copy, assign it back.

#include "platform/engine/Color.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform::Engine {

struct GradientColorKey {
    Color color { Color::white };
    float time { 0 };

    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha { 1 };
    float time { 0 };

    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    {
        SetKeys(std::move(colors), std::move(alphas));
    }

    // Keys --------------------------------------------------------------------------------------------------
    // Kept sorted by time (a stable sort, so keys at the same time keep their order); times are clamped to 0..1.
    const std::vector<GradientColorKey>& colorKeys() const { return colors; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas; }
    void SetColorKeys(std::vector<GradientColorKey> keys)
    {
        for (auto& key : keys) key.time = Clamp01(key.time);
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
        colors = std::move(keys);
    }
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys)
    {
        for (auto& key : keys) key.time = Clamp01(key.time);
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
        alphas = std::move(keys);
    }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    {
        SetColorKeys(std::move(colorKeys));
        SetAlphaKeys(std::move(alphaKeys));
    }

    GradientMode mode() const { return modeValue; }
    void SetMode(GradientMode value) { modeValue = value; }

    // Evaluating --------------------------------------------------------------------------------------------
    // The colour at `time` (clamped to 0..1; NaN reads as 0), alpha from the alpha keys.
    Color Evaluate(float time) const
    {
        float t = Clamp01(time);
        Color c = EvaluateColor(t);
        c.a = EvaluateAlpha(t);
        return c;
    }

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    static float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1.0f) : 0.0f; }

    // Index of the first key later than t, and the blend factor between it and the one before.
    template <class Key>
    static bool Bracket(const std::vector<Key>& keys, float t, std::size_t& after, float& factor)
    {
        after = 0;
        while (after < keys.size() && keys[after].time <= t) ++after;
        if (after == 0 || after == keys.size()) return false;
        float span = keys[after].time - keys[after - 1].time;
        factor = span > 0 ? (t - keys[after - 1].time) / span : 1.0f;
        return true;
    }

    Color EvaluateColor(float t) const
    {
        if (colors.empty()) return Color::white;
        std::size_t after;
        float f = 0;
        if (!Bracket(colors, t, after, f)) return after == 0 ? colors.front().color : colors.back().color;
        const Color& a = colors[after - 1].color;
        const Color& b = colors[after].color;
        if (modeValue == GradientMode::Fixed) return f > 0 ? b : a;
        return { a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1 };
    }

    float EvaluateAlpha(float t) const
    {
        if (alphas.empty()) return 1;
        std::size_t after;
        float f = 0;
        if (!Bracket(alphas, t, after, f)) return after == 0 ? alphas.front().alpha : alphas.back().alpha;
        float a = alphas[after - 1].alpha, b = alphas[after].alpha;
        if (modeValue == GradientMode::Fixed) return f > 0 ? b : a;
        return a + (b - a) * f;
    }

    std::vector<GradientColorKey> colors { { Color::white, 0 }, { Color::white, 1 } };
    std::vector<GradientAlphaKey> alphas { { 1, 0 }, { 1, 1 } };
    GradientMode modeValue { GradientMode::Blend };
};

} // namespace Platform::Engine
