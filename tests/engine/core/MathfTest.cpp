/*
 * Pins the numeric edge cases of the Mathf functions, mostly through tables of inputs and expected
 * results. The functions are called without any setup, and the tests share no data. SmoothDamp is
 * the one that carries state between calls, in a velocity variable which the caller owns and
 * passes back in each frame.
 */
#include "engine/core/Mathf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

TEST(MathfTest, ApproximatelyUsesRelativeToleranceWithAFloor) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The allowed gap grows with the operands: at 1 a gap of 5e-7 passes and 2e-6 fails, at 1e6 a
    // gap of 0.5 passes and 2 fails. Next to zero a purely relative tolerance would shrink to
    // nothing, so a tiny floor lets 1e-44 pass but not 1e-43.
    for (const auto& c : {Case{1.f, 1.f + 5e-7f, true}, Case{1.f, 1.f + 2e-6f, false}, Case{1e6f, 1e6f + 0.5f, true},
                          Case{1e6f, 1e6f + 2.f, false}, Case{0.f, 0.f, true}, Case{0.f, 1e-44f, true},
                          Case{0.f, 1e-43f, false}, Case{-1.f, 1.f, false}}) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric for " << c.a << " vs " << c.b;
    }
}

TEST(MathfTest, RoundingGoesHalfToEven) {
    struct Case {
        float value;
        int rounded;
    };
    // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 2.4999998f and
    // 2.5000002f are the floats directly either side of 2.5 and must round normally.
    for (const auto& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-3.5f, -4}, Case{0.5f, 0}, Case{1.5f, 2},
                          Case{2.4999998f, 2}, Case{2.5000002f, 3}, Case{-0.5f, 0}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        // Round may return -0.f for -0.5, which still compares equal to 0.f.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
}

TEST(MathfTest, ToIntFormsSaturateAndMapNaNToZero) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
    // Converting an out-of-range float to int is undefined behaviour in C++, so the limit has to
    // be applied before the cast.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), kMax);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), kMin);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), kMax);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    // -2^31 is exactly representable as a float and is a valid int, so this is the boundary value
    // itself and not a saturated one.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.f), kMin);
}

TEST(MathfTest, SmoothDampIgnoresNonPositiveTimeSteps) {
    // NaN makes every ordered comparison false, so a guard written as "dt <= 0" would miss it. For
    // each of these steps both the position and the velocity must come back untouched.
    for (float dt : {0.f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
        float velocity = 3.f;
        EXPECT_EQ(Mathf::SmoothDamp(1.f, 10.f, velocity, 0.5f, Mathf::Infinity, dt), 1.f) << dt;
        EXPECT_EQ(velocity, 3.f) << dt;
    }
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float current = 0.f, velocity = 0.f, previous = 0.f;
    // 600 frames of 1/60 s are 10 seconds, twenty times the smoothing time of 0.5, which leaves
    // ample time to settle.
    for (int frame = 0; frame < 600; ++frame) {
        current = Mathf::SmoothDamp(current, 10.f, velocity, 0.5f, Mathf::Infinity, 1.f / 60.f);
        ASSERT_LE(current, 10.f);
        // The value may stand still once it has settled but must not move back, which rules out
        // oscillation around the target.
        ASSERT_GE(current, previous);
        previous = current;
    }
    EXPECT_NEAR(current, 10.f, 1e-3f);
    EXPECT_NEAR(velocity, 0.f, 1e-3f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
    float current = 0.f, velocity = 0.f;
    for (int frame = 0; frame < 60; ++frame)
        current = Mathf::SmoothDamp(current, 100.f, velocity, 0.1f, 2.f, 1.f / 60.f);
    // 60 frames make one second, so a top speed of 2 allows about 2 units of travel, with 5%
    // slack. The lower bound shows that the limit slows the motion without stopping it.
    EXPECT_LE(current, 2.f * 1.05f);
    EXPECT_GT(current, 1.f);
}

TEST(MathfTest, AngleHelpersWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.f, 350.f), -20.f);
    // Both directions are equally short at half a turn, and the result is +180, not -180. 540 is
    // one full turn more and gives the same.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.f, 180.f), 180.f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.f, 540.f), 180.f);
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // The step of 30 exceeds the 20 degrees left, so the target comes back as it was given, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 30.f), 10.f);
}

TEST(MathfTest, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.f, 3.f), 1.f);
    // std::fmod would give -1 here; Repeat keeps the result between 0 and the length.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.f, 3.f), 2.f);
    // One there-and-back trip is twice the length, so 7 wraps to 1 in a period of 6. Likewise -1
    // wraps to 5, which on the way back is 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.f, 3.f), 1.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.f, 3.f), 1.f);
}

TEST(MathfTest, InterpolationClampsWhereItShould) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, 1.5f), 4.f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.f, 4.f, 1.5f), 5.f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 3.f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 9.f), 1.f);
    // Equal ends would mean dividing by zero; 0 is the agreed answer.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 2.f, 2.f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.5f), 5.f);
    // The curve is 3t^2 - 2t^3: 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, -10.f, 3.f), -3.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 2.f, 3.f), 2.f);
}

TEST(MathfTest, SignMinMaxAndAbs) {
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.f);
    EXPECT_EQ(Mathf::Min({3.f, -1.f, 2.f}), -1.f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // An empty list has no maximum and gives 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.f);
    // The positive counterpart of the lowest int does not fit in an int, so the value comes back
    // unchanged.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5.f, 0.f, 3.f), 0.f);
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        bool isPower;
    };
    // 5 is nearer to 4 than to 8, while 3 and 6 lie midway and go up. Values below 1 give 1. Above
    // 2^30 the next power does not fit in an int, so the result stays at 2^30.
    for (const auto& c :
         {Case{-5, 1, 1, false}, Case{0, 1, 1, false}, Case{1, 1, 1, true}, Case{2, 2, 2, true}, Case{3, 4, 4, false},
          Case{5, 8, 4, false}, Case{6, 8, 8, false}, Case{1000, 1024, 1024, false},
          Case{(1 << 30) + 1, 1 << 30, 1 << 30, false}, Case{1 << 30, 1 << 30, 1 << 30, true}}) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
}

TEST(MathfTest, PerlinNoiseIsHalfOnTheLatticeAndVariesBetween) {
    // Gradient noise is zero at whole-number coordinates, which is 0.5 once mapped to the 0 to 1
    // range.
    for (float x : {0.f, 1.f, -3.f, 100.f})
        for (float y : {0.f, 2.f, -7.f})
            EXPECT_FLOAT_EQ(Mathf::PerlinNoise(x, y), 0.5f) << x << "," << y;
    // Started at the opposite ends, so that the first samples replace both.
    float lo = 1.f, hi = 0.f;
    for (int i = 0; i < 2000; ++i) {
        const float n = Mathf::PerlinNoise(i * 0.173f, i * 0.311f);
        ASSERT_GE(n, 0.f);
        ASSERT_LE(n, 1.f);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    // A function that returned 0.5 everywhere would pass the range checks above but fail here.
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
}

TEST(MathfTest, PerlinNoiseIsContinuousAndDeterministic) {
    const float a = Mathf::PerlinNoise(3.3f, 4.7f);
    EXPECT_EQ(a, Mathf::PerlinNoise(3.3f, 4.7f));
    EXPECT_NEAR(Mathf::PerlinNoise(3.3001f, 4.7f), a, 1e-3f);
    // Crossing a cell edge is smooth too.
    EXPECT_NEAR(Mathf::PerlinNoise(4.f - 1e-4f, 4.5f), Mathf::PerlinNoise(4.f + 1e-4f, 4.5f), 1e-3f);
    // Huge and non-finite inputs stay defined.
    for (float v : {1e30f, -1e30f, Mathf::Infinity, std::numeric_limits<float>::quiet_NaN()}) {
        const float n = Mathf::PerlinNoise(v, 0.25f);
        // A NaN result would fail both comparisons, so these also prove that the noise is a
        // number.
        EXPECT_GE(n, 0.f);
        EXPECT_LE(n, 1.f);
    }
}

} // namespace
} // namespace Engine
