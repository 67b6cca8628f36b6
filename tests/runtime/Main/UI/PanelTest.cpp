/*
 * Builds a small interface scene from JSON and checks how panels are looked up, shown, hidden and
 * clicked. MainUIManager holds the panel list, and each panel class keeps its own index into it,
 * which GetUI uses to find the panel. Showing and hiding act on the child named root, so the panel
 * object itself can still be found and asked for tasks. Time-based tests advance frames of 1/60 s
 * and cancel through a token source.
 */
#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"
#include "Scripts/Runtime/Main/UI/ClearedUI.hpp"
#include "Scripts/Runtime/Main/UI/DebugUI.hpp"
#include "Scripts/Runtime/Main/UI/FailedUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUIManager.hpp"

#include "engine/async/CancellationTokenSource.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"

#include "tests/runtime/support/SceneDocument.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Vantor::Main {
namespace {

// A camera rig with its interface camera, and a camera canvas holding the cleared, failed and finger panels, listed
// with the manager in the order given.
std::string PanelScene(const std::string& uiList) {
    // The list text is pasted into the document unchanged, so it must be a valid JSON array whose
    // references use the ids cleared, failed and debug. Of the three panels only the cleared one
    // sets _isFirstHide.
    return R"([
      {"name": "Camera", "id": "camera", "components": [
         {"type": "Camera"},
         {"type": "CameraLookAtTargetComp", "fields": {"_distance": 12}},
         {"type": "MainCamera", "fields": {"_camera": {"ref": "camera", "component": "Camera"},
                                           "_cameraLookAtTarget": {"ref": "camera",
                                                                   "component": "CameraLookAtTargetComp"}}}],
       "children": [{"name": "UICamera", "components": [{"type": "Camera"}]}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"renderMode": 1}}],
       "children": [
         {"name": "Cleared", "id": "cleared",
          "components": [{"type": "RectTransform"},
                         {"type": "ClearedUI", "fields": {"_isFirstHide": true,
                                                          "_buttonNext": {"ref": "next", "component": "Button"}}}],
          "children": [{"name": "root", "components": [{"type": "RectTransform"}], "children": [
             {"name": "Next", "id": "next", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]}]},
         {"name": "Failed", "id": "failed",
          "components": [{"type": "RectTransform"},
                         {"type": "FailedUI", "fields": {"_buttonRetry": {"ref": "retry", "component": "Button"}}}],
          "children": [{"name": "root", "components": [{"type": "RectTransform"}], "children": [
             {"name": "Retry", "id": "retry", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]}]},
         {"name": "Debug", "id": "debug",
          "components": [{"type": "RectTransform"},
                         {"type": "DebugUI", "fields": {"_imageFinger": {"ref": "finger", "component": "Image"}}}],
          "children": [{"name": "root", "components": [{"type": "RectTransform"}], "children": [
             {"name": "Finger", "id": "finger", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]},
      {"name": "UIManager", "components": [{"type": "MainUIManager", "fields": {"_uiList": )" +
           uiList + R"(}}]}])";
}

// The order matters: it gives the panels the indexes 0, 1 and 2 that the tests expect.
constexpr const char* AllPanels = R"([{"ref": "cleared", "component": "ClearedUI"},
                                      {"ref": "failed", "component": "FailedUI"},
                                      {"ref": "debug", "component": "DebugUI"}])";

class PanelTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // The step after building gives the manager and panels a chance to start before a test looks
    // them up.
    void Build(const std::string& uiList = AllPanels) {
        Testing::BuildDocument(runtime(), log(), PanelScene(uiList));
        Step();
    }
    // Throws with the path in the message, so a mistyped path fails the test by name instead of
    // ending in a null dereference. Hidden objects are found too, which the activeSelf checks rely
    // on.
    Engine::SceneObject& Object(const char* path) {
        Engine::SceneObject* found = runtime().Find(path);
        if (!found) throw std::runtime_error(std::string("missing ") + path);
        return *found;
    }
};

// The index belongs to the class and not to the instance, so it can be read without a panel at
// hand.
TEST_F(PanelTest, PanelsAreFoundByTheirClassAtTheirListPosition) {
    Build();
    EXPECT_EQ(ClearedUI::Index(), 0);
    EXPECT_EQ(FailedUI::Index(), 1);
    EXPECT_EQ(DebugUI::Index(), 2);
    EXPECT_EQ(MainUIManager::GetUI<FailedUI>(), Object("Canvas/Failed").GetComponent<FailedUI>());
    EXPECT_EQ(MainUIManager::GetUI<DebugUI>(), Object("Canvas/Debug").GetComponent<DebugUI>());
}

TEST_F(PanelTest, LookupGivesNoneForUnlistedMissingOrStalePanels) {
    // The failed panel is not listed, a slot is empty, and the debug panel is listed twice.
    Build(R"([{"ref": "debug", "component": "DebugUI"}, null, {"ref": "cleared", "component": "ClearedUI"},
              {"ref": "debug", "component": "DebugUI"}])");
    EXPECT_EQ(MainUIManager::GetUI<FailedUI>(), nullptr) << "index 0 holds a panel of another class";
    // The later entry wins: the debug panel is given 0 first and then 3.
    EXPECT_EQ(DebugUI::Index(), 3) << "two panels of one class share the later index";
    EXPECT_EQ(MainUIManager::GetUI<DebugUI>(), Object("Canvas/Debug").GetComponent<DebugUI>());
    // The empty slot before it keeps its place, so the cleared panel stays at index 2 and is still
    // found.
    EXPECT_EQ(MainUIManager::GetUI<ClearedUI>(), Object("Canvas/Cleared").GetComponent<ClearedUI>());

    // An index left over from a longer list of an earlier scene points past the end of this one.
    Object("Canvas/Debug").GetComponent<DebugUI>()->SetIndex(9);
    EXPECT_EQ(MainUIManager::GetUI<DebugUI>(), nullptr);
    Object("Canvas/Debug").GetComponent<DebugUI>()->SetIndex(-1);
    EXPECT_EQ(MainUIManager::GetUI<DebugUI>(), nullptr);
}

// Nothing is built here, so the lookup has to cope with having no manager at all.
TEST_F(PanelTest, LookupWithoutAManagerGivesNone) {
    EXPECT_EQ(MainUIManager::GetUI<ClearedUI>(), nullptr);
}

TEST_F(PanelTest, FirstHidePanelsStartHiddenAndCameraCanvasesUseTheInterfaceCamera) {
    Build();
    // Only the panel with the flag starts hidden; the failed panel leaves it out and stays
    // visible.
    EXPECT_FALSE(Object("Canvas/Cleared/root").activeSelf());
    EXPECT_TRUE(Object("Canvas/Failed/root").activeSelf());
    const auto* canvas = Object("Canvas").GetComponent<Engine::Canvas>();
    // The document gives the canvas no camera, so this one was assigned at start-up. It must be
    // the child camera, not the main camera above it.
    EXPECT_EQ(canvas->worldCamera.Get(), Object("Camera/UICamera").GetComponent<Engine::Camera>());
}

TEST_F(PanelTest, ShowTaskShowsThePanelHalfASecondLater) {
    Build();
    auto* cleared = MainUIManager::GetUI<ClearedUI>();
    Engine::CancellationTokenSource cts;
    auto show = cleared->ShowTask(cts.Token());
    // 29 frames are about 0.48 s, just under the delay; two more make about 0.52 s, just over it.
    StepFrames(29); // 29 / 60 s
    EXPECT_FALSE(Object("Canvas/Cleared/root").activeSelf());
    StepFrames(2);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_TRUE(Object("Canvas/Cleared/root").activeSelf());
}

TEST_F(PanelTest, ACancelledShowNeverShows) {
    Build();
    // This panel starts visible, so it is hidden by hand; otherwise the last check could not tell
    // whether the cancelled task had shown it.
    Object("Canvas/Failed/root").SetActive(false);
    Engine::CancellationTokenSource cts;
    auto show = MainUIManager::GetUI<FailedUI>()->ShowTask(cts.Token());
    StepFrames(10);
    cts.Cancel();
    // With the 10 frames before the cancel this makes 50, well past the 30 the delay takes.
    StepFrames(40);
    // The task ends as cancelled and not as succeeded, so a caller can tell the two apart.
    EXPECT_EQ(show.Status(), Engine::TaskStatus::Canceled);
    EXPECT_FALSE(Object("Canvas/Failed/root").activeSelf());
}

TEST_F(PanelTest, ButtonTasksCompleteAtTheirOwnButtonsNextClick) {
    Build();
    Engine::CancellationTokenSource cts;
    // Both waits are open at once on the same token, so a click that reached the wrong panel would
    // complete the wrong task.
    auto next = MainUIManager::GetUI<ClearedUI>()->OnClickNextTask(cts.Token());
    auto retry = MainUIManager::GetUI<FailedUI>()->OnClickRetryTask(cts.Token());
    StepFrames(3);
    EXPECT_FALSE(next.IsCompleted());
    Object("Canvas/Failed/root/Retry").GetComponent<Engine::Button>()->onClick.Invoke();
    // The click is raised between frames, and the step lets the waiting task resume before it is
    // checked.
    Step();
    EXPECT_TRUE(retry.IsCompleted());
    EXPECT_FALSE(next.IsCompleted());
    Object("Canvas/Cleared/root/Next").GetComponent<Engine::Button>()->onClick.Invoke();
    Step();
    EXPECT_EQ(next.Status(), Engine::TaskStatus::Succeeded);
}

TEST_F(PanelTest, FingerPanelTakesTheLevelSettingsAndHidesTheIcon) {
    Build();
    auto* debug = MainUIManager::GetUI<DebugUI>();
    DebugUI::Config config;
    // Setting this flag alone is enough because showing the icon is on by default.
    config._isAlwaysFingerIcon = true;
    debug->Initialize(config);
    // Initialize hides the icon even when the settings ask for it to be always visible.
    EXPECT_FALSE(Object("Canvas/Debug/root/Finger").activeSelf());
    EXPECT_TRUE(debug->config().isAlwaysFingerIcon());

    debug->MoveImageFinger({200.f, 300.f});
    const Engine::Vector3 placed = Object("Canvas/Debug/root/Finger").transform().position();
    // The icon is placed 10 to the right of the given point and 65 below it: 200 + 10 = 210 and
    // 300 - 65 = 235.
    EXPECT_FLOAT_EQ(placed.x, 210.f);
    EXPECT_FLOAT_EQ(placed.y, 235.f);
}

TEST_F(PanelTest, FingerTapHooksLeaveTheIconAsItIs) {
    Build();
    auto* debug = MainUIManager::GetUI<DebugUI>();
    debug->Initialize(DebugUI::Config());
    debug->MoveImageFinger({200.f, 300.f});
    Step();
    Engine::SceneObject& finger = Object("Canvas/Debug/root/Finger");
    const Engine::Vector3 placed = finger.transform().position();
    // Each hook gets a different point, none equal to the one the icon was placed at, so a hook
    // that moved it would be noticed.
    debug->TapStartFinger({10.f, 10.f});
    debug->TapUpdateFinger({20.f, 20.f});
    debug->TapFinishFinger({30.f, 30.f});
    // Registering must not change the icon by itself; the button is never clicked here.
    debug->RegistButtonOnClickFingerVisibleEvent(*Object("Canvas/Failed/root/Retry").GetComponent<Engine::Button>());
    Step();
    EXPECT_EQ(finger.transform().position(), placed);
    EXPECT_FALSE(finger.activeSelf());
}

// Uses no fixture because the settings are plain values that need no runtime.
TEST(DebugUIConfigTest, AlwaysShowingNeedsShowingAtAll) {
    struct Case {
        bool show, always, expected;
    };
    // The always flag counts only together with the show flag. In the third case always is set but
    // show is not, and the result is false.
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
        DebugUI::Config config;
        config._isShowFingerIcon = c.show;
        config._isAlwaysFingerIcon = c.always;
        EXPECT_EQ(config.isAlwaysFingerIcon(), c.expected) << c.show << c.always;
        // The show flag is passed through as it is, whatever the always flag says.
        EXPECT_EQ(config.isShowFingerIcon(), c.show);
    }
    EXPECT_TRUE(DebugUI::Config().isShowFingerIcon());
    EXPECT_FALSE(DebugUI::Config().isAlwaysFingerIcon());
}

} // namespace
} // namespace Vantor::Main
