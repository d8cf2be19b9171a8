#pragma once

// Easing curves: each maps the linear progress of a tween (0 at its start, 1 at its end) to the share of the
// way from the start value to the end value. They are pure functions of progress alone, kept in one table so
// they can be tested without any tween. Every curve gives exactly 0 at 0 and exactly 1 at 1; the Back curves
// overshoot in between (below 0 or above 1), which the value interpolation passes through unclamped.

#include <string_view>

namespace Platform::Tweening {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

using EaseFunction = float (*)(float progress);

// The curve of an ease. Progress outside 0..1 is clamped first.
float Evaluate(Ease ease, float progress);
// The raw function of the table (no clamping), for benchmarks and tests.
EaseFunction EaseFunctionOf(Ease ease);
// "InOutCubic" and so on: the enumerator's own name.
std::string_view EaseName(Ease ease);

} // namespace Platform::Tweening
