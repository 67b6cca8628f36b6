/*
 * Checks the axis-aligned box with small whole numbers that can be followed by hand. The box is
 * built from a centre and a full size but stores half sizes, so many of the cases guard against
 * mixing up the two.
 */
#include "engine/core/Bounds.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(BoundsTest, ConstructorTakesTheFullSize) {
    const Bounds b{Vector3(1.f, 2.f, 3.f), Vector3(2.f, 4.f, 6.f)};
    // The size (2, 4, 6) is halved, and centre minus extents gives a minimum of zero.
    EXPECT_EQ(b.extents, Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(b.min(), Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(b.max(), Vector3(2.f, 4.f, 6.f));
    EXPECT_EQ(b.size(), Vector3(2.f, 4.f, 6.f));
}

TEST(BoundsTest, MinMaxSettersAndEncapsulate) {
    Bounds b{Vector3::zero, Vector3(2.f, 2.f, 2.f)};
    // Setting one corner keeps the other. The box then runs from -1 to 3 in x, which moves the
    // centre to 1.
    b.SetMax(Vector3(3.f, 1.f, 1.f));
    EXPECT_EQ(b.min(), -Vector3::one);
    EXPECT_EQ(b.center, Vector3(1.f, 0.f, 0.f));
    b.SetMin(Vector3(-1.f, -3.f, -1.f));
    EXPECT_EQ(b.size(), Vector3(4.f, 4.f, 2.f));

    // A box of zero size still counts as the point at the origin, so 0 stays within the range on
    // each axis.
    Bounds grown{Vector3::zero, Vector3::zero};
    grown.Encapsulate(Vector3(1.f, -2.f, 3.f));
    grown.Encapsulate(Vector3(-1.f, 0.f, 0.f));
    EXPECT_EQ(grown.min(), Vector3(-1.f, -2.f, 0.f));
    EXPECT_EQ(grown.max(), Vector3(1.f, 0.f, 3.f));
    // The added box spans (4, -1, -1) to (6, 1, 1), so y keeps its lower minimum of -2.
    grown.Encapsulate(Bounds(Vector3(5.f, 0.f, 0.f), Vector3(2.f, 2.f, 2.f)));
    EXPECT_EQ(grown.max(), Vector3(6.f, 1.f, 3.f));
    EXPECT_EQ(grown.min(), Vector3(-1.f, -2.f, -1.f));

    Bounds expanded{Vector3::zero, Vector3::one};
    // The amount is added to the full size, not to each side: 1 + 1 = 2.
    expanded.Expand(1.f);
    EXPECT_EQ(expanded.size(), Vector3(2.f, 2.f, 2.f));
    expanded.Expand(Vector3(2.f, 0.f, 0.f));
    EXPECT_EQ(expanded.size(), Vector3(4.f, 2.f, 2.f));
}

TEST(BoundsTest, ContainsAndIntersectsIncludeTheFaces) {
    const Bounds b{Vector3::zero, Vector3(2.f, 2.f, 2.f)};
    EXPECT_TRUE(b.Contains(Vector3::one));
    EXPECT_TRUE(b.Contains(Vector3::zero));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0.f, 0.f)));
    // The boxes share just the face at x = 1. In the next case the second box starts at 1.1, which
    // leaves a gap.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2.f, 0.f, 0.f), Vector3(2.f, 2.f, 2.f))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 0.f, 0.f), Vector3(2.f, 2.f, 2.f))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(0.f, 0.f, -3.f), Vector3(2.f, 2.f, 2.f))));
}

TEST(BoundsTest, ClosestPointClampsOntoTheBox) {
    const Bounds b{Vector3::zero, Vector3(2.f, 2.f, 2.f)};
    EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, -0.5f, 0.f)), Vector3(0.5f, -0.5f, 0.f));
    // Each axis is clamped separately, so y keeps its 0.5 because it is already inside.
    EXPECT_EQ(b.ClosestPoint(Vector3(5.f, 0.5f, -7.f)), Vector3(1.f, 0.5f, -1.f));
}

} // namespace
} // namespace Engine
