/*
 * Tests the easing functions by value: exact results at progress 0 and 1, hand-worked values at
 * the middle, symmetry between in and out curves, and the effect of the shape parameters. One
 * table holds the expected midpoint of each curve, and its order doubles as a check of the enum
 * numbering. The last two tests cover how the facade's ease numbers map to curves, including the
 * fallback through a shared default.
 */
#include "engine/tween/Easing.hpp"
#include "engine/tween/TweenSettings.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Testing {
namespace {

// One row of the table. For example, OutBounce at 0.5 is 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 =
// 0.765625, and InBounce is its mirror, 1 - 0.765625 = 0.234375.
struct CurvePoint {
    EaseCurve curve;
    const char* name;
    float half; // value at t = 0.5 with the default parameters, worked out by hand from each curve's formula
};

// Every curve of the set, in its numbering order.
const CurvePoint curves[] = {
    {EaseCurve::Linear, "Linear", 0.5f},
    {EaseCurve::InSine, "InSine", 1.f - std::sqrt(0.5f)},
    {EaseCurve::OutSine, "OutSine", std::sqrt(0.5f)},
    {EaseCurve::InOutSine, "InOutSine", 0.5f},
    {EaseCurve::InQuad, "InQuad", 0.25f},
    {EaseCurve::OutQuad, "OutQuad", 0.75f},
    {EaseCurve::InOutQuad, "InOutQuad", 0.5f},
    {EaseCurve::InCubic, "InCubic", 0.125f},
    {EaseCurve::OutCubic, "OutCubic", 0.875f},
    {EaseCurve::InOutCubic, "InOutCubic", 0.5f},
    {EaseCurve::InQuart, "InQuart", 0.0625f},
    {EaseCurve::OutQuart, "OutQuart", 0.9375f},
    {EaseCurve::InOutQuart, "InOutQuart", 0.5f},
    {EaseCurve::InQuint, "InQuint", 0.03125f},
    {EaseCurve::OutQuint, "OutQuint", 0.96875f},
    {EaseCurve::InOutQuint, "InOutQuint", 0.5f},
    {EaseCurve::InExpo, "InExpo", 0.03125f},
    {EaseCurve::OutExpo, "OutExpo", 0.96875f},
    {EaseCurve::InOutExpo, "InOutExpo", 0.5f},
    {EaseCurve::InCirc, "InCirc", 1.f - std::sqrt(0.75f)},
    {EaseCurve::OutCirc, "OutCirc", std::sqrt(0.75f)},
    {EaseCurve::InOutCirc, "InOutCirc", 0.5f},
    {EaseCurve::InElastic, "InElastic", -0.015625f},
    {EaseCurve::OutElastic, "OutElastic", 1.015625f},
    {EaseCurve::InOutElastic, "InOutElastic", 0.5f},
    {EaseCurve::InBack, "InBack", -0.0876975f},
    {EaseCurve::OutBack, "OutBack", 1.0876975f},
    {EaseCurve::InOutBack, "InOutBack", 0.5f},
    {EaseCurve::InBounce, "InBounce", 0.234375f},
    {EaseCurve::OutBounce, "OutBounce", 0.765625f},
    {EaseCurve::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EasingTest, EveryCurveIsExactAtItsEndsAndKnownAtTheMiddle) {
    // Stops the test if the table and the enum differ in size, since the loop below would
    // otherwise read past the table or leave rows untested.
    ASSERT_EQ(std::size(curves), static_cast<std::size_t>(EaseCurveCount));
    for (int i = 0; i < EaseCurveCount; ++i) {
        const CurvePoint& point = curves[i];
        SCOPED_TRACE(point.name);
        EXPECT_EQ(static_cast<int>(point.curve), i);
        // The ends are compared without tolerance, so rounding in a formula must not leak into
        // them: an eased value has to land on its target.
        EXPECT_EQ(Easing::Evaluate(point.curve, 0.f), 0.f);
        EXPECT_EQ(Easing::Evaluate(point.curve, 1.f), 1.f);
        EXPECT_NEAR(Easing::Evaluate(point.curve, 0.5f), point.half, 1e-5f);
    }
}

TEST(EasingTest, ProgressOutsideTheUnitRangeIsClamped) {
    for (const CurvePoint& point : curves) {
        SCOPED_TRACE(point.name);
        EXPECT_EQ(Easing::Evaluate(point.curve, -0.5f), 0.f);
        EXPECT_EQ(Easing::Evaluate(point.curve, 3.f), 1.f);
        // NaN compares false with everything, so a clamp built only from t < 0 and t > 1 tests
        // would let it through.
        EXPECT_EQ(Easing::Evaluate(point.curve, std::nanf("")), 0.f);
    }
}

TEST(EasingTest, InCurvesMirrorTheirOutCurves) {
    const std::pair<EaseCurve, EaseCurve> pairs[] = {
        {EaseCurve::InSine, EaseCurve::OutSine},   {EaseCurve::InQuad, EaseCurve::OutQuad},
        {EaseCurve::InCubic, EaseCurve::OutCubic}, {EaseCurve::InQuart, EaseCurve::OutQuart},
        {EaseCurve::InQuint, EaseCurve::OutQuint}, {EaseCurve::InExpo, EaseCurve::OutExpo},
        {EaseCurve::InCirc, EaseCurve::OutCirc},   {EaseCurve::InElastic, EaseCurve::OutElastic},
        {EaseCurve::InBack, EaseCurve::OutBack},   {EaseCurve::InBounce, EaseCurve::OutBounce},
    };
    for (auto [in, out] : pairs)
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            SCOPED_TRACE(static_cast<int>(in));
            EXPECT_NEAR(Easing::Evaluate(in, t), 1.f - Easing::Evaluate(out, 1.f - t), 1e-5f);
        }
}

TEST(EasingTest, ParametersShapeBackAndElasticCurvesButNotTheirEnds) {
    // InBack is t^2 * ((s + 1) * t - s) with overshoot s. At 0.5, s = 0 gives 0.25 * 0.5 = 0.125
    // and s = 4 gives 0.25 * (2.5 - 4) = -0.375, below the default's -0.0877.
    EXPECT_NEAR(Easing::Evaluate(EaseCurve::InBack, 0.5f, {.overshoot = 0.f}), 0.125f, 1e-6f); // cubic without swing
    EXPECT_LT(Easing::Evaluate(EaseCurve::InBack, 0.5f, {.overshoot = 4.f}), Easing::Evaluate(EaseCurve::InBack, 0.5f));
    const EaseParameters wide{.amplitude = 2.f, .period = 0.5f};
    EXPECT_NE(Easing::Evaluate(EaseCurve::OutElastic, 0.3f, wide), Easing::Evaluate(EaseCurve::OutElastic, 0.3f));
    for (EaseCurve curve : {EaseCurve::InElastic, EaseCurve::OutElastic, EaseCurve::InOutElastic}) {
        EXPECT_EQ(Easing::Evaluate(curve, 0.f, wide), 0.f);
        EXPECT_EQ(Easing::Evaluate(curve, 1.f, wide), 1.f);
    }
    // An amplitude below 1 is lifted to 1 instead of making the phase shift undefined.
    EXPECT_EQ(Easing::Evaluate(EaseCurve::OutElastic, 0.3f, {.amplitude = 0.2f}),
              Easing::Evaluate(EaseCurve::OutElastic, 0.3f));
}

TEST(EasingTest, ACurveOutsideTheSetIsLinear) {
    // The table has 31 curves numbered 0 to 30, so 31 is the first number past the end.
    EXPECT_EQ(Easing::Evaluate(static_cast<EaseCurve>(31), 0.3f), 0.3f);
    EXPECT_EQ(Easing::Evaluate(static_cast<EaseCurve>(-1), 0.3f), 0.3f);
}

TEST(EasingTest, FacadeEaseNumbersSitOneAboveTheirCurve) {
    for (int i = 0; i < EaseCurveCount; ++i)
        EXPECT_EQ(TweenSettings::CurveOf(static_cast<Ease>(i + 1)), static_cast<EaseCurve>(i));
}

// The default ease is static state that outlives the test, so it is saved first and put back at
// the end. When the default is itself Unset, the lookup falls back once more, to OutQuad.
TEST(EasingTest, UnsetAndUnknownFacadeEasesFollowTheDefaultEase) {
    const Ease saved = TweenSettings::defaultEase();
    for (Ease unset : {Ease::Unset, static_cast<Ease>(32), static_cast<Ease>(-1)}) {
        TweenSettings::defaultEase(Ease::InBounce);
        EXPECT_EQ(TweenSettings::CurveOf(unset), EaseCurve::InBounce);
        TweenSettings::defaultEase(Ease::Unset);
        EXPECT_EQ(TweenSettings::CurveOf(unset), EaseCurve::OutQuad);
    }
    TweenSettings::defaultEase(saved);
}

} // namespace
} // namespace Engine::Testing
