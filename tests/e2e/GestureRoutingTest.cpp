/*
 * Feeds long-press gesture events straight into MainGame and watches what they do to the bodies,
 * the camera and the coin text in the real level scene. A gesture starts with Began, aims with
 * Executing and drops the bodies with Ended. The later steps count only if a Began was accepted
 * first.
 */
#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"
#include "Scripts/Runtime/Main/MainGame.hpp"
#include "Scripts/Runtime/Main/Player/Player.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Main/UI/MainUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUIManager.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Vantor::Main {
namespace {

using Status = LongPressGestureStatus;

// The real level scene, with gesture updates handed to the game system as the recogniser would.
class GestureRoutingTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // The base call comes first because it makes the runtime that the scene is loaded into. The
    // ten frames give the level time to appear, and the asserts guard the controller before its
    // player list is read.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        GameLaunch::RunBeforeFirstScene();
        runtime().LoadScene(0);
        StepFrames(10);
        game = Engine::FindObjectOfType<MainGame>();
        controller = PlayerController::instance();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(controller, nullptr);
        body = controller->playerList().front().Get();
    }
    // The height is fixed at 800, since the tests vary only the horizontal position.
    void Gesture(Status status, float x) {
        LongPressGestureUtility::EventData data;
        data.SetData(status, {x, 800.f});
        game->HandleGestureEvent(data);
    }
    float BodyX() const { return body->transform().position().x; }

    MainGame* game = nullptr;
    PlayerController* controller = nullptr;
    Player* body = nullptr;
};

TEST_F(GestureRoutingTest, EachDragUpdateAimsByTheMovementSinceThePreviousOne) {
    const float start = BodyX();
    Gesture(Status::Began, 90.f);
    Gesture(Status::Executing, 100.f);
    EXPECT_NEAR(BodyX() - start, 10.f * 0.0075f, 1e-4f);
    Gesture(Status::Executing, 130.f);
    // From 90 to 130 is 40 units, or 0.3. If each update were measured from the Began position,
    // the two would add up to 10 + 40 units, or 0.375.
    EXPECT_NEAR(BodyX() - start, 40.f * 0.0075f, 1e-4f) << "the second update adds only 100 -> 130";
    EXPECT_FALSE(controller->isDropping);
    Gesture(Status::Ended, 130.f);
    EXPECT_TRUE(controller->isDropping);
}

TEST_F(GestureRoutingTest, MovesWithoutABeganDoNotAimAndAnEndWithoutOneDoesNotDrop) {
    // The events below have no accepted start to measure from, so the 100 units between the two
    // moves must not shift the body.
    const float start = BodyX();
    Gesture(Status::Executing, 100.f);
    Gesture(Status::Executing, 200.f);
    Gesture(Status::Ended, 200.f);
    EXPECT_FLOAT_EQ(BodyX(), start);
    EXPECT_FALSE(controller->isDropping);
}

TEST_F(GestureRoutingTest, ATouchBegunWhileTheBodiesFallIsIgnoredAfterTheReset) {
    Gesture(Status::Began, 90.f);
    Gesture(Status::Ended, 90.f);
    ASSERT_TRUE(controller->isDropping);
    Gesture(Status::Began, 300.f); // while falling
    // Limited to 1200 steps, so a fall that never stops fails the assert below instead of hanging
    // the test.
    for (int i = 0; i < 60 * 20 && !controller->isStopTheDestruction; ++i)
        Step();
    ASSERT_TRUE(controller->isStopTheDestruction);
    controller->TryAgain();
    for (int i = 0; i < 120 && !(controller->isInitialized && !controller->isDropping); ++i)
        Step();
    ASSERT_FALSE(controller->isDropping);
    // Read only after the reset has put the bodies back, as the fall and the reset both move them.
    const float reset = BodyX();
    // Had the Began at 300 been remembered, this move would aim by 100 * 0.0075 = 0.75 and the end
    // below would drop the bodies.
    Gesture(Status::Executing, 400.f);
    Gesture(Status::Ended, 400.f);
    EXPECT_FLOAT_EQ(BodyX(), reset);
    EXPECT_FALSE(controller->isDropping);
}

TEST_F(GestureRoutingTest, TheCameraFollowsTheDropAndAnotherDropReplacesTheFollow) {
    MainCamera& camera = *MainCamera::instance();
    EXPECT_FALSE(camera.isFollowing());
    Gesture(Status::Began, 90.f);
    Gesture(Status::Ended, 90.f);
    EXPECT_TRUE(camera.isFollowing());
    const Engine::Vector3 before = camera.transform().position();
    StepFrames(20);
    EXPECT_LT(camera.transform().position().y, before.y) << "the camera goes down with the body";
    // Called while the first follow is still running, so a follow has to be active afterwards as
    // well.
    camera.FollowDropPlayer();
    EXPECT_TRUE(camera.isFollowing());
}

TEST_F(GestureRoutingTest, CoinGainsCountUpOnTheMainPanel) {
    MainUI& panel = *MainUIManager::GetUI<MainUI>();
    Manager::SaveManager::instance()->playerCoins(100);
    // Lets the count towards 100 finish, so the text checked below belongs to the gain from 100 to
    // 130.
    StepFrames(15);
    Manager::SaveManager::instance()->playerCoins(130);
    Step();
    Step();
    const std::string early = panel.textPlayerCoins()->text;
    EXPECT_NE(early, "$130") << "the number counts, it does not jump";
    // With the two steps above, the count has 16 frames to reach its end value.
    StepFrames(14);
    EXPECT_EQ(panel.textPlayerCoins()->text, "$130");
}

} // namespace
} // namespace Vantor::Main
