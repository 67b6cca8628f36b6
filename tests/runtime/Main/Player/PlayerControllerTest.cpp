#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Main/Data/DataAbilityGame.hpp"
#include "tests/runtime/Main/support/DropRig.hpp"

#include "engine/core/Objects.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Vantor::Main {
namespace {

using Testing::BodyLevel;
using Testing::MakePlayer;
using Testing::MakeTemplatePlayer;
using Testing::RecordingCamera;
using Testing::RecordingPanel;

// A voxel object standing still at chosen counts.
class PlayerControllerTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Leaves root without a controller, so that a test can first add bodies, saved levels or a
    // camera for the controller to find when it starts.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        saveManager = &runtime().CreateObject("SaveManager").AddComponent<Manager::SaveManager>();
        panel = &runtime().CreateObject("MainUI").AddComponent<RecordingPanel>();
        voxels = &runtime().CreateObject("Voxels").AddComponent<Krumbel::VoxelObjBase>();
        root = &runtime().CreateObject("Controller");
    }

    // Starts the controller over the bodies built under root so far.
    PlayerController& StartController() {
        PlayerController& controller = root->AddComponent<PlayerController>();
        // One frame is needed for the controller to start; before it, the body list and the saved
        // levels are not yet in place.
        StepFrames(1);
        return controller;
    }

    // The counts are written before the call because the controller reads them from the object.
    // Removed voxels are start minus current, so (10000, 5500) reports 4500.
    void Report(PlayerController& controller, int start, int current) {
        voxels->startVoxelCount = start;
        voxels->currentVoxelCount = current;
        controller.DestructionVoxelObj(*voxels);
    }

    Manager::SaveManager* saveManager = nullptr;
    RecordingPanel* panel = nullptr;
    Krumbel::VoxelObjBase* voxels = nullptr;
    Engine::SceneObject* root = nullptr;
};

// The clear comes at 90 percent removed and the bar is scaled to it: 4500 of 10000 is 45 percent,
// and 0.45 / 0.9 fills half the bar.
TEST_F(PlayerControllerTest, ProgressFillsTowardTheClearAndFreezesOnceCleared) {
    PlayerController& controller = StartController();
    Report(controller, 10000, 5500);
    ASSERT_EQ(panel->progress.size(), 1u);
    EXPECT_FLOAT_EQ(panel->progress.back(), 0.5f);
    EXPECT_FALSE(controller.isCleared);
    EXPECT_EQ(controller.removeVoxelCount(), 4500);

    Report(controller, 10000, 1000);
    EXPECT_TRUE(controller.isCleared);
    EXPECT_FLOAT_EQ(panel->progress.back(), 1.f);
    EXPECT_EQ(controller.removeVoxelCount(), 9000);

    // Once cleared, a further report changes nothing: no third progress value arrives, and the
    // removed count stays at 9000 although 9990 are gone by now.
    Report(controller, 10000, 10);
    EXPECT_TRUE(controller.isCleared);
    EXPECT_EQ(panel->progress.size(), 2u);
    EXPECT_EQ(controller.removeVoxelCount(), 9000);
}

// A start count of zero would make the removed share a division by zero. Progress has to stay at 0
// even when the current count is negative and the difference comes out as 50.
TEST_F(PlayerControllerTest, ProgressOfAnUncountedObjectStaysAtZero) {
    PlayerController& controller = StartController();
    Report(controller, 0, 0);
    Report(controller, 0, -50);
    ASSERT_EQ(panel->progress.size(), 2u);
    EXPECT_EQ(panel->progress[0], 0.f);
    EXPECT_EQ(panel->progress[1], 0.f);
    EXPECT_FALSE(controller.isCleared);
}

// The stop reads the object's counts again instead of relying on the last report. Here that turns
// 5000 removed into 9200, which passes the 90 percent mark and clears the level during the stop
// itself.
TEST_F(PlayerControllerTest, StopTakesTheCountsOfTheCarveReportedLast) {
    PlayerController& controller = StartController();
    Report(controller, 10000, 5000);
    EXPECT_FALSE(controller.isCleared);
    // The object remeshed after its last removal notification.
    voxels->currentVoxelCount = 800;
    controller.StopDestruction();
    EXPECT_TRUE(controller.isCleared);
    EXPECT_TRUE(controller.isFinished);
    EXPECT_EQ(controller.removeVoxelCount(), 9200);
    EXPECT_FLOAT_EQ(panel->progress.back(), 1.f);
    // Paid from the counts as they stood at the stop.
    EXPECT_EQ(saveManager->playerCoins(), 46);
}

// Removal of the whole object clears the level whatever the counts say, and the start count
// becomes the removed count. With a start of 0 that leaves 0 removed, yet the bar is full.
TEST_F(PlayerControllerTest, AnObjectGoneWholeCountsAsFullyRemoved) {
    struct Case {
        int start;
        int current;
    };
    // Well short of the clear, and an object that never counted its cells.
    for (const Case& c : {Case{10000, 8200}, Case{0, 0}}) {
        SCOPED_TRACE(c.start);
        Engine::SceneObject& holder = runtime().CreateObject("Controller");
        PlayerController& controller = holder.AddComponent<PlayerController>();
        StepFrames(1);
        Report(controller, c.start, c.current);
        ASSERT_FALSE(controller.isCleared);
        controller.VoxelObjRemoved(*voxels);
        EXPECT_TRUE(controller.isCleared);
        EXPECT_EQ(controller.removeVoxelCount(), c.start);
        EXPECT_FLOAT_EQ(panel->progress.back(), 1.f);
        // Ends this case's controller and gives it a frame to go, so the next case starts with a
        // fresh clear state.
        controller.Destroy();
        StepFrames(1);
    }
}

// Checks the award against the removed count and the GetCoin level. The controllers here have no
// bodies, which counts as all of them having stopped, so StopDestruction pays at once.
TEST_F(PlayerControllerTest, CoinAwardFollowsRemovedHundredsAndTheGetCoinLevel) {
    struct Case {
        int removed;
        std::int32_t getcoinLevel;
        std::int32_t paid;
    };
    // At level 1 a coin takes 200 voxels and the rest is dropped: 150 pays 0 and 2350 pays 11.
    // Level 3 pays twice that, 2 and 22, with level 2 in between at 17.
    const Case cases[] = {{150, 1, 0}, {200, 1, 1}, {200, 3, 2}, {2350, 1, 11}, {2350, 2, 17}, {2350, 3, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.removed << " removed at GetCoin " << c.getcoinLevel);
        // Starting from 40 shows that the award is added to the balance and does not replace it.
        // Setting it in every case also removes what the case before has paid.
        saveManager->playerCoins(40);
        Engine::SceneObject& holder = runtime().CreateObject("Controller");
        PlayerController& controller = holder.AddComponent<PlayerController>();
        StepFrames(1);
        controller.getcoinLevel = c.getcoinLevel;
        // Of 100000 voxels at most 2350 are removed, so no case comes near the clear.
        Report(controller, 100000, 100000 - c.removed);
        controller.StopDestruction();
        EXPECT_EQ(controller.totalGetCoins(), c.paid);
        EXPECT_EQ(saveManager->playerCoins(), 40 + c.paid);
        controller.Destroy();
        StepFrames(1);
    }
}

// The largest possible level makes the award exceed 32 bits, and the balance has room for just 3
// more. Both the award and the balance must stop at the maximum instead of wrapping round to a
// negative number.
TEST_F(PlayerControllerTest, EarningsNearTheTopOfTheBalanceStopAtTheTop) {
    constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
    saveManager->playerCoins(Most - 3);
    PlayerController& controller = StartController();
    controller.getcoinLevel = Most;
    Report(controller, 100000, 100000 - 2350);
    controller.StopDestruction();
    EXPECT_EQ(saveManager->playerCoins(), Most);
    EXPECT_EQ(controller.totalGetCoins(), Most);
}

// A repeated stop must not pay the same voxels in full again. With the counts unchanged, the first
// stop pays 11 and the second adds 6, not another 11, and the running total matches the balance.
TEST_F(PlayerControllerTest, SecondStopPaysOnlyWhatTheFirstLeft) {
    PlayerController& controller = StartController();
    Report(controller, 100000, 100000 - 2350);
    controller.StopDestruction();
    EXPECT_EQ(saveManager->playerCoins(), 11);
    controller.StopDestruction();
    EXPECT_EQ(controller.totalGetCoins(), 17);
    EXPECT_EQ(saveManager->playerCoins(), 17);
}

// 2000 removed voxels pay 10 coins, and 10 shared among three bodies shows 3 each, rounded down.
// The balance still receives all 10, so the rounding affects the display alone.
TEST_F(PlayerControllerTest, EveryBodyShowsAnEqualShareOfTheCoinsPaid) {
    for (float x : {-2.f, 0.f, 2.f})
        MakeTemplatePlayer(Engine::Vector3(x, 5.f, 0.f), &root->transform());
    PlayerController& controller = StartController();
    ASSERT_EQ(controller.playerList().size(), 3u);
    Report(controller, 100000, 100000 - 2000);
    controller.StopDestruction();
    EXPECT_EQ(saveManager->playerCoins(), 10);
    for (const Engine::Ref<Player>& player : controller.playerList()) {
        ASSERT_NE(player->coinEffect(), nullptr);
        EXPECT_EQ(player->coinEffect()->burstCount, 3);
        EXPECT_TRUE(player->coinEffect()->isPlaying());
        // The burst leaves its body so that it stays where the coins were earned.
        EXPECT_EQ(player->coinEffect()->transform().parent(), nullptr);
    }
}

// Levels count from 1, so one Power upgrade gives 2, two Speed upgrades give 3 and four GetCoin
// upgrades give 5. The controller passes the first two to its bodies and keeps the last for
// itself.
TEST_F(PlayerControllerTest, StartAppliesTheSavedLevelsToEveryTaggedBody) {
    DataAbilityGame::SaveData saved;
    saved.UpgradeLevel(AbilityType::Power);
    saved.UpgradeLevel(AbilityType::Speed);
    saved.UpgradeLevel(AbilityType::Speed);
    for (int i = 0; i < 4; ++i)
        saved.UpgradeLevel(AbilityType::GetCoin);
    // Stored before the controller exists, since the levels are read when it starts.
    saveManager->dataAbilityGame(saved);
    Player& first = MakeTemplatePlayer(Engine::Vector3(0.f, 5.f, 0.f), &root->transform());
    Player& untagged = MakeTemplatePlayer(Engine::Vector3(3.f, 5.f, 0.f), &root->transform());
    // This body sits under the same root but is switched off and loses its tag before the start,
    // so it must not be collected.
    untagged.enabled(false);
    untagged.sceneObject().tag("Untagged");
    PlayerController& controller = StartController();
    ASSERT_EQ(controller.playerList().size(), 1u);
    EXPECT_EQ(controller.playerTemplate.Get(), &first);
    EXPECT_EQ(first.powerLevel, 2);
    EXPECT_EQ(first.speedLevel, 3);
    EXPECT_FLOAT_EQ(first.dropSpeed(), 14.f);
    EXPECT_EQ(controller.getcoinLevel, 5);
}

// A drag of 100 along the screen moves the body 0.75, or 0.0075 per unit, and -40 gives -0.3. The
// vertical part of the drag is ignored.
TEST_F(PlayerControllerTest, HorizontalDragMovesAlongTheCameraRightAxis) {
    Engine::SceneObject& cameraObject = runtime().CreateObject("Camera");
    RecordingCamera& camera = cameraObject.AddComponent<RecordingCamera>();
    camera.rig = Engine::Ref<CameraLookAtTargetComp>(cameraObject.AddComponent<CameraLookAtTargetComp>());
    Player& player = MakePlayer(runtime(), Engine::Vector3(0.f, 5.f, 0.f), {{10.f, 1.f}}, &root->transform());
    PlayerController& controller = StartController();
    struct Case {
        float azimuth;
        Engine::Vector2 drag;
        Engine::Vector3 shift;
    };
    // At azimuth 270 the camera's right is world +x, and at 360 it is world +z, so the same drag
    // shifts the body along a different axis.
    const Case cases[] = {{270.f, {100.f, 0.f}, {0.75f, 0.f, 0.f}},
                          {360.f, {100.f, 0.f}, {0.f, 0.f, 0.75f}},
                          {270.f, {0.f, 80.f}, {0.f, 0.f, 0.f}},
                          {270.f, {-40.f, 30.f}, {-0.3f, 0.f, 0.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "azimuth " << c.azimuth << " drag " << c.drag.x << ", " << c.drag.y);
        camera.rig->azimuthalAngle(c.azimuth);
        // Measured from the position just before each drag, because the body keeps the shifts of
        // the earlier cases. No frame is stepped, so the move has to happen within TapUpdate.
        const Engine::Vector3 before = player.transform().position();
        controller.TapUpdate(Engine::Vector2(200.f, 300.f), Engine::Vector2(200.f, 300.f) + c.drag);
        const Engine::Vector3 moved = player.transform().position() - before;
        EXPECT_NEAR(moved.x, c.shift.x, 1e-5f);
        EXPECT_NEAR(moved.y, 0.f, 1e-6f);
        EXPECT_NEAR(moved.z, c.shift.z, 1e-5f);
    }
}

// The first release gives each body its drop speed; a second one during the same try must change
// neither the fall nor the camera. Dragging is off as well while the body drops.
TEST_F(PlayerControllerTest, ReleaseDropsEveryBodyOncePerTry) {
    Engine::SceneObject& cameraObject = runtime().CreateObject("Camera");
    RecordingCamera& camera = cameraObject.AddComponent<RecordingCamera>();
    Player& player = MakePlayer(runtime(), Engine::Vector3(0.f, 50.f, 0.f), {{10.f, 1.f}}, &root->transform());
    PlayerController& controller = StartController();
    controller.TapFinish();
    EXPECT_TRUE(controller.isDropping);
    EXPECT_TRUE(player.isDropping);
    EXPECT_FLOAT_EQ(player.rigid()->velocity().y, -player.dropSpeed());
    StepFrames(30);
    const Engine::Vector3 falling = player.rigid()->velocity();
    // Half a second of falling has to add more than 1 to the drop speed. Otherwise a second
    // release that reset the velocity could go unnoticed.
    ASSERT_LT(falling.y, -player.dropSpeed() - 1.f);
    controller.TapFinish();
    EXPECT_EQ(player.rigid()->velocity(), falling);
    EXPECT_EQ(camera.follows, 1);

    const Engine::Vector3 position = player.transform().position();
    controller.TapUpdate(Engine::Vector2(0.f, 0.f), Engine::Vector2(300.f, 0.f));
    EXPECT_EQ(player.transform().position(), position);
}

// The try ends when the last body has stopped, not the first. Without a clear it then offers
// another try, and the level stays unfinished.
TEST_F(PlayerControllerTest, LastStopWithoutTheClearOffersAnotherTry) {
    Player& a = MakePlayer(runtime(), Engine::Vector3(-2.f, 5.f, 0.f), {{10.f, 1.f}}, &root->transform());
    Player& b = MakePlayer(runtime(), Engine::Vector3(2.f, 5.f, 0.f), {{10.f, 1.f}}, &root->transform());
    PlayerController& controller = StartController();
    controller.TapFinish();
    // Set by hand in place of the body's own stop; StopDestruction then looks at the flags of all
    // bodies to decide whether the try is over.
    a.isStopTheDestruction = true;
    controller.StopDestruction();
    EXPECT_FALSE(controller.isStopTheDestruction);
    EXPECT_EQ(panel->tryAgainShown, 0);
    b.isStopTheDestruction = true;
    controller.StopDestruction();
    EXPECT_TRUE(controller.isStopTheDestruction);
    EXPECT_FALSE(controller.isFinished);
    EXPECT_EQ(panel->tryAgainShown, 1);

    // A clear reported after the last stop finishes the level only at the next moment all have stopped.
    Report(controller, 1000, 50);
    EXPECT_TRUE(controller.isCleared);
    EXPECT_FALSE(controller.isFinished);
    controller.StopDestruction();
    EXPECT_TRUE(controller.isFinished);
    EXPECT_EQ(panel->tryAgainShown, 1);
}

// A retry returns the controller and its bodies to the state before the release and makes the
// ability buttons usable again.
TEST_F(PlayerControllerTest, TryAgainResetsTheBodiesAndShowsTheAbilities) {
    Engine::SceneObject& cameraObject = runtime().CreateObject("Camera");
    RecordingCamera& camera = cameraObject.AddComponent<RecordingCamera>();
    Engine::SceneObject& abilitiesObject = runtime().CreateObject("Abilities");
    Engine::CanvasGroup& group = abilitiesObject.AddComponent<Engine::CanvasGroup>();
    panel->abilities = Engine::Ref<AbilityUpUI>(abilitiesObject.AddComponent<AbilityUpUI>());
    // Hidden and locked beforehand, so that the values checked at the end can only come from the
    // retry.
    group.alpha = 0.f;
    group.interactable = false;
    Player& player = MakePlayer(runtime(), Engine::Vector3(0.f, 5.f, 0.f), {{10.f, 1.f}}, &root->transform());
    PlayerController& controller = StartController();
    const Engine::Vector3 start = player.transform().position();
    controller.TapFinish();
    StepFrames(20);
    player.isStopTheDestruction = true;
    controller.StopDestruction();
    ASSERT_TRUE(controller.isStopTheDestruction);

    controller.TryAgain();
    StepFrames(1);
    EXPECT_EQ(camera.glides, 1);
    EXPECT_TRUE(controller.isInitialized);
    EXPECT_FALSE(controller.isDropping);
    EXPECT_FALSE(controller.isStopTheDestruction);
    EXPECT_FALSE(player.isDropping);
    // Kinematic again, so the body is held at its starting place and does not fall until the next
    // release.
    EXPECT_TRUE(player.rigid()->isKinematic);
    EXPECT_EQ(player.transform().position(), start);
    EXPECT_EQ(group.alpha, 1.f);
    EXPECT_TRUE(group.interactable);
}

// The reset waits for the camera's glide, and the level may be destroyed during that wait. What is
// left of the reset must then end without touching the destroyed objects and without logging
// anything.
TEST_F(PlayerControllerTest, ResetInterruptedByTheLevelEndingEndsQuietly) {
    Engine::SceneObject& cameraObject = runtime().CreateObject("Camera");
    RecordingCamera& camera = cameraObject.AddComponent<RecordingCamera>();
    // Half a second is about 30 frames. Three frames in, the reset is still pending, which the two
    // checks before the destruction confirm.
    camera.glideSeconds = 0.5f;
    MakePlayer(runtime(), Engine::Vector3(0.f, 5.f, 0.f), {{10.f, 1.f}}, &root->transform());
    PlayerController& controller = StartController();
    controller.TapFinish();
    controller.TryAgain();
    StepFrames(3);
    EXPECT_FALSE(controller.isInitialized);
    EXPECT_TRUE(controller.isDropping);
    Engine::Destroy(*root);
    // Runs well past the end of the glide, so anything that still wanted to resume has had its
    // chance.
    StepFrames(60);
    EXPECT_EQ(camera.glides, 1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 0);
}

// A purchase made through the shared ability data reaches the running controller at once, with no
// frame in between. Power goes to every body, while GetCoin raises the controller's own level and
// leaves the bodies alone.
TEST_F(PlayerControllerTest, PurchasesReachEveryBodyAndTheGetCoinLevel) {
    Player& a = MakePlayer(runtime(), Engine::Vector3(-2.f, 5.f, 0.f), {{10.f, 1.f}, {20.f, 2.f}}, &root->transform());
    Player& b = MakePlayer(runtime(), Engine::Vector3(2.f, 5.f, 0.f), {{10.f, 1.f}, {20.f, 2.f}}, &root->transform());
    PlayerController& controller = StartController();
    DataAbilityGame::GetData().UpgradeAbilityLevel(AbilityType::Power);
    EXPECT_EQ(a.powerLevel, 2);
    EXPECT_EQ(b.powerLevel, 2);
    // The mass comes from the second entry of the body's level list, which shows that the purchase
    // changed the body itself and not just its level number.
    EXPECT_FLOAT_EQ(b.rigid()->mass, 20.f);
    DataAbilityGame::GetData().UpgradeAbilityLevel(AbilityType::GetCoin);
    EXPECT_EQ(controller.getcoinLevel, 2);
    EXPECT_EQ(a.powerLevel, 2);
}

} // namespace
} // namespace Vantor::Main
