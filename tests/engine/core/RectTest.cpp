/*
 * Checks how Rect's position-and-size form behaves when it is edited and queried by its edges.
 * Moving one edge or corner must resize the rectangle and leave the opposite side in place, and
 * containment and overlap must treat borders consistently.
 */
#include "engine/core/Rect.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
    Rect r{1.f, 2.f, 4.f, 6.f};
    // The right edge is 1 + 4 = 5, so moving the left edge to 0 widens the rectangle to 5.
    r.SetXMin(0.f);
    EXPECT_EQ(r, Rect(0.f, 2.f, 5.f, 6.f));
    r.SetYMax(10.f);
    EXPECT_EQ(r, Rect(0.f, 2.f, 5.f, 8.f));
    r.SetYMin(4.f);
    EXPECT_EQ(r.yMax(), 10.f);
    r.SetXMax(2.f);
    EXPECT_EQ(r.xMin(), 0.f);
    EXPECT_EQ(r.width, 2.f);
}

TEST(RectTest, CentreSizeAndCorners) {
    Rect r = Rect::MinMaxRect(-2.f, -1.f, 2.f, 3.f);
    EXPECT_EQ(r.center(), Vector2(0.f, 1.f));
    EXPECT_EQ(r.size(), Vector2(4.f, 4.f));
    EXPECT_EQ(r.min(), Vector2(-2.f, -1.f));
    EXPECT_EQ(r.max(), Vector2(2.f, 3.f));
    // Unlike the edge setters, this moves the rectangle and keeps its size: 10 - 4 / 2 = 8.
    r.SetCenter(Vector2(10.f, 10.f));
    EXPECT_EQ(r, Rect(8.f, 8.f, 4.f, 4.f));
    r.SetMin(Vector2(9.f, 9.f));
    EXPECT_EQ(r.max(), Vector2(12.f, 12.f));
    EXPECT_EQ(r.size(), Vector2(3.f, 3.f));
}

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
    const Rect r{0.f, 0.f, 2.f, 2.f};
    struct Case {
        Vector2 point;
        bool inside;
    };
    // With the maximum edges left out, a point on the border between two adjoining rectangles
    // belongs to just one of them.
    for (const auto& c : {Case{{0.f, 0.f}, true}, Case{{1.f, 1.f}, true}, Case{{2.f, 1.f}, false},
                          Case{{1.f, 2.f}, false}, Case{{-0.01f, 1.f}, false}, Case{{1.99f, 1.99f}, true}}) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    EXPECT_TRUE(r.Contains(Vector3(1.f, 1.f, 99.f)));
    // The point lies between 0 and -2, but a negative width is not flipped and so contains nothing
    // there.
    EXPECT_FALSE(Rect(0.f, 0.f, -2.f, 2.f).Contains(Vector2(-1.f, 1.f)));
}

TEST(RectTest, OverlapsExcludesTouchingEdges) {
    const Rect r{0.f, 0.f, 2.f, 2.f};
    EXPECT_TRUE(r.Overlaps(Rect(1.f, 1.f, 2.f, 2.f)));
    // A rectangle wholly inside counts, although no edges cross.
    EXPECT_TRUE(r.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(r.Overlaps(Rect(2.f, 0.f, 1.f, 1.f)));
    EXPECT_FALSE(r.Overlaps(Rect(0.f, -3.f, 2.f, 3.f)));
    EXPECT_FALSE(r.Overlaps(Rect(5.f, 5.f, 1.f, 1.f)));
}

} // namespace
} // namespace Engine
