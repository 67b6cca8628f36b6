/*
 * Plays the first level's real scene on the headless runtime, frame by frame, and checks paths
 * that a player can take through it. SetUp loads scene 0 and steps until the UI and the player
 * controller are ready; after that the tests click, hold, drag or tap, or set game state directly,
 * and step again to see the effect. Nothing moves between steps, so frame counts are part of the
 * expectations. A reload destroys the MainController, so tests fetch the instance again afterwards
 * instead of keeping the old pointer.
 */
#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"
#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"
#include "Scripts/Runtime/Main/MainController.hpp"
#include "Scripts/Runtime/Main/Player/Player.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Main/UI/FailedUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUIManager.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "app/ScriptedFinger.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/sdk/PublisherSdk.hpp"
#include "engine/ui/Button.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace Vantor::Main {
namespace {

// The real level scene of the first level, waiting for the first aim.
class LevelPathsTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        GameLaunch::RunBeforeFirstScene();
        runtime().LoadScene(0);
        // Scene start-up spreads over several frames, so this polls for up to 120 of them. The
        // controller pointer is tested before isInitialized because it can still be null in early
        // frames.
        ASSERT_TRUE(StepUntil(
            [] {
                const PlayerController* controller = PlayerController::instance();
                return MainUIManager::GetUI<MainUI>() && controller && controller->isInitialized;
            },
            120));
        StepFrames(5);
        // Registered after the first load has finished, so scenesLoaded counts reloads and starts
        // at 0 in each test.
        runtime().OnSceneLoaded([this](Engine::Scene, Engine::LoadSceneMode) { ++scenesLoaded; });
    }
    static MainUI& Panel() { return *MainUIManager::GetUI<MainUI>(); }
    Host::ScriptedFinger& Finger() {
        // Built on first use, since runtime() is not ready for it when the fixture's members are
        // constructed.
        if (!_finger) _finger.emplace(runtime());
        return *_finger;
    }

    int scenesLoaded = 0;

private:
    std::optional<Host::ScriptedFinger> _finger;
};

TEST_F(LevelPathsTest, RetryReloadsTheSameLevelOnItsFirstClickOnly) {
    // The Ref turns false once the controller it refers to is destroyed, which is how the test
    // sees that the old scene has gone.
    const Engine::Ref<MainController> level(MainController::instance());
    const int levelNo = level->levelNo();
    Engine::Button& retry = *Panel().buttonRetry();
    // Two clicks before the reload takes effect.
    retry.OnPointerClick({});
    retry.OnPointerClick({});
    ASSERT_TRUE(StepUntil([&level] { return !level; }, 10)) << "the click reloads the scene";
    EXPECT_EQ(scenesLoaded, 1) << "the second click of the same panel asks for nothing";
    ASSERT_TRUE(StepUntil([] { return MainController::instance() != nullptr; }, 10));
    EXPECT_EQ(MainController::instance()->levelNo(), levelNo);
    // Extra frames give a wrongly queued second reload time to show up in the count.
    StepFrames(10);
    EXPECT_EQ(scenesLoaded, 1);
}

TEST_F(LevelPathsTest, HoldingATurnButtonTurnsTheCameraEveryFrameUntilReleased) {
    struct Case {
        bool right;
        int frames;
        float azimuth; // from the start view's 270 degrees
    };
    CameraLookAtTargetComp& rig = *MainCamera::instance()->GetCameraLookAtTarget();
    ASSERT_FLOAT_EQ(rig.azimuthalAngle(), 270.f);
    // The cases run on the same camera and build on each other at 1.5 degrees a frame: 270 + 60 *
    // 1.5 = 360, then 360 - 20 * 1.5 = 330. The angle is expected as 360, not wrapped to 0.
    for (const Case c : {Case{true, 60, 360.f}, Case{false, 20, 330.f}}) {
        Finger().Hold(c.right ? *Panel().buttonRight() : *Panel().buttonLeft(), c.frames);
        EXPECT_NEAR(rig.azimuthalAngle(), c.azimuth, 1e-3f) << (c.right ? "right" : "left");
        StepFrames(5);
        EXPECT_NEAR(rig.azimuthalAngle(), c.azimuth, 1e-3f) << "the turn stops with the release";
    }
}

TEST_F(LevelPathsTest, TheFollowFreezesItsTargetOnceEveryBodyHasStopped) {
    PlayerController& controller = *PlayerController::instance();
    MainCamera& camera = *MainCamera::instance();
    // Start and end are the same point, so this is a press and release without movement, which is
    // enough to begin the drop.
    Finger().Drag({540.f, 800.f}, {540.f, 800.f}, 2);
    ASSERT_TRUE(controller.isDropping);
    ASSERT_TRUE(StepUntil([&controller] { return controller.isStopTheDestruction; }, 60 * 30));
    // The smoothing settles on the last target point.
    StepFrames(240);
    const Engine::Vector3 settled = camera.transform().position();
    // A body that topples after the stop is not followed.
    Player& body = *controller.playerList().front().Get();
    // Moves the body 20 units down by hand; a camera still tracking it would leave the settled
    // position within the next 60 frames.
    body.transform().position(body.transform().position() + Engine::Vector3(0.f, -20.f, 0.f));
    StepFrames(60);
    // Following must still be on, otherwise a still camera would prove nothing about the frozen
    // target.
    ASSERT_TRUE(camera.isFollowing());
    EXPECT_NEAR((camera.transform().position() - settled).magnitude(), 0.f, 1e-3f);
}

TEST_F(LevelPathsTest, ALevelThatFinishesWithoutTheClearShowsTheFailedPanelAndItsRetryReloads) {
    PlayerController& controller = *PlayerController::instance();
    const Engine::Ref<MainController> level(MainController::instance());
    const int levelNo = level->levelNo();
    // Sets the end state directly instead of playing the level out: finished, but not cleared.
    controller.isCleared = false;
    controller.isFinished = true;
    FailedUI& failed = *MainUIManager::GetUI<FailedUI>();
    StepFrames(20);
    EXPECT_FALSE(failed.root()->sceneObject().activeSelf()) << "the failed panel waits 0.5 s";
    // The panel is still hidden after 20 frames and has to appear within 30 more, which brackets
    // the delay from both sides.
    ASSERT_TRUE(StepUntil([&failed] { return failed.root()->sceneObject().activeSelf(); }, 30));
    bool failedSent = false;
    for (const Engine::SdkEvent& event : Engine::PublisherSdk::Instance().Events())
        failedSent |= event.kind == Engine::SdkEventKind::LevelFailed && event.levelNumber == levelNo;
    EXPECT_TRUE(failedSent);

    Finger().Tap(*failed.buttonRetry());
    ASSERT_TRUE(StepUntil([&level] { return !level; }, 10)) << "Retry reloads the scene";
    ASSERT_TRUE(StepUntil([] { return MainController::instance() != nullptr; }, 10));
    EXPECT_EQ(MainController::instance()->levelNo(), levelNo);
    EXPECT_EQ(Manager::SaveManager::instance()->playLevelNo(), levelNo) << "a failed level is not skipped";
}

} // namespace
} // namespace Vantor::Main
