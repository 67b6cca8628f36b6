/*
 * Checks helpers for laying out rectangles and for setting the colour and text of UI elements. The
 * layout tests work on a 100 by 50 element with a centred pivot, which keeps the expected edges
 * easy to work out. Plain setters change just the value they name, whereas the "keeping position"
 * forms also adjust the rest so that the world corners do not move. The graphic and text helpers
 * return their receiver, so calls can be nested.
 */
#include "Scripts/Custom/Extension/UI/GraphicExt.hpp"
#include "Scripts/Custom/Extension/UI/ImageExt.hpp"
#include "Scripts/Custom/Extension/UI/RectLayoutExt.hpp"
#include "Scripts/Custom/Extension/UI/StyledTextExt.hpp"
#include "Scripts/Custom/Extension/UI/TextExt.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Testing {
namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

class UiExtTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Builds the standard element, under the given parent or as a root when it is null. The
    // anchors are left at their default, which later checks read as 0.5 on both axes.
    static RectTransform& Element(RectTransform* parent = nullptr) {
        SceneObject& object = SceneObject::Create("element");
        RectTransform& rect = object.AddComponent<RectTransform>();
        if (parent) rect.SetParent(parent, false);
        rect.sizeDelta(Vector2(100, 50));
        rect.pivot(Vector2(0.5f, 0.5f));
        rect.anchoredPosition(Vector2(0, 0));
        return rect;
    }
    static void ExpectNear(const Vector2& actual, const Vector2& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
};

TEST_F(UiExtTest, EdgesOfAnElementAroundItsPivot) {
    RectTransform& rect = Element();
    EXPECT_FLOAT_EQ(RectLayoutExt::GetAnchoredPositionLeft(rect), -50.f);
    EXPECT_FLOAT_EQ(RectLayoutExt::GetAnchoredPositionRight(rect), 50.f);
    EXPECT_FLOAT_EQ(RectLayoutExt::GetAnchoredPositionBottom(rect), -25.f);
    EXPECT_FLOAT_EQ(RectLayoutExt::GetAnchoredPositionTop(rect), 25.f);
    // The edge rectangle starts at the lower left corner, so x and y are the left and bottom edges
    // from above.
    EXPECT_EQ(RectLayoutExt::GetAnchoredEdge(rect), Engine::Rect(-50, -25, 100, 50));
    rect.localScale(Engine::Vector3(2, 1, 1));
    RectLayoutExt::SetPivot(rect, Vector2(0, 0));
    // With the pivot at the left edge the whole width lies to its right, and the scale counts: 100
    // * 2 = 200. Plain SetPivot leaves the anchored position at 0.
    EXPECT_FLOAT_EQ(RectLayoutExt::GetAnchoredPositionRight(rect), 200.f);
}

TEST_F(UiExtTest, AxisSettersAndAddersChain) {
    RectTransform& rect = Element();
    RectLayoutExt::AddSizeDeltaX(rect, 10);
    ExpectNear(rect.sizeDelta(), Vector2(110, 50));
    // The inner call runs first and sets y to 7; adding (1, 1) then gives (1, 8).
    RectLayoutExt::AddAnchoredPosition(RectLayoutExt::SetAnchoredPositionY(rect, 7), 1, 1);
    ExpectNear(rect.anchoredPosition(), Vector2(1, 8));
    EXPECT_EQ(&RectLayoutExt::ResetAnchoredPosition(rect), &rect);
    ExpectNear(rect.anchoredPosition(), Vector2(0, 0));
    RectLayoutExt::SetAnchorMaxX(RectLayoutExt::SetAnchorMin(rect, 0.f, 0.f), 1.f);
    ExpectNear(rect.anchorMin(), Vector2(0, 0));
    // The y of the upper anchor was never set and keeps its default of 0.5.
    ExpectNear(rect.anchorMax(), Vector2(1, 0.5f));
}

TEST_F(UiExtTest, PresetsSetThePositionFirstAndTheTableAnchors) {
    RectTransform& rect = Element();
    RectLayoutExt::SetAnchor(rect, RectAnchorPresets::StretchAll, 3, 4);
    ExpectNear(rect.anchoredPosition(), Vector2(3, 4));
    ExpectNear(rect.anchorMin(), Vector2(0, 0));
    ExpectNear(rect.anchorMax(), Vector2(1, 1));
    // Both values still apply the position but leave the anchors alone, so those of StretchAll
    // from above remain.
    for (RectAnchorPresets keeps : {RectAnchorPresets::BottomStretch, static_cast<RectAnchorPresets>(17)}) {
        RectLayoutExt::SetAnchor(rect, keeps, 5, 6);
        ExpectNear(rect.anchoredPosition(), Vector2(5, 6));
        ExpectNear(rect.anchorMax(), Vector2(1, 1));
    }
    RectLayoutExt::SetAnchor(rect, RectAnchorPresets::HorStretchTop);
    ExpectNear(rect.anchorMin(), Vector2(0, 1));
    ExpectNear(rect.anchorMax(), Vector2(1, 1));
    RectLayoutExt::SetAnchor(rect, RectAnchorPresets::BottonCenter);
    ExpectNear(rect.anchorMax(), Vector2(0.5f, 0));

    RectLayoutExt::SetPivot(rect, RectPivotPresets::TopRight);
    ExpectNear(rect.pivot(), Vector2(1, 1));
    // An unknown preset changes nothing, so the pivot of TopRight is still there.
    RectLayoutExt::SetPivot(rect, static_cast<RectPivotPresets>(9));
    ExpectNear(rect.pivot(), Vector2(1, 1));
}

// The element's corners stay where they were whatever its scale and turn.
TEST_F(UiExtTest, PivotChangesKeepScaledAndTurnedElementsInPlace) {
    const struct {
        Engine::Vector3 scale;
        float turn;
    } rows[] = {{{1, 1, 1}, 0.f}, {{2, 2, 1}, 0.f}, {{0.5f, 3, 1}, 0.f}, {{2, 1, 1}, 90.f}, {{-1, 1, 1}, 30.f}};
    for (const auto& row : rows) {
        RectTransform& parent = Element();
        parent.sizeDelta(Vector2(400, 200));
        RectTransform& rect = Element(&parent);
        rect.localScale(row.scale);
        rect.localRotation(Engine::Quaternion::Euler(0, 0, row.turn));
        const auto before = rect.GetWorldCorners();
        // The pivot moves by half the size, (-50, -25) in the element's own space. To keep the
        // element in place that offset must be scaled first and turned second: with scale (2, 1)
        // and a turn of 90 degrees it becomes (-100, -25), then (25, -100). The reverse order
        // would miss the rows that combine an uneven scale with a turn.
        RectLayoutExt::SetPivotWithKeepingPosition(rect, 0, 0);
        const auto after = rect.GetWorldCorners();
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Corners are compared index by index, so an element that was flipped or turned onto
            // itself would not pass.
            EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << row.scale.x << " " << row.turn << " corner " << i;
            EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << row.scale.x << " " << row.turn << " corner " << i;
        }
    }
}

TEST_F(UiExtTest, PivotAndAnchorChangesKeepTheElementInPlace) {
    RectTransform& rect = Element();
    RectLayoutExt::SetPivotWithKeepingPosition(rect, 0, 0);
    // Moving the pivot from the centre to the lower left corner shifts the position by half of 100
    // and half of 50.
    ExpectNear(rect.anchoredPosition(), Vector2(-50, -25));

    RectTransform& parent = Element();
    parent.sizeDelta(Vector2(400, 200));
    RectTransform& child = Element(&parent);
    child.anchoredPosition(Vector2(30, 10));
    const auto corners = child.GetWorldCorners();
    // The anchors go from a single point to an area of 300 by 150 inside the 400 by 200 parent.
    // The corners are compared because they alone must stay the same, whatever happens to position
    // and size values.
    RectLayoutExt::SetAnchorWithKeepingPosition(child, Vector2(0.25f, 0.25f), Vector2(1, 1));
    ExpectNear(child.anchorMin(), Vector2(0.25f, 0.25f));
    const auto after = child.GetWorldCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(after[i].x, corners[i].x, 1e-3f) << i;
        EXPECT_NEAR(after[i].y, corners[i].y, 1e-3f) << i;
    }

    // The capture must exist before the call whose message it counts. Without a parent the call
    // logs an error and leaves the anchors at their default.
    Engine::LogCapture capture;
    RectTransform& orphan = Element();
    RectLayoutExt::SetAnchorWithKeepingPosition(orphan, 0.f, 0.f);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "Parent cannot find."), 1);
    ExpectNear(orphan.anchorMin(), Vector2(0.5f, 0.5f));
}

TEST_F(UiExtTest, GraphicColoursFromFloatsAndBytes) {
    SceneObject& object = SceneObject::Create("graphic");
    object.AddComponent<RectTransform>();
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.color = Engine::Color(0, 0, 1, 0.5f);
    GraphicExt::SetColor(image, std::uint8_t{255}, std::uint8_t{0}, std::uint8_t{0});
    // The three-byte form keeps the alpha but passes it through a byte: 0.5 * 255 is 127.5, cut to
    // 127. The float form below keeps 0.5 exactly.
    EXPECT_EQ(image.color, Engine::Color(1, 0, 0, 127.f / 255.f));
    image.color.a = 0.5f;
    GraphicExt::SetColor(image, 1.f, 0.f, 0.f);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
    GraphicExt::SetColor(image, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{255});
    EXPECT_EQ(image.color, Engine::Color(0, 0, 0, 1));
    image.color.a = 0.5f;
    ImageExt::SetColor(image, 1.f, 0.f, 0.f);
    EXPECT_FLOAT_EQ(image.color.a, 1.f) << "the image form makes the colour opaque";
    // The inner call sets alpha, the outer one blue; red and green stay as they were.
    ImageExt::SetColorB(ImageExt::SetColorA(image, 0.25f), 0.75f);
    EXPECT_EQ(image.color, Engine::Color(1, 0, 0.75f, 0.25f));

    // Plain integer and double literals: integers are bytes, doubles floats.
    const struct {
        std::function<void(Engine::Image&)> set;
        Engine::Color expected;
    } literals[] = {
        {[](auto& g) { GraphicExt::SetColor(g, 255, 0, 0); }, Engine::Color(1, 0, 0, 1)},
        {[](auto& g) { GraphicExt::SetColor(g, 1.0, 0.5, 0.0); }, Engine::Color(1, 0.5f, 0, 1)},
        {[](auto& g) { GraphicExt::SetColor(g, 0, 0, 255, 51); }, Engine::Color(0, 0, 1, 0.2f)},
        {[](auto& g) { GraphicExt::SetColor(g, 0.0, 1.0, 0.0, 0.5); }, Engine::Color(0, 1, 0, 0.5f)},
    };
    for (const auto& row : literals) {
        // The forms with three values keep the alpha, so without this reset the first row would
        // start from the 0.25 set above and miss its expected 1.
        image.color.a = 1.f;
        row.set(image);
        EXPECT_EQ(image.color, row.expected);
    }
    // Plain integers are checked against 0 to 255 instead of being wrapped into a byte.
    EXPECT_THROW(GraphicExt::SetColor(image, 256, 0, 0), std::out_of_range);
    EXPECT_THROW(GraphicExt::SetColor(image, 0, -1, 0), std::out_of_range);
    image.color = Engine::Color(1, 0, 0.75f, 0.25f);

    EXPECT_EQ(&GraphicExt::SetSizeDeltaX(image, 40.f), &image);
    EXPECT_FLOAT_EQ(GraphicExt::GetAnchoredEdge(image).width, 40.f);

    SceneObject& bare = SceneObject::Create("bare");
    Engine::Text& loose = bare.AddComponent<Engine::Text>();
    // No RectTransform was added to this object, so a layout call through its graphic has nothing
    // to work on and throws.
    EXPECT_THROW(GraphicExt::SetPivotX(loose, 0.f), Engine::NullReferenceError);
}

TEST_F(UiExtTest, TextsJoinLinesAndFormat) {
    SceneObject& object = SceneObject::Create("text");
    object.AddComponent<RectTransform>();
    Engine::Text& text = object.AddComponent<Engine::Text>();
    struct Case {
        std::vector<std::string> lines;
        std::string expected;
    };
    text.text = "old";
    // Lines are joined with a newline between them and none at the end, so the final one in "x\n"
    // comes from the empty second line. The empty list passes because the row before left the text
    // empty: such a list changes nothing, as the "old" check below shows.
    for (const Case& c : {Case{{"a", "b", "c"}, "a\nb\nc"}, Case{{""}, ""}, Case{{}, ""}, Case{{"x", ""}, "x\n"}})
        EXPECT_EQ(TextExt::SetText(text, c.lines).text, c.expected);
    text.text = "old";
    TextExt::SetText(text, std::vector<std::string>{});
    EXPECT_EQ(text.text, "old");
    TextExt::SetText(text, "{0} of {1}", 3, "five");
    EXPECT_EQ(text.text, "3 of five");
    // One argument is given, so index 2 does not exist; the type of the exception is left open.
    EXPECT_ANY_THROW(TextExt::SetText(text, "{2}", 1));
    TextExt::SetColorA(text, 0.3f);
    EXPECT_FLOAT_EQ(text.color.a, 0.3f);

    // The world text gets no RectTransform while the UI text below does, and the same helpers
    // serve both types.
    Engine::StyledText& world = SceneObject::Create("world").AddComponent<Engine::StyledText>();
    StyledTextExt::SetColorA(StyledTextExt::SetText(world, std::vector<std::string>{"1", "2"}), 0.5f);
    EXPECT_EQ(world.text, "1\n2");
    EXPECT_FLOAT_EQ(world.color.a, 0.5f);
    SceneObject& ui = SceneObject::Create("ui");
    ui.AddComponent<RectTransform>();
    Engine::StyledTextUI& styled = ui.AddComponent<Engine::StyledTextUI>();
    StyledTextExt::SetText(styled, std::vector<std::string>{"only"});
    EXPECT_EQ(styled.text, "only");
}

} // namespace
} // namespace Vantor::Testing
