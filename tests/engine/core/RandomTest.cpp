/*
 * Checks Random's ranges, seeding and shapes. Random is global state, so a seed or source set in
 * one place affects every later draw; the fixture resets it after each test. ScopedRandomSource
 * swaps in a FixedSource for a block and puts the earlier source back at its end, which lets a
 * test force the lowest or highest draw.
 */
#include "engine/core/Random.hpp"

#include "engine/core/Errors.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
namespace {

// Always the same draw, to pin the ends of every range.
class FixedSource final : public RandomSource {
public:
    FixedSource(float unit, std::uint32_t bits) : _unit(unit), _bits(bits) {}
    float NextFloat01() override { return _unit; }
    std::uint32_t NextUInt() override { return _bits; }

private:
    // May be exactly 1, since float draws include their upper end.
    float _unit;
    std::uint32_t _bits;
};

class RandomTest : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early, so no seed leaks into the next one.
    void TearDown() override { Random::Reset(); }
};

TEST_F(RandomTest, FloatRangesIncludeBothEnds) {
    {
        ScopedRandomSource fixed(std::make_unique<FixedSource>(0.f, 0u));
        EXPECT_EQ(Random::value(), 0.f);
        // The ends differ by nine orders of magnitude, yet each must come back exactly, with no
        // rounding from the interpolation.
        EXPECT_EQ(Random::Range(0.1f, 1e8f), 0.1f);
    }
    {
        ScopedRandomSource fixed(std::make_unique<FixedSource>(1.f, 0xFFFFFFFFu));
        EXPECT_EQ(Random::value(), 1.f);
        EXPECT_EQ(Random::Range(0.1f, 1e8f), 1e8f);
        EXPECT_EQ(Random::Range(-3.f, 2.f), 2.f);
    }
}

TEST_F(RandomTest, IntRangeExcludesMax) {
    {
        ScopedRandomSource fixed(std::make_unique<FixedSource>(1.f, 0xFFFFFFFFu));
        EXPECT_EQ(Random::Range(0, 10), 9);
        EXPECT_EQ(Random::Range(-5, -4), -5);
        // The span is 4294967295, which overflows a 32-bit int, so the width cannot be computed as
        // a plain int difference.
        EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
    }
    {
        ScopedRandomSource fixed(std::make_unique<FixedSource>(0.f, 0u));
        EXPECT_EQ(Random::Range(3, 10), 3);
        EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MIN);
    }
    // Empty and reversed ranges give the first argument instead of failing.
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(7, 2), 7);
}

TEST_F(RandomTest, DefaultGeneratorCoversRangesEvenly) {
    // A fixed seed makes the statistical checks below repeatable.
    Random::InitState(12345);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) {
        const int v = Random::Range(0, 6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++counts[v];
    }
    // Each of the six values is expected 60000 / 6 = 10000 times with a standard deviation of
    // about 91, so 500 is a generous margin that still catches a real bias.
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 500);
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float f = Random::value();
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
        sum += f;
    }
    EXPECT_NEAR(sum / 10000.0, 0.5, 0.02);
}

TEST_F(RandomTest, SeedingIsReproducible) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 16; ++i)
            values.push_back(Random::Range(-100.f, 100.f));
        return values;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
    // Reset also returns to a fixed starting point, so two runs after it must match.
    Random::Reset();
    const auto afterReset = draw();
    Random::Reset();
    EXPECT_EQ(draw(), afterReset);
    // Zero is a valid seed, not a stuck generator.
    Random::InitState(0);
    EXPECT_NE(Random::Range(0, 1 << 30), Random::Range(0, 1 << 30));
}

TEST_F(RandomTest, ScopedSourceRestoresThePreviousOne) {
    // Learns the first draw of seed 7, then seeds again. If the scoped source used up a draw or
    // lost the generator's state, the final value would differ.
    Random::InitState(7);
    const float expected = Random::value();
    Random::InitState(7);
    {
        ScopedRandomSource fixed(std::make_unique<FixedSource>(0.25f, 0u));
        EXPECT_EQ(Random::value(), 0.25f);
    }
    EXPECT_EQ(Random::value(), expected);
    EXPECT_THROW(Random::SetSource(nullptr), ArgumentNullError);
}

TEST_F(RandomTest, ShapesStayInsideTheirBounds) {
    Random::InitState(99);
    for (int i = 0; i < 2000; ++i) {
        // The slack covers float rounding for points on the surface.
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.f + 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.f + 1e-5f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.f, 1e-5f);
        const Quaternion q = Random::rotation(), u = Random::rotationUniform();
        // The dot product with itself is the squared length, which must be 1 for a rotation.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-5f);
        ASSERT_NEAR(Quaternion::Dot(u, u), 1.f, 1e-5f);
    }
    // A fixed source must not stall any shape.
    ScopedRandomSource fixed(std::make_unique<FixedSource>(1.f, 0xFFFFFFFFu));
    // A loop that redraws until the point falls inside would see the same rejected point forever.
    EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.f + 1e-5f);
    EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.f + 1e-5f);
    // With zero saturation the hue has no effect, and full value gives white; the last pair fixes
    // alpha at 0.5.
    EXPECT_EQ(Random::ColorHSV(0.f, 0.f, 0.f, 0.f, 1.f, 1.f, 0.5f, 0.5f), Color(1.f, 1.f, 1.f, 0.5f));
}

} // namespace
} // namespace Engine
