/*
 * Checks the rectangle arithmetic of the UI layout: how anchors, pivot, size delta and anchored
 * position turn into a local rectangle, corner offsets, a local position and world corners. The
 * tests build a parent of known size, hang a child under it and compare the child's derived values
 * with worked numbers. A 400 x 200 parent with a centred pivot spans (-200, -100) to (200, 100),
 * and most expected values below are measured from those edges. Later tests write through the
 * setters that work backwards, from a position, an offset or a size to the stored values.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class RectTransformTest : public Testing::HeadlessRuntimeTest {
protected:
    // The parent has no rectangle above it to stretch against, so its size delta is its whole
    // size.
    RectTransform& Parent(const Vector2& size) {
        auto& rect = SceneObject::Create("parent").AddComponent<RectTransform>();
        rect.sizeDelta(size);
        return rect;
    }
    // The object is attached while it still has its plain transform, and the RectTransform added
    // afterwards takes over that link. The result of AddComponent is returned because the earlier
    // transform is no longer the object's transform.
    static RectTransform& Child(RectTransform& parent) {
        auto& object = SceneObject::Create("child");
        object.transform().SetParent(&parent, false);
        return object.AddComponent<RectTransform>();
    }
};

struct AnchorCase {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedRect;     // local, around the pivot
    Vector2 expectedLocal; // local position in a 400 x 200 parent with its pivot at the centre
};

class StretchedAnchorsTest : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

// The last case shows the arithmetic. The anchors span half of 400, so the width is 200 + 10 =
// 210, and the rectangle starts at -0.25 * 210 = -52.5. The pivot's reference point lies a quarter
// of the way between the anchors, at 0.375 * 400 - 200 = -50, and the anchored x of 3 makes the
// local x -47.
TEST_P(StretchedAnchorsTest, SizeOffsetsAndPositionFollowTheRelations) {
    const AnchorCase& c = GetParam();
    RectTransform& child = Child(Parent({400, 200}));
    child.anchorMin(c.anchorMin);
    child.anchorMax(c.anchorMax);
    child.pivot(c.pivot);
    child.sizeDelta(c.sizeDelta);
    child.anchoredPosition(c.anchoredPosition);

    EXPECT_EQ(child.rect(), c.expectedRect);
    EXPECT_EQ(child.rect().size(), c.sizeDelta + Vector2::Scale(c.anchorMax - c.anchorMin, {400, 200}));
    // Offsets are measured from the anchors, not from the pivot. With a size delta of -20 and a
    // centred pivot they come to 10 and -10, the two margins of the first case.
    EXPECT_EQ(child.offsetMin(), c.anchoredPosition - Vector2::Scale(c.sizeDelta, c.pivot));
    EXPECT_EQ(child.offsetMax(), c.anchoredPosition + Vector2::Scale(c.sizeDelta, Vector2::one - c.pivot));
    EXPECT_EQ(Vector2(child.localPosition()), c.expectedLocal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StretchedAnchorsTest,
    ::testing::Values(
        // Stretched both ways with 10 px margins: the parent's rectangle minus the margins.
        AnchorCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}, {0, 0}},
        // Stretched horizontally along the top, 50 high, pivot at its top.
        AnchorCase{{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 50}, {-200, -50, 400, 50}, {0, 95}},
        // Stretched vertically along the left, 30 wide, pivot bottom-left, shifted right.
        AnchorCase{{0, 0}, {0, 1}, {0, 0}, {12, 0}, {30, 0}, {0, 0, 30, 200}, {-188, -100}},
        // Anchored at a point: the size is the size delta.
        AnchorCase{{1, 0}, {1, 0}, {1, 0}, {-4, 6}, {80, 40}, {-80, 0, 80, 40}, {196, -94}},
        // Partly stretched, off-centre pivot.
        AnchorCase{{0.25f, 0.5f}, {0.75f, 0.5f}, {0.25f, 0.75f}, {3, 4}, {10, 20}, {-52.5f, -15, 210, 20}, {-47, 4}}));

TEST_F(RectTransformTest, OffsetSettersMoveOneCornerAndKeepTheOther) {
    RectTransform& child = Child(Parent({400, 200}));
    child.anchorMin({0, 0});
    child.anchorMax({1, 1});
    child.offsetMin({10, 20});
    // Moving the upper corner has to change size delta and anchored position together, or the
    // lower corner set just before would shift. The size delta ends at (-40, -60), which leaves
    // 360 x 140.
    child.offsetMax({-30, -40});
    EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(child.rect().size(), Vector2(360, 140));
    const auto corners = child.GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(-190, -80, 0)); // bottom-left: parent's (-200, -100) + (10, 20)
    EXPECT_EQ(corners[2], Vector3(170, 60, 0));   // top-right: parent's (200, 100) - (30, 40)
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizesAndDirectPositionWritesAreKept) {
    RectTransform& parent = Parent({400, 200});
    RectTransform& child = Child(parent);
    child.anchorMin({1, 1});
    child.anchorMax({1, 1});
    child.anchoredPosition({-10, -10});
    EXPECT_EQ(Vector2(child.localPosition()), Vector2(190, 90));
    // The anchor corner moves from (200, 100) to (300, 150). The stored anchored position stays at
    // (-10, -10), so the local position has to be derived again.
    parent.sizeDelta({600, 300});
    EXPECT_EQ(Vector2(child.localPosition()), Vector2(290, 140));
    EXPECT_EQ(child.anchoredPosition(), Vector2(-10, -10));

    // Here the derivation runs backwards: local 0 minus the anchor at (300, 150) gives (-300,
    // -150). Depth has no anchor, so 7 passes through unchanged.
    child.localPosition({0, 0, 7});
    EXPECT_EQ(child.anchoredPosition(), Vector2(-300, -150));
    EXPECT_EQ(child.anchoredPosition3D(), Vector3(-300, -150, 7));
}

TEST_F(RectTransformTest, SizeHelpersWorkAgainstTheParent) {
    RectTransform& child = Child(Parent({400, 200}));
    child.anchorMin({0, 0});
    child.anchorMax({0.5f, 1});
    // The anchors stay as they are and span 200, so a width of 150 needs a size delta of 150 - 200
    // = -50.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    EXPECT_FLOAT_EQ(child.rect().width, 150);
    EXPECT_FLOAT_EQ(child.sizeDelta().x, -50);

    // Unlike the helper above, this one rewrites the anchors of its axis: both y anchors go to the
    // top edge. The parent's top is at 100, so the child runs from 90 down to 50.
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    EXPECT_EQ(child.anchorMin().y, 1.f);
    EXPECT_EQ(child.anchorMax().y, 1.f);
    const auto corners = child.GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 90); // top edge 10 below the parent's top
    EXPECT_FLOAT_EQ(corners[0].y, 50);
}

TEST_F(RectTransformTest, ReplacesThePlainTransformAndSurvivesACopy) {
    RectTransform& parent = Parent({400, 200});
    RectTransform& child = Child(parent);
    EXPECT_EQ(&child.sceneObject().transform(), &child);
    EXPECT_EQ(child.parent(), &parent);
    child.anchorMin({0, 0});
    child.anchorMax({1, 0});
    child.pivot({0, 0});
    child.sizeDelta({-8, 30});
    child.anchoredPosition({4, 2});

    // The copy starts at the parent, so the child is reached through the copied hierarchy. The
    // cast proves that it came out as a RectTransform and not as a plain transform.
    SceneObject& copy = Instantiate(parent.sceneObject());
    auto* copiedChild = dynamic_cast<RectTransform*>(&copy.transform().GetChild(0));
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_EQ(copiedChild->anchorMax(), Vector2(1, 0));
    EXPECT_EQ(copiedChild->sizeDelta(), Vector2(-8, 30));
    EXPECT_EQ(copiedChild->anchoredPosition(), Vector2(4, 2));
    EXPECT_EQ(copiedChild->rect(), child.rect());
    EXPECT_EQ(copiedChild->localPosition(), child.localPosition());
}

} // namespace
} // namespace Engine
