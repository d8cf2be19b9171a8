/*
 * Checks the easing curves both through Evaluate, which limits progress to 0 to 1, and through the
 * raw functions behind it. One list of curves feeds the sweeping tests, a predicate takes out
 * those that leave the 0 to 1 range, and a table of points fixes the shapes between the ends.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Platform::Tweening;

namespace {

// Nothing ties this list to the enum, so a new curve is swept only once it is added here.
const std::vector<Ease> allEases {
    Ease::Linear,
    Ease::InSine,
    Ease::OutSine,
    Ease::InOutSine,
    Ease::InQuad,
    Ease::OutQuad,
    Ease::InOutQuad,
    Ease::InCubic,
    Ease::OutCubic,
    Ease::InOutCubic,
    Ease::InQuart,
    Ease::OutQuart,
    Ease::InOutQuart,
    Ease::InBack,
    Ease::OutBack,
    Ease::InOutBack,
};

// A new curve that leaves the 0 to 1 range has to be named here, or the monotonic test will reject
// it.
bool overshoots(Ease ease) { return ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack; }

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsProgress)
{
    for (Ease ease : allEases) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Evaluate must hit both ends exactly; the raw functions below get a small tolerance for
        // float rounding.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        // NaN compares false with everything, so a clamp made of plain comparisons could let it
        // through to the setter.
        EXPECT_EQ(Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
        // The raw curves meet their ends too, so a tween never jumps on its first or last frame.
        EXPECT_NEAR(EaseFunctionOf(ease)(0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseFunctionOf(ease)(1.0f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, CurvesWithoutOvershootRiseMonotonicallyWithinZeroToOne)
{
    for (Ease ease : allEases) {
        if (overshoots(ease)) continue;
        SCOPED_TRACE(std::string(EaseName(ease)));
        float previous = 0;
        for (int i = 1; i <= 100; ++i) {
            float value = Evaluate(ease, i / 100.0f);
            // The margin forgives rounding between neighbouring samples; the upper bound of 1 has
            // none.
            EXPECT_GE(value, previous - 1e-6f);
            EXPECT_LE(value, 1.0f);
            previous = value;
        }
    }
}

struct KnownPoint {
    Ease ease;
    float progress;
    float expected;
};

TEST(EaseTest, KnownValues)
{
    // The values follow from the powers: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 it
    // mirrors to 1 - 0.125 = 0.875. InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125.
    const std::vector<KnownPoint> points {
        { Ease::Linear, 0.3f, 0.3f },
        { Ease::InQuad, 0.5f, 0.25f },
        { Ease::OutQuad, 0.5f, 0.75f },
        { Ease::InOutQuad, 0.25f, 0.125f },
        { Ease::InOutQuad, 0.75f, 0.875f },
        { Ease::InCubic, 0.5f, 0.125f },
        { Ease::OutCubic, 0.5f, 0.875f },
        { Ease::InOutCubic, 0.25f, 0.0625f },
        { Ease::InOutCubic, 0.5f, 0.5f },
        { Ease::InOutCubic, 0.75f, 0.9375f },
        { Ease::InQuart, 0.5f, 0.0625f },
        { Ease::OutQuart, 0.5f, 0.9375f },
        { Ease::InOutQuart, 0.25f, 0.03125f },
        { Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f) },
        { Ease::OutSine, 0.5f, std::sqrt(0.5f) },
        { Ease::InOutSine, 0.5f, 0.5f },
        { Ease::InOutBack, 0.5f, 0.5f },
    };
    for (const auto& point : points) {
        SCOPED_TRACE(std::string(EaseName(point.ease)) + " at " + std::to_string(point.progress));
        EXPECT_NEAR(Evaluate(point.ease, point.progress), point.expected, 1e-6f);
    }
}

TEST(EaseTest, BackCurvesOvershootByAboutTenPercent)
{
    // OutBack peaks past the end value before settling; InBack first pulls back below the start.
    float peak = 0;
    float dip = 0;
    // Steps of 0.001 are fine enough for the 0.005 tolerance, because a curve is nearly flat
    // around its peak.
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, Evaluate(Ease::OutBack, i / 1000.0f));
        dip = std::min(dip, Evaluate(Ease::InBack, i / 1000.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_NEAR(dip, -0.1f, 0.005f);
}

TEST(EaseTest, NamesAreTheEnumeratorNames)
{
    EXPECT_EQ(EaseName(Ease::InOutCubic), "InOutCubic");
    EXPECT_EQ(EaseName(Ease::OutQuad), "OutQuad");
    EXPECT_EQ(EaseName(Ease::Linear), "Linear");
}

} // namespace
