/*
 * Builds a whole panel from JSON and follows it from component fields through layout to a click.
 * The scene builder creates the objects, a frame is stepped, and the test then looks them up by
 * path and checks their values. Several fields are deliberately out of range, to show that loading
 * applies the same limits as the widgets' setters. Finally a played touch has to reach the
 * button's callback.
 */
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

class UiSceneTest : public Testing::HeadlessRuntimeTest {};

TEST_F(UiSceneTest, APanelAuthoredInJsonLaysOutAndClicks) {
    const auto document = nlohmann::json::parse(R"([
      {"name": "Canvas", "components": [
         {"type": "RectTransform"},
         {"type": "Canvas", "fields": {"sortingOrder": 3}},
         {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920]}}],
       "children": [
         {"name": "root", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                 "anchoredPosition": [0, 40], "sizeDelta": [-100, 200]}},
            {"type": "CanvasGroup", "fields": {"alpha": 0.5}}],
          "children": [
            {"name": "Retry", "components": [
               {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
               {"type": "Image", "fields": {"sprite": "button", "fillAmount": 3, "color": [1, 0, 0, 1]}},
               {"type": "Button"}]},
            {"name": "Label", "components": [
               {"type": "RectTransform"},
               {"type": "Text", "fields": {"text": "LEVEL 1", "fontSize": 48, "alignment": 4, "raycastTarget": false}}]},
            {"name": "Bar", "components": [
               {"type": "RectTransform"},
               {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 7, "interactable": false}}]},
            {"name": "Pick", "components": [
               {"type": "RectTransform"},
               {"type": "Dropdown", "fields": {"options": [{"text": "a"}, {"text": "b"}], "value": 9}}]}]}]}])");
    const auto roots = SceneBuilder::BuildObjects(runtime(), *runtime().ActiveContent(), document, "ui.json");
    ASSERT_EQ(roots.size(), 1u);
    // The out-of-range values must be limited without a log entry, so neither warnings nor errors
    // are accepted.
    EXPECT_EQ(log().Count(LogLevel::Warning) + log().Count(LogLevel::Error), 0);
    Step();

    SceneObject* retry = runtime().Find("Canvas/root/Retry");
    ASSERT_NE(retry, nullptr);
    auto* rect = dynamic_cast<RectTransform*>(&retry->transform());
    ASSERT_NE(rect, nullptr);
    // The reference resolution equals the 1080 x 1920 screen, so one unit is one pixel. The root
    // is 1080 - 100 = 980 wide and 200 high, and Retry fills it.
    EXPECT_EQ(rect->rect().size(), Vector2(980, 200));
    const auto corners = rect->GetWorldCorners();
    // Centred, the root leaves 50 at each side, and its lower edge sits at 40. That gives (50, 40)
    // to (1030, 240).
    EXPECT_EQ(Vector2(corners[0]), Vector2(50, 40));
    EXPECT_EQ(Vector2(corners[2]), Vector2(1030, 240));

    const Image* image = retry->GetComponent<Image>();
    EXPECT_EQ(image->sprite, "button");
    // The document asks for 3, and the fill amount ends at 1.
    EXPECT_EQ(image->fillAmount(), 1.f);
    EXPECT_EQ(image->color, Color::red);
    // Retry has no group of its own: the 0.5 comes from the group on its parent.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*retry), 0.5f);
    const Text* label = runtime().Find("Canvas/root/Label")->GetComponent<Text>();
    EXPECT_EQ(label->text, "LEVEL 1");
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    const Slider* bar = runtime().Find("Canvas/root/Bar")->GetComponent<Slider>();
    // The 7 is limited to the slider's maximum of 1. In the same way the dropdown's 9 ends at 1,
    // the index of the last of its two options.
    EXPECT_EQ(bar->value(), 1.f);
    EXPECT_FALSE(bar->interactable);
    EXPECT_EQ(runtime().Find("Canvas/root/Pick")->GetComponent<Dropdown>()->value(), 1);

    int clicks = 0;
    retry->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    // Press and release share the point (60, 50), just inside the button's lower left corner at
    // (50, 40), so a layout that is off by more than 10 would miss.
    Input::Play(TouchScript({{0, 0.f, PointerAction::Down, 0, {60, 50}}, {1, 0.f, PointerAction::Up, 0, {60, 50}}}));
    StepFrames(3);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Engine
