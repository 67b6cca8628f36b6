/*
 * Plays scripted touches into the headless runtime and checks who receives them: the widgets on a
 * canvas or, when no widget takes the touch, the gestures. The fixture registers a long press that
 * needs no holding time and counts its updates, so a count of zero means that the UI kept the
 * touch. Positions are worked out from the screen centre at (540, 960), through the canvas scale
 * or the camera where one is involved. Slider and canvas group rules are also checked directly,
 * without a touch.
 */
#include "engine/core/SceneObject.hpp"
#include "engine/input/GestureManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/LongPressGestureRecognizer.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Slider.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace Engine {
namespace {

// The headless screen is 1080 x 1920; an overlay canvas without a scaler maps its units to pixels.
class PointerRoutingTest : public Testing::HeadlessRuntimeTest {
protected:
    // The base class has to set up the runtime before a gesture is registered with its manager.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        gesture = std::make_shared<LongPressGestureRecognizer>();
        // Without a holding time even a tap of one frame is recognised; it makes two updates.
        gesture->minimumDurationSeconds = 0.f;
        gesture->StateUpdated.Add([this](GestureRecognizer&) { ++gestureUpdates; });
        GestureManager::Instance().AddGesture(gesture);
    }
    Canvas& MakeCanvas(int sortingOrder = 0) {
        auto& object = SceneObject::Create("canvas");
        // The RectTransform becomes the object's transform; later tests cast canvas.transform() to
        // it.
        object.AddComponent<RectTransform>();
        auto& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }
    // `position` is the offset of the widget's centre from its parent's centre, with y pointing
    // up: {-200, 300} on an unscaled canvas lies at pixel (340, 1260).
    template <class Widget = Button>
    Widget& MakeWidget(Transform& parent, const Vector2& position, const Vector2& size) {
        auto& object = SceneObject::Create("widget");
        object.transform().SetParent(&parent, false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.sizeDelta(size);
        rect.anchoredPosition(position);
        // The Image is what the pointer hits; with its raycastTarget off, the widget is passed
        // over.
        object.AddComponent<Image>();
        return object.AddComponent<Widget>();
    }
    // `frame` counts from the call to Input::Play, so a test can play several scripts one after
    // the other.
    static TouchScriptEvent At(int frame, PointerAction action, float x, float y) {
        return {frame, 0.f, action, 0, {x, y}};
    }
    // The release comes one frame after the press, and the three steps leave one frame over.
    void Tap(float x, float y) {
        Input::Play(TouchScript({At(0, PointerAction::Down, x, y), At(1, PointerAction::Up, x, y)}));
        StepFrames(3);
    }

    std::shared_ptr<LongPressGestureRecognizer> gesture;
    int gestureUpdates = 0;
};

TEST_F(PointerRoutingTest, APressOnAButtonClicksItAndNeverReachesTheGestures) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeWidget(canvas.transform(), {0, 0}, {200, 100});
    int clicks = 0, downs = 0, ups = 0;
    button.onClick.Add([&] { ++clicks; });
    button.onPointerDown.Add([&] { ++downs; });
    button.onPointerUp.Add([&] { ++ups; });

    // The button covers x 440 to 640 and y 910 to 1010. The release waits until frame 2 so that
    // the pressed state can be seen after the first step.
    Input::Play(TouchScript({At(0, PointerAction::Down, 560, 950), At(2, PointerAction::Up, 560, 950)}));
    Step();
    EXPECT_TRUE(button.isPressed());
    EXPECT_TRUE(EventSystem::IsPointerOverSceneObject());
    StepFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(gestureUpdates, 0);

    Tap(100, 100); // beside the button: the gestures get it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gestureUpdates, 2);
}

TEST_F(PointerRoutingTest, AReleaseAwayFromTheButtonDoesNotClick) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeWidget(canvas.transform(), {0, 0}, {200, 100});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // The press is on the button, but the pointer has left it before the release. The touch keeps
    // its first owner, so the gestures get nothing either.
    Input::Play(TouchScript({At(0, PointerAction::Down, 540, 960), At(1, PointerAction::Move, 900, 300),
                             At(2, PointerAction::Up, 900, 300)}));
    StepFrames(4);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(gestureUpdates, 0) << "the touch stays the UI's after it leaves the button";
}

TEST_F(PointerRoutingTest, ACanvasGroupThatIsNotInteractableLetsNoClickThrough) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeWidget(canvas.transform(), {0, 0}, {200, 100});
    auto& group = button.sceneObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Tap(540, 960);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(gestureUpdates, 2) << "the hidden subtree does not take the touch";

    group.interactable = true;
    // The opposite setting: the group may interact again but is no longer hit by the pointer,
    // which also prevents the click.
    group.blocksRaycasts = false;
    Tap(540, 960);
    EXPECT_EQ(clicks, 0);

    group.blocksRaycasts = true;
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, AGroupOverTheParentCountsUnlessTheChildIgnoresIt) {
    Canvas& canvas = MakeCanvas();
    auto& panel = SceneObject::Create("panel");
    panel.transform().SetParent(&canvas.transform(), false);
    auto& panelRect = panel.AddComponent<RectTransform>();
    auto& outer = panel.AddComponent<CanvasGroup>();
    // The inner group is interactable itself, but one group above it that is not is enough to
    // block the button.
    outer.interactable = false;
    outer.alpha = 0.5f;
    Button& button = MakeWidget(panelRect, {0, 0}, {200, 100});
    auto& inner = button.sceneObject().AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(button.sceneObject()));
    // Alphas multiply up the chain: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button.sceneObject()), 0.25f);
    // Cuts the chain at the button, so that only the inner group's own values are left.
    inner.ignoreParentGroups = true;
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(button.sceneObject()));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button.sceneObject()), 0.5f);
}

TEST_F(PointerRoutingTest, TheTopmostWidgetTakesThePointer) {
    // The names do not follow the sorting order: `low` has the higher one, 5 against 1, and must
    // win although its canvas was made first.
    Canvas& low = MakeCanvas(5);
    Canvas& high = MakeCanvas(1);
    Button& under = MakeWidget(low.transform(), {0, 0}, {400, 400});
    Button& lowerOrder = MakeWidget(high.transform(), {0, 0}, {400, 400});
    int underClicks = 0, lowerOrderClicks = 0;
    under.onClick.Add([&] { ++underClicks; });
    lowerOrder.onClick.Add([&] { ++lowerOrderClicks; });
    Tap(540, 960);
    EXPECT_EQ(underClicks, 1) << "the higher sorting order is on top";
    EXPECT_EQ(lowerOrderClicks, 0);

    Button& later = MakeWidget(low.transform(), {50, 0}, {100, 100});
    int laterClicks = 0;
    later.onClick.Add([&] { ++laterClicks; });
    // x 590 lies on both buttons of this canvas: the later one covers 540 to 640, the earlier one
    // 340 to 740.
    Tap(590, 960);
    EXPECT_EQ(laterClicks, 1) << "the later sibling is drawn on top";
    EXPECT_EQ(underClicks, 1);

    // The widget stays where it is, but the pointer now goes through it to the button below.
    later.sceneObject().GetComponent<Image>()->raycastTarget = false;
    Tap(590, 960);
    EXPECT_EQ(underClicks, 2);
}

TEST_F(PointerRoutingTest, AScaledCanvasMapsPixelsThroughItsScale) {
    Canvas& canvas = MakeCanvas();
    canvas.sceneObject().AddComponent<CanvasScaler>(); // 1080 x 1350 reference, matching width: scale 1
    auto& scaler = *canvas.GetComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = 1.f; // 1920 / 1350
    // The scaler's new setting takes effect with a frame.
    Step();
    const float scale = 1920.f / 1350.f;
    EXPECT_NEAR(canvas.scaleFactor(), scale, 1e-5f);
    auto* root = dynamic_cast<RectTransform*>(&canvas.transform());
    // The root is measured in canvas units: 1920 pixels divided by the scale are 1350.
    EXPECT_NEAR(root->rect().height, 1350.f, 1e-2f);

    Button& button = MakeWidget(canvas.transform(), {100, 0}, {100, 100});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // The edge is at 540 + 50 * 1.422 = 611.1 pixels, so the two taps at about 608 and 614 lie on
    // either side of it. Without the scale it would be at 590 and both would hit.
    Tap(540 + 50 * scale - 3, 960); // just outside its left edge (50 canvas units right of centre)
    EXPECT_EQ(clicks, 0);
    Tap(540 + 50 * scale + 3, 960);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ACameraCanvasFillsTheViewAndMapsThePointerThroughTheCamera) {
    auto& eye = SceneObject::Create("camera");
    eye.transform().position({3, 2, -10});
    Camera& camera = eye.AddComponent<Camera>();
    Canvas& canvas = MakeCanvas();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &camera;
    canvas.planeDistance = 50.f;
    // The canvas is placed in front of the camera during the frame.
    Step();
    auto& root = dynamic_cast<RectTransform&>(canvas.transform());
    const auto corners = root.GetWorldCorners();
    // The camera's z of -10 plus the plane distance of 50.
    EXPECT_NEAR(corners[0].z, 40.f, 1e-3f);
    // Corner 0 is the bottom left and corner 2 the top right; filling the view means that they
    // project onto the corners of the screen.
    const Vector2 bottomLeft = RectTransformUtility::WorldToScreenPoint(&camera, corners[0]);
    const Vector2 topRight = RectTransformUtility::WorldToScreenPoint(&camera, corners[2]);
    EXPECT_NEAR(bottomLeft.x, 0.f, 0.05f);
    EXPECT_NEAR(bottomLeft.y, 0.f, 0.05f);
    EXPECT_NEAR(topRight.x, 1080.f, 0.05f);
    EXPECT_NEAR(topRight.y, 1920.f, 0.05f);

    Button& button = MakeWidget(canvas.transform(), {-200, 300}, {100, 100});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Vector2 local;
    // The button's centre is at pixel (340, 1260) and one unit is one pixel here, so a point 30 to
    // the right and 20 down comes back as (30, -20).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *button.sceneObject().GetComponent<RectTransform>(), {340 + 30, 1260 - 20}, &camera, local));
    EXPECT_NEAR(local.x, 30.f, 1e-2f);
    EXPECT_NEAR(local.y, -20.f, 1e-2f);
    // The button reaches 50 units to each side: 45 is still on it, 55 is not.
    Tap(340 + 45, 1260);
    EXPECT_EQ(clicks, 1);
    Tap(340 + 55, 1260);
    EXPECT_EQ(clicks, 1);

    eye.transform().position({3, 2, 100}); // the canvas is now behind the camera's old plane: nothing to hit
    // In world space the canvas stays at z 40 instead of following the camera to its new place.
    canvas.renderMode = RenderMode::WorldSpace;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *button.sceneObject().GetComponent<RectTransform>(), {540, 960}, &camera, local));
}

TEST_F(PointerRoutingTest, ASliderFollowsTheDragAndClampsItsValue) {
    Canvas& canvas = MakeCanvas();
    Slider& slider = MakeWidget<Slider>(canvas.transform(), {0, 0}, {400, 40});
    slider.minValue(10);
    slider.maxValue(20);
    std::vector<float> reported;
    // Added after the range is set, so only the changes made by the drag are recorded.
    slider.onValueChanged.Add([&](float v) { reported.push_back(v); });
    // The slider covers x 340 to 740. Pixel 440 is a quarter of the way, 10 + 0.25 * 10 = 12.5,
    // and 540 is the middle, 15. 2000 is far beyond the right end and is held at 20; the release
    // there changes nothing and is not reported.
    Input::Play(TouchScript({At(0, PointerAction::Down, 440, 960), At(1, PointerAction::Move, 540, 960),
                             At(2, PointerAction::Move, 2000, 960), At(3, PointerAction::Up, 2000, 960)}));
    StepFrames(5);
    EXPECT_EQ(reported, (std::vector<float>{12.5f, 15.f, 20.f}));
    EXPECT_EQ(gestureUpdates, 0);
}

TEST(SliderTest, ValueStaysInRangeAndReportsOnlyChanges) {
    // A bare component without a runtime or an object: the value rules need neither.
    Slider slider;
    int changes = 0;
    slider.onValueChanged.Add([&](float) { ++changes; });
    slider.maxValue(10);
    slider.value(12);
    EXPECT_EQ(slider.value(), 10.f);
    slider.value(-3);
    EXPECT_EQ(slider.value(), 0.f);
    slider.value(-5);
    // Only 12 (held at 10) and -3 (held at 0) changed the value. -5 is held at 0 as well, where
    // the slider already was.
    EXPECT_EQ(changes, 2);
    slider.wholeNumbers(true);
    // Whole numbers round to the nearest, so 3.6 becomes 4 and not 3.
    slider.value(3.6f);
    EXPECT_EQ(slider.value(), 4.f);
    slider.value(7);
    slider.maxValue(5);
    EXPECT_EQ(slider.value(), 5.f) << "a smaller maximum pulls the value in";
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.f);
    // NaN cannot be clamped by comparing it with the limits; the slider has to end up on a real
    // value, here 0, the lower end of its range.
    slider.SetValueWithoutNotify(std::nanf(""));
    EXPECT_EQ(slider.value(), 0.f);
}

} // namespace
} // namespace Engine
