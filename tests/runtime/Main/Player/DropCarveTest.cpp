/*
 * Drops player bodies onto a small voxel level and checks the whole chain from release to saved
 * coins. Each test builds bodies under a controller object, steps a few frames so that the
 * controller collects them, and releases them with TapFinish; contacts with the cube then carve
 * it, slow the body and finally stop it, and the stop pays the coins. The first fixture runs this
 * through physics. The second, derived from it, holds the body away from the cube and feeds
 * contact reports by hand, so that the cost of a single request can be measured.
 */
#include "Scripts/Define/LayerNo.hpp"
#include "Scripts/Define/TagName.hpp"
#include "Scripts/Runtime/Main/Player/Player.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "tests/runtime/Main/support/DropRig.hpp"

#include "voxel/Scripts/Settings/DynSettings.hpp"
#include "voxel/Scripts/Settings/IsoSettings.hpp"
#include "voxel/Scripts/Settings/MeshSettingsObj.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/rx/ObservableContactTrigger.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Vantor::Main {
namespace {

// Thirty cells of this size give the cube an edge of 3 m, the figure behind the heights and ranges
// used in the tests below.
constexpr float VoxelSize = 0.1f;

// A level in miniature: ground, a 30^3 destructible cube of 0.1 m cells standing on it, the level controller with
// its bodies above the cube, and the save manager.
class DropCarveTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // The base fixture goes first because everything after it needs runtime(). The save manager,
    // voxel manager and ground are in place before the cube is made, and each test adds its own
    // controller and bodies afterwards.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        // Bodies pass through voxel objects while they fall; they carve instead.
        Engine::Physics::IgnoreLayerCollision(LayerNo::VoxObject, LayerNo::IgnoreVoxObject);
        saveManager = &runtime().CreateObject("SaveManager").AddComponent<Manager::SaveManager>();
        Engine::SceneObject& manager = Engine::SceneObject::Create("Voxel Manager");
        {
            Engine::Runtime::BuildScope building(runtime());
            manager.AddComponent<Krumbel::VoxelManager>();
        }
        runtime().Activate(manager);
        Engine::SceneObject& ground = runtime().CreateObject("Ground");
        ground.tag(TagName::Ground);
        // The box is 1 m thick and centred half a metre down, so its top face lies at y = 0.
        ground.transform().position(Engine::Vector3(0.f, -0.5f, 0.f));
        ground.AddComponent<Engine::BoxCollider>().size = Engine::Vector3(40.f, 1.f, 40.f);
        MakeCube();
    }

    // Undoes the layer rule from SetUp before the base fixture is torn down, so that a later test
    // does not inherit it.
    void TearDown() override {
        Engine::Physics::IgnoreLayerCollision(LayerNo::VoxObject, LayerNo::IgnoreVoxObject, false);
        HeadlessRuntimeTest::TearDown();
    }

    // Builds the cube in a fixed order: settings and references first, then activation, then the
    // voxel data. The cube member is set here and points to the component for the rest of the
    // test, until a carve removes the object whole.
    void MakeCube() {
        auto meshSettings = std::make_shared<Krumbel::MeshSettingsObj>();
        auto isoSettings = std::make_shared<Krumbel::IsoSettings>();
        isoSettings->isolationMode = Krumbel::IsolationMode::None;
        isoSettings->runIsolationOnStart = false;
        auto dynSettings = std::make_shared<Krumbel::DynSettings>();
        dynSettings->destructionMode = Krumbel::DestructionMode::Remove;
        Engine::SceneObject& object = Engine::SceneObject::Create("Destructible");
        {
            Engine::Runtime::BuildScope building(runtime());
            cube = &object.AddComponent<Krumbel::DynamicVoxelObj>();
            // Bodies touch this child, not the parent that carries the voxel component. The tag
            // marks it as a voxel body for contact handling, and the layer is one of the pair that
            // SetUp excludes from collision.
            Engine::SceneObject& holder = Engine::SceneObject::Create("Voxel Mesh");
            holder.transform().SetParent(&object.transform(), false);
            holder.tag(TagName::VoxelBody);
            holder.layer(LayerNo::VoxObject);
            cube->targetFilter = Engine::Ref<Engine::MeshFilter>(holder.AddComponent<Engine::MeshFilter>());
            cube->targetCollider = Engine::Ref<Engine::Collider>(holder.AddComponent<Engine::MeshCollider>());
            cube->objectScale = VoxelSize;
            cube->setPivot = true;
            cube->calculateVoxelCount = true;
            cube->meshSettings = meshSettings;
            cube->isoSettings = isoSettings;
            cube->dynamicSettings = dynSettings;
            // Half of the 3 m edge: the cube reaches from y = 0, the top of the ground, to y = 3.
            object.transform().position(Engine::Vector3(0.f, 1.5f, 0.f));
        }
        runtime().Activate(object);
        // The cell count has to match the dimensions passed below: 30 * 30 * 30 = 27000, the
        // number the tests expect as startVoxelCount.
        std::vector<Krumbel::Voxel> cells(30 * 30 * 30, Krumbel::Voxel(0, 1));
        const std::vector<Engine::Vector4> palette = {{0.8f, 0.3f, 0.1f, 1.f}};
        cube->AssignVoxelData(std::make_unique<Krumbel::VoxelData>(cells, palette, Engine::Vector3Int(30, 30, 30)),
                              false);
    }

    // Jobs finish where they are scheduled, so every run takes the same frames.
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};
    // Both pointers are borrowed from objects that the runtime holds; SetUp fills them in anew for
    // each test.
    Manager::SaveManager* saveManager = nullptr;
    Krumbel::DynamicVoxelObj* cube = nullptr;
};

// Follows one full drop through physics: release, first carve, slowing, stop, payment and reload.
// The expectations are bounds instead of exact values, because the number of carves depends on how
// the body travels.
TEST_F(DropCarveTest, ReleasedBodyCarvesSlowsStopsAndEarnsCoins) {
    Engine::SceneObject& root = runtime().CreateObject("Controller");
    Player& player = Testing::MakeTemplatePlayer(Engine::Vector3(0.f, 4.f, 0.f), &root.transform());
    PlayerController& controller = root.AddComponent<PlayerController>();
    StepFrames(10);
    ASSERT_EQ(cube->startVoxelCount, 27000);
    ASSERT_EQ(controller.playerList().size(), 1u);
    // Raised before the release, so the body already falls with the stronger level.
    player.PowerUp(3);

    controller.TapFinish();
    float contactSpeed = 0.f;
    float lowestTarget = 1e9f;
    int frames = 0;
    // Ten seconds at 60 frames each, about 600 frames. It keeps the loop finite when the body
    // never stops, and the assertion after the loop tells the two endings apart.
    const float limit = 10.f / (1.f / 60.f);
    while (!player.isStopTheDestruction && frames < limit) {
        StepFrames(1);
        ++frames;
        // Zero stands for "not taken yet", so the speed is recorded once, in the first frame after
        // which the cube has fewer voxels than it started with.
        if (contactSpeed == 0.f && cube->currentVoxelCount < cube->startVoxelCount)
            contactSpeed = player.targetVelocity().magnitude();
        // Keeps the smallest target speed seen over the drop, since the value at the stop alone
        // would not show how far carving had brought it down.
        lowestTarget = std::min(lowestTarget, player.targetVelocity().magnitude());
    }
    ASSERT_TRUE(player.isStopTheDestruction) << "still moving after " << frames << " frames";
    // Carved: the body went into the cube and the cube lost voxels.
    EXPECT_LT(cube->currentVoxelCount, cube->startVoxelCount);
    EXPECT_GT(controller.removeVoxelCount(), 0);
    // The cube's top is at 3 m. A centre lower than that plus half the body's height means the
    // body has sunk below the top face.
    EXPECT_LT(player.transform().position().y, 3.f + player.meshSize.y * 0.5f);
    // Slowed: each accepted carve took its share of the target speed.
    EXPECT_GT(contactSpeed, 0.f);
    EXPECT_LE(lowestTarget, Player::MinDestructionSpeed);
    // Stopped within the low-speed rule once it had slowed.
    EXPECT_LT(static_cast<float>(frames) / 60.f, 1.f + Player::GroundedStopSeconds + 1.f);
    EXPECT_TRUE(controller.isStopTheDestruction);
    // Paid and saved.
    EXPECT_GT(controller.totalGetCoins(), 0);
    EXPECT_EQ(saveManager->playerCoins(), controller.totalGetCoins());
    // Copied before the restart so that the last check does not depend on the old controller. The
    // new save manager can match it only if the balance was stored outside the runtime.
    const std::int32_t paid = controller.totalGetCoins();
    RestartRuntime();
    EXPECT_EQ(runtime().CreateObject("SaveManager").AddComponent<Manager::SaveManager>().playerCoins(), paid);
}

// Covers the path on which the object disappears at once. No removal is reported for it, yet the
// level must still count every voxel, clear, finish and pay.
TEST_F(DropCarveTest, ACarveThatTakesTheWholeObjectClearsTheLevel) {
    Engine::SceneObject& root = runtime().CreateObject("Controller");
    Player& player = Testing::MakeTemplatePlayer(Engine::Vector3(0.f, 4.f, 0.f), &root.transform());
    PlayerController& controller = root.AddComponent<PlayerController>();
    StepFrames(10);
    // A carve range far larger than the cube: its first request removes the object whole, without a removal.
    player.PowerUp(static_cast<std::int32_t>(player.levelBodyDataList().size()));
    // The cube's diagonal is 3 * 1.732 = 5.2 m. A range above 3 * 1.8 = 5.4 m therefore reaches
    // the farthest corner from whichever point of the cube is touched first.
    ASSERT_GT(player.destructionRange(), 3.f * 1.8f);
    // The reference turns false when the object goes, which the raw cube pointer cannot show.
    // After the drop, this is the one to ask.
    const Engine::Ref<Krumbel::DynamicVoxelObj> object(*cube);
    controller.TapFinish();
    for (int frame = 0; frame < 900 && !controller.isStopTheDestruction; ++frame)
        StepFrames(1);
    EXPECT_FALSE(object) << "the object should have gone whole";
    EXPECT_TRUE(controller.isCleared);
    EXPECT_EQ(controller.removeVoxelCount(), 27000);
    // Finishing and payment belong to the stop, so the remaining checks make sense only once it
    // has happened.
    ASSERT_TRUE(controller.isStopTheDestruction);
    EXPECT_TRUE(controller.isFinished);
    EXPECT_EQ(saveManager->playerCoins(), controller.totalGetCoins());
    EXPECT_GT(controller.totalGetCoins(), 0);
}

// Sends a body off the stage in three ways: straight down beside the ground, and sideways along x
// and along z. In each case the body must stop, the controller must stop with it, and the panel
// must offer one more try, as after a drop that ends on the stage without a clear.
TEST_F(DropCarveTest, ABodyThatLeavesTheStageStopsLikeAnyStop) {
    struct Case {
        const char* name;
        Engine::Vector3 start;
        Engine::Vector3 push;
    };
    // The ground spans -20..20 and the cube stands on it.
    const Case cases[] = {{"aimed past the ground", {30.f, 4.f, 0.f}, {}},
                          {"thrown beyond the stage's width", {0.f, 40.f, 0.f}, {400.f, 0.f, 0.f}},
                          {"thrown beyond the stage's depth", {0.f, 40.f, 0.f}, {0.f, 0.f, -400.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own panel, so tryAgainShown counts from zero and a value of 1 belongs
        // to this case alone.
        auto& panel = runtime().CreateObject("MainUI").AddComponent<Testing::RecordingPanel>();
        Engine::SceneObject& root = runtime().CreateObject("Controller");
        Player& player = Testing::MakePlayer(runtime(), c.start, {{10.f, 1.f}}, &root.transform());
        PlayerController& controller = root.AddComponent<PlayerController>();
        StepFrames(2);
        controller.TapFinish();
        // Added after the release, on top of the drop speed. At 400 m/s the body covers about 6.7
        // m per frame and passes the 20 m edge within some three frames, while still high above
        // the ground.
        player.rigid()->AddForce(c.push, Engine::ForceMode::VelocityChange);
        for (int frame = 0; frame < 600 && !player.isStopTheDestruction; ++frame)
            StepFrames(1);
        ASSERT_TRUE(player.isStopTheDestruction);
        EXPECT_TRUE(controller.isStopTheDestruction);
        EXPECT_EQ(panel.tryAgainShown, 1);
        EXPECT_GT(player.transform().position().y, -3.f) << "stopped soon after it left";
        // The camera's target stays where the body left.
        const Engine::Vector3 followed = Player::MaxDropPosition();
        StepFrames(30);
        EXPECT_EQ(Player::MaxDropPosition(), followed);
        // Controller, body and panel go before the next case starts, with one frame for the
        // removal, so that no two controllers overlap.
        Engine::Destroy(root);
        Engine::Destroy(panel.sceneObject());
        StepFrames(1);
    }
}

// Checks who listens to the cube and for how long. The body adds one handler to each notification
// that is still free, and its handlers leave with it, while the listener added by the test stays.
TEST_F(DropCarveTest, FirstBodyToTouchListensUntilItGoes) {
    int foreignFragments = 0;
    // Must be added before the body touches the cube, since the point is that this notification is
    // already taken by then.
    cube->onFragmentSpawned += [&](Engine::SceneObject&) { ++foreignFragments; };
    Engine::SceneObject& root = runtime().CreateObject("Controller");
    Player& player = Testing::MakeTemplatePlayer(Engine::Vector3(0.f, 4.f, 0.f), &root.transform());
    PlayerController& controller = root.AddComponent<PlayerController>();
    StepFrames(10);
    controller.TapFinish();
    for (int frame = 0; frame < 600 && !player.isStopTheDestruction; ++frame)
        StepFrames(1);
    ASSERT_TRUE(player.isStopTheDestruction);
    EXPECT_EQ(cube->onVoxelDestruction.Count(), 1u);
    EXPECT_EQ(cube->onVoxelsRemoved.Count(), 1u);
    // A notification someone else listened to first never gets the body's handler.
    EXPECT_EQ(cube->onFragmentSpawned.Count(), 1u);

    Engine::Destroy(player.sceneObject());
    StepFrames(1);
    // Handlers left behind would refer to a destroyed body the next time the cube is carved, which
    // is what the request below tries out.
    EXPECT_FALSE(cube->onVoxelDestruction);
    EXPECT_FALSE(cube->onVoxelsRemoved);
    EXPECT_EQ(cube->onFragmentSpawned.Count(), 1u);
    // The object carries on being carved without its old listener.
    EXPECT_TRUE(cube->AddDestruction_Sphere(Engine::Vector3(0.f, 1.5f, 0.f), 5.f));
    StepFrames(5);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

// Contact reports fed straight into the body's streams, away from the cube so that physics adds none of its own.
class BodyContactTest : public DropCarveTest {
protected:
    // Looks up the contact source on the body's own object. Calling its On... methods takes the
    // same route into the body as a report from physics.
    Engine::ObservableContactTrigger& Contacts(Player& player) {
        return Engine::ObservableContactTrigger::Of(player.sceneObject());
    }
};

// Measures the price of a carve by raising the cube's notification directly. Mass 10 costs 100 /
// 10 = 10 of speed and mass 50 costs 100 / 50 = 2, so the target changes by 12 over the two calls.
TEST_F(BodyContactTest, AcceptedCarvesCostOneHundredOverTheMass) {
    Engine::SceneObject& root = runtime().CreateObject("Controller");
    Player& player =
        Testing::MakePlayer(runtime(), Engine::Vector3(10.f, 40.f, 0.f), {{10.f, 1.f}, {50.f, 1.f}}, &root.transform());
    PlayerController& controller = root.AddComponent<PlayerController>();
    StepFrames(10);
    controller.TapFinish();
    StepFrames(20);
    const Engine::Vector3 falling = player.targetVelocity();
    // The two carves take 12 in total. Starting faster than that keeps the target pointing down
    // throughout, so neither cost is cut short at zero.
    ASSERT_LT(falling.y, -12.f);
    EXPECT_EQ(falling.x, 0.f);

    Engine::Collider& voxelBody = *cube->targetCollider;
    Contacts(player).OnTriggerEnter(voxelBody);
    // The first request to an object reaches no body: the handlers go on after it.
    EXPECT_EQ(player.targetVelocity(), falling);
    ASSERT_EQ(cube->onVoxelDestruction.Count(), 1u);
    Krumbel::VoxDestructionEventArgs args;
    cube->onVoxelDestruction.Invoke(*cube, args);
    EXPECT_NEAR(player.targetVelocity().y, falling.y + 10.f, 1e-4f);
    // The handler leaves the request unblocked, which is what makes it an accepted carve that has
    // to be paid for.
    EXPECT_FALSE(args.BlockDestruction);
    // Moves the body to its second level, with mass 50, so the next request is charged at the new
    // mass.
    player.PowerUp(2);
    cube->onVoxelDestruction.Invoke(*cube, args);
    EXPECT_NEAR(player.targetVelocity().y, falling.y + 12.f, 1e-4f);
    // The target no longer follows the fall once a voxel body was touched.
    StepFrames(10);
    EXPECT_NEAR(player.targetVelocity().y, falling.y + 12.f, 1e-4f);
}

// Walks through the order of enter, stay and exit reports. Stays count between a voxel body's
// enter and its exit, and nothing counts before the first enter. With mass 100 each accepted carve
// costs 100 / 100 = 1, so the speed lost reads as the number of carves.
TEST_F(BodyContactTest, OnlyAnEnterOpensThePersistReports) {
    Engine::SceneObject& root = runtime().CreateObject("Controller");
    Player& player =
        Testing::MakePlayer(runtime(), Engine::Vector3(10.f, 40.f, 0.f), {{100.f, 1.f}}, &root.transform());
    PlayerController& controller = root.AddComponent<PlayerController>();
    StepFrames(10);
    controller.TapFinish();
    StepFrames(20);
    Engine::Collider& voxelBody = *cube->targetCollider;
    Engine::SceneObject& plain = runtime().CreateObject("Rock");
    Engine::Collider& rock = plain.AddComponent<Engine::BoxCollider>();
    // Each accepted request costs 1 of target speed once the body listens; requests wait for the last to finish.
    auto request = [&](auto report) {
        StepFrames(5);
        // Read after the waiting frames, so the difference covers the report and the single frame
        // that follows it.
        const float before = player.targetVelocity().magnitude();
        report();
        StepFrames(1);
        return before - player.targetVelocity().magnitude();
    };

    EXPECT_FALSE(cube->onVoxelDestruction);
    // The returned loss is ignored for these three: until a voxel body is touched, the target
    // still follows the fall and would blur the number. Whether the cube has a listener is the
    // clearer sign.
    request([&] { Contacts(player).OnTriggerStay(voxelBody); });
    request([&] { Contacts(player).OnTriggerEnter(rock); });
    request([&] { Contacts(player).OnTriggerStay(voxelBody); });
    EXPECT_FALSE(cube->onVoxelDestruction) << "only a voxel body's enter starts carving";

    // This enter does carve, but the handlers are attached after the request, so it costs nothing.
    // The next line confirms that they are now in place.
    EXPECT_NEAR(request([&] { Contacts(player).OnTriggerEnter(voxelBody); }), 0.f, 1e-4f);
    ASSERT_TRUE(cube->onVoxelDestruction);
    EXPECT_NEAR(request([&] { Contacts(player).OnTriggerStay(voxelBody); }), 1.f, 1e-4f);
    // A second enter while inside is not the enter rule, but persist reports still carve.
    EXPECT_NEAR(request([&] { Contacts(player).OnTriggerEnter(voxelBody); }), 0.f, 1e-4f);
    EXPECT_NEAR(request([&] { Contacts(player).OnTriggerStay(voxelBody); }), 1.f, 1e-4f);
    // The exit closes the stay reports again: the stay after it costs nothing, and the enter after
    // that carves at full price because the handlers are already attached.
    request([&] { Contacts(player).OnTriggerExit(voxelBody); });
    EXPECT_NEAR(request([&] { Contacts(player).OnTriggerStay(voxelBody); }), 0.f, 1e-4f);
    EXPECT_NEAR(request([&] { Contacts(player).OnTriggerEnter(voxelBody); }), 1.f, 1e-4f);
}

// Pins the limit for hiding fragments: an impulse of exactly 5 hides one, 4.99 does not. The body
// is never released, so the hits come from the reports alone.
TEST_F(BodyContactTest, FragmentsHitHardEnoughAreHidden) {
    Engine::SceneObject& root = runtime().CreateObject("Controller");
    Player& player = Testing::MakePlayer(runtime(), Engine::Vector3(10.f, 40.f, 0.f), {{10.f, 1.f}}, &root.transform());
    root.AddComponent<PlayerController>();
    StepFrames(2);
    for (auto [impulse, hidden] : {std::pair{5.f, true}, {4.99f, false}, {12.f, true}}) {
        SCOPED_TRACE(impulse);
        Engine::SceneObject& fragment = runtime().CreateObject("Fragment");
        fragment.tag(TagName::VoxelFragment);
        Engine::Collision hit;
        hit.otherObject = fragment.ref();
        // The direction has length 1, as 0.36 + 0.64 = 1, so the impulse's magnitude equals the
        // case's number although no single axis reaches it.
        hit.impulse = Engine::Vector3(0.f, 0.6f, -0.8f) * impulse;
        Contacts(player).OnCollisionEnter(hit);
        EXPECT_EQ(fragment.activeSelf(), !hidden);
    }
    // Ten times the limit but without the fragment tag: strength alone must not hide an object.
    Engine::SceneObject& stone = runtime().CreateObject("Stone");
    Engine::Collision hit;
    hit.otherObject = stone.ref();
    hit.impulse = Engine::Vector3(0.f, 50.f, 0.f);
    Contacts(player).OnCollisionEnter(hit);
    EXPECT_TRUE(stone.activeSelf());
}

} // namespace
} // namespace Vantor::Main
