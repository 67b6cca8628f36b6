/*
 * Builds player bodies under one root object in a headless runtime and checks how levels,
 * dropping, stopping and aiming change them. Level tests call the player directly, while the
 * motion and aiming tests add a PlayerController to the same root once the players exist and then
 * step frames. The tag given to the floor selects which of two ways of stopping is exercised. The
 * drop point read through Player::MaxDropPosition is static, so players in one test share it.
 */
#include "Scripts/Runtime/Main/Player/Player.hpp"

#include "Scripts/Define/LayerNo.hpp"
#include "Scripts/Define/TagName.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "tests/runtime/Main/support/DropRig.hpp"

#include "engine/core/Objects.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace Vantor::Main {
namespace {

using Testing::MakePlayer;
using Testing::MakeTemplatePlayer;
using Testing::RecordingCamera;

class PlayerTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // The base set-up runs first because the lines after it already use runtime(). The save
    // manager is made before any player or controller.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        runtime().CreateObject("SaveManager").AddComponent<Manager::SaveManager>();
        root = &runtime().CreateObject("Controller");
    }

    // Call this after the players have been made under root, as the tests here do. The single
    // frame lets the new controller start before it is used.
    PlayerController& StartController() {
        PlayerController& controller = root->AddComponent<PlayerController>();
        StepFrames(1);
        return controller;
    }

    // A wide static slab whose top face is at height 0.
    Engine::SceneObject& Floor(const char* tag) {
        Engine::SceneObject& floor = runtime().CreateObject("Floor");
        floor.tag(tag);
        // The slab is 1 high and centred at -0.5, so its top is at -0.5 + 0.5 = 0.
        floor.transform().position(Engine::Vector3(0.f, -0.5f, 0.f));
        floor.AddComponent<Engine::BoxCollider>().size = Engine::Vector3(40.f, 1.f, 40.f);
        return floor;
    }

    // Frames until the body stops or the limit passes.
    void StepUntilStopped(const Player& player, int limitFrames) {
        // Ending on the first stopped frame lets callers check the timer and state as they are at
        // the stop. Reaching the limit is not reported here, so callers assert
        // isStopTheDestruction themselves.
        for (int frame = 0; frame < limitFrames && !player.isStopTheDestruction; ++frame)
            StepFrames(1);
    }

    Engine::SceneObject* root = nullptr;
};

TEST_F(PlayerTest, PowerLevelsSetBodyMassReachAndSpeedLoss) {
    // Each pair is the mass and width of one level's body, with the first pair for level 1. Level
    // 3 is lighter and narrower than level 2, so a value kept from the previous level would show.
    Player& player = MakePlayer(runtime(), Engine::Vector3(1.f, 3.f, 2.f), {{10.f, 1.f}, {50.f, 2.f}, {25.f, 0.5f}},
                                &root->transform());
    struct Row {
        int level;
        float mass, width, loss;
    };
    // The expected speed loss is 100 divided by the mass: 100 / 10 = 10, 100 / 50 = 2 and 100 / 25
    // = 4. Heavier bodies lose less speed.
    for (const Row& row : {Row{1, 10.f, 1.f, 10.f}, Row{2, 50.f, 2.f, 2.f}, Row{3, 25.f, 0.5f, 4.f}}) {
        SCOPED_TRACE(row.level);
        player.PowerUp(row.level);
        EXPECT_EQ(player.powerLevel, row.level);
        EXPECT_FLOAT_EQ(player.rigid()->mass, row.mass);
        // Levels count from 1 and the list from 0, hence the subtraction.
        EXPECT_EQ(player.playerBody(), player.levelBodyDataList()[row.level - 1].playerBody());
        EXPECT_EQ(player.playerBody()->transform().localScale(), Engine::Vector3(row.width, row.width, row.width));
        EXPECT_EQ(player.playerBody()->collider()->sharedMaterial, player.physicMaterial());
        EXPECT_FLOAT_EQ(player.meshSize.x, row.width);
        EXPECT_FLOAT_EQ(player.areaCollider()->radius, row.width * 0.55f);
        EXPECT_FLOAT_EQ(player.destructionRange(), row.width * 7.f);
        EXPECT_FLOAT_EQ(player.resistanceVelocitySpeed(), row.loss);
        // The body's lowest point sits at the height the object was enabled at.
        const Engine::Vector3 position = player.transform().position();
        // The three heights are 3.5, 4 and 3.25. Each is measured from the enabled height of 3 and
        // not from the previous level's position, so repeated upgrades do not add up.
        EXPECT_FLOAT_EQ(position.y, 3.f + row.width * 0.5f);
        EXPECT_FLOAT_EQ(position.x, 1.f);
        EXPECT_EQ(Player::MaxDropPosition(), position);
        EXPECT_EQ(player.fallingPosition(), position);
    }
}

TEST_F(PlayerTest, SavedPowerBeyondTheTemplateTakesItsLastBody) {
    Player& player = MakePlayer(runtime(), Engine::Vector3::zero, {{10.f, 1.f}, {30.f, 1.5f}}, &root->transform());
    // With two bodies the valid levels are 1 and 2. A request for 7 becomes 2 and a request for 0
    // becomes 1, and powerLevel keeps the limited value, not the requested one.
    player.PowerUp(7);
    EXPECT_EQ(player.powerLevel, 2);
    EXPECT_FLOAT_EQ(player.rigid()->mass, 30.f);
    player.PowerUp(0);
    EXPECT_EQ(player.powerLevel, 1);
    EXPECT_FLOAT_EQ(player.rigid()->mass, 10.f);
}

TEST_F(PlayerTest, TemplateGrowsHeavierAndWiderWithEveryPowerLevel) {
    Player& player = MakeTemplatePlayer(Engine::Vector3(0.f, 4.f, 0.f), &root->transform());
    // Fatal on purpose: levels past the end reuse the last body, so with fewer than ten the strict
    // growth checks below would fail for a misleading reason.
    ASSERT_EQ(player.levelBodyDataList().size(), 10u);
    EXPECT_EQ(player.sceneObject().tag(), TagName::Player);
    EXPECT_TRUE(player.areaCollider()->isTrigger);
    EXPECT_TRUE(player.rigid()->isKinematic);
    float lastMass = 0.f, lastWidth = 0.f;
    for (int level = 1; level <= 10; ++level) {
        player.PowerUp(level);
        EXPECT_GT(player.rigid()->mass, lastMass);
        EXPECT_GT(player.meshSize.x, lastWidth);
        EXPECT_EQ(player.playerBody()->sceneObject().layer(), LayerNo::IgnoreVoxObject);
        lastMass = player.rigid()->mass;
        lastWidth = player.meshSize.x;
    }
    // Changing bodies must not switch the collider on; it stays off until the drop.
    EXPECT_FALSE(player.playerBody()->collider()->enabled());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(PlayerTest, SpeedLevelsAddToTheInitialDrop) {
    Player& player = MakePlayer(runtime(), Engine::Vector3::zero, {{10.f, 1.f}}, &root->transform());
    // Each level after the first adds 2 to the initial 10, so level 10 gives 10 + 9 * 2 = 28.
    for (auto [level, speed] : {std::pair{1, 10.f}, {2, 12.f}, {10, 28.f}}) {
        player.SpeedUp(level);
        EXPECT_EQ(player.speedLevel, level);
        EXPECT_FLOAT_EQ(player.dropSpeed(), speed);
    }
}

TEST_F(PlayerTest, PurchaseEffectsPunchTheScaleAndLeaveOtherLevels) {
    Engine::SceneObject& cameraObject = runtime().CreateObject("Camera");
    RecordingCamera& camera = cameraObject.AddComponent<RecordingCamera>();
    Player& player = MakeTemplatePlayer(Engine::Vector3::zero, &root->transform());
    StartController();
    // Taken after the controller has started, so a zoom during set-up does not count towards the
    // purchases.
    const int zooms = camera.zooms;
    // A coin upgrade has no body or speed to change, so its level 4 must not leak into either, and
    // the camera stays still. The scale effect still plays.
    player.Upgrade(AbilityType::GetCoin, 4);
    EXPECT_EQ(player.powerLevel, 1);
    EXPECT_EQ(player.speedLevel, 1);
    EXPECT_EQ(camera.zooms, zooms);
    // Three frames land in the middle of the punch. After 33 frames in total the scale must be
    // exactly one again, or repeated purchases would leave the player distorted.
    StepFrames(3);
    EXPECT_NE(player.transform().localScale(), Engine::Vector3::one);
    StepFrames(30);
    EXPECT_EQ(player.transform().localScale(), Engine::Vector3::one);
    player.Upgrade(AbilityType::Power, 3);
    EXPECT_EQ(player.powerLevel, 3);
    EXPECT_EQ(camera.zooms, zooms + 1);
    player.Upgrade(AbilityType::Speed, 2);
    EXPECT_FLOAT_EQ(player.dropSpeed(), 12.f);
}

TEST_F(PlayerTest, BodyResting5SecondsOnAnythingStops) {
    Floor(TagName::Untagged);
    Player& player = MakePlayer(runtime(), Engine::Vector3(0.f, 2.f, 0.f), {{10.f, 1.f}}, &root->transform());
    PlayerController& controller = StartController();
    // The tap's end is what releases the body; the collider is checked at once because without it
    // the body would fall through the floor.
    controller.TapFinish();
    ASSERT_TRUE(player.playerBody()->collider()->enabled());
    // Lands within a second, then low-speed time accumulates until it reaches 5 s.
    StepUntilStopped(player, 60);
    EXPECT_FALSE(player.isStopTheDestruction);
    // Waiting for the threshold speed means that slow time is already being counted when the
    // reading below is taken.
    while (player.rigid()->velocity().magnitude() > Player::MinDestructionSpeed)
        StepFrames(1);
    const float before = player.groundedStopTimer();
    // A bounce does not reset the time already spent slow.
    player.rigid()->AddForce(Engine::Vector3(0.f, 4.f, 0.f), Engine::ForceMode::VelocityChange);
    StepFrames(10);
    EXPECT_GE(player.groundedStopTimer(), before);
    EXPECT_FALSE(player.isStopTheDestruction);
    // 600 frames are ten seconds, enough for the bounce to settle and the rest of the five seconds
    // to pass.
    StepUntilStopped(player, 600);
    ASSERT_TRUE(player.isStopTheDestruction);
    EXPECT_GE(player.groundedStopTimer(), Player::GroundedStopSeconds);
    // A frame lasts about 0.017 s, so a margin of 0.03 s allows the timer to overshoot by one
    // frame but not by two.
    EXPECT_LT(player.groundedStopTimer(), Player::GroundedStopSeconds + 0.03f);
    EXPECT_EQ(player.playerBody()->sceneObject().layer(), LayerNo::Default);
    EXPECT_EQ(player.rigid()->constraints, Engine::RigidbodyConstraints::None);
    // The controller must learn of the stop from its player, as nothing in the test tells it
    // directly.
    EXPECT_TRUE(controller.isStopTheDestruction);
}

// Same drop as on an untagged floor, but the Ground tag makes the contact brake the target
// velocity itself. The stop therefore comes with less than 1 s on the timer instead of 5 s.
TEST_F(PlayerTest, GroundContactBrakesAndStopsQuickly) {
    Floor(TagName::Ground);
    Player& player = MakePlayer(runtime(), Engine::Vector3(0.f, 3.f, 0.f), {{10.f, 1.f}}, &root->transform());
    PlayerController& controller = StartController();
    controller.TapFinish();
    StepFrames(1);
    EXPECT_LT(player.targetVelocity().y, 0.f);
    StepUntilStopped(player, 120);
    EXPECT_TRUE(player.isStopTheDestruction);
    EXPECT_LT(player.groundedStopTimer(), 1.f);
    EXPECT_LE(player.targetVelocity().magnitude(), Player::MinDestructionSpeed);
    EXPECT_TRUE(controller.isStopTheDestruction);
}

TEST_F(PlayerTest, TryAgainPutsTheBodyBackButKeepsItsTarget) {
    Floor(TagName::Untagged);
    Player& player = MakePlayer(runtime(), Engine::Vector3(0.f, 2.f, 0.f), {{10.f, 1.f}}, &root->transform());
    StartController();
    // Read after the controller has started, so it already includes the half-width lift of the
    // level 1 body.
    const Engine::Vector3 start = player.transform().position();
    Engine::SceneObject& fragment = runtime().CreateObject("Fragment");
    player.Drop();
    StepUntilStopped(player, 600);
    ASSERT_TRUE(player.isStopTheDestruction);
    const Engine::Vector3 target = player.targetVelocity();
    // The target is still faster than the initial drop speed of 10 although the body lies still:
    // an untagged floor stops the body without braking its target.
    EXPECT_LT(target.y, -10.f);
    // No frame is stepped after this call, so everything checked below is done by Initialize
    // itself and the positions can be compared exactly.
    player.Initialize();
    EXPECT_EQ(player.transform().position(), start);
    EXPECT_EQ(Player::MaxDropPosition(), start);
    EXPECT_TRUE(player.rigid()->isKinematic);
    EXPECT_FALSE(player.isDropping);
    EXPECT_FALSE(player.isStopTheDestruction);
    EXPECT_EQ(player.groundedStopTimer(), 0.f);
    EXPECT_FALSE(player.playerBody()->collider()->enabled());
    EXPECT_EQ(player.playerBody()->sceneObject().layer(), LayerNo::IgnoreVoxObject);
    // The one value here that survives the reset; code that starts another drop cannot count on
    // finding it at zero.
    EXPECT_EQ(player.targetVelocity(), target);
    EXPECT_TRUE(fragment.activeSelf());
}

TEST_F(PlayerTest, AimingLowersTheSharedDropPointOnly) {
    Player& a = MakePlayer(runtime(), Engine::Vector3(0.f, 6.f, 0.f), {{10.f, 1.f}}, &root->transform());
    Player& b = MakePlayer(runtime(), Engine::Vector3(3.f, 2.f, 0.f), {{10.f, 1.f}}, &root->transform());
    StartController();
    // The last PowerUp reset the point to its own body.
    const Engine::Vector3 reset = Player::MaxDropPosition();
    EXPECT_EQ(reset, b.transform().position());
    // The first body hangs at 6.5 and the shared point is at 2.5, so a higher body must not raise
    // it.
    a.UpdateDropPosition(1.f, 0.f);
    EXPECT_EQ(Player::MaxDropPosition(), reset);
    b.UpdateDropPosition(0.5f, -1.f);
    EXPECT_EQ(Player::MaxDropPosition(), reset);
    // Moving the second body from 2.5 to 1.5 puts it under the shared point, and only then does
    // the update take over its position.
    b.transform().position(b.transform().position() - Engine::Vector3(0.f, 1.f, 0.f));
    b.UpdateDropPosition(0.f, 0.f);
    EXPECT_EQ(Player::MaxDropPosition(), b.transform().position());
    // The idle wobble moves the body child, not the player's own transform, so it stays out of the
    // drop point compared above.
    const float wobble = b.playerBody()->transform().localPosition().y;
    EXPECT_LE(std::abs(wobble), 0.025f);
}

} // namespace
} // namespace Vantor::Main
