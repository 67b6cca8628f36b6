/*
 * Tests carving by mouse and the demo panel built around it. The first fixture aims a camera at a
 * box of voxels and counts the destruction requests that reach it while the button is held. The
 * second adds a slider, a label, an input field and an initially inactive model provider, then
 * checks the radius display and the reset. Input is fed first and takes effect in the frames
 * stepped after it.
 */
#include "voxel/Demo/Scripts/ClickToDestroy.hpp"
#include "voxel/Demo/Scripts/ClickToDestroyDemo.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxFileDataProvider.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/DestructibleRig.hpp"
#include "tests/voxel/support/VoxelTestScene.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Objects.hpp"
#include "engine/input/Input.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/physics/Physics.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Input;
using Engine::Vector3;
using Krumbel::ClickToDestroy;
using Krumbel::ClickToDestroyDemo;
using Krumbel::Testing::Box;
using Krumbel::Testing::DestructibleRig;

class ClickToDestroyTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Declared before the rig, so it is in place before SetUp schedules work and is destroyed
    // after the rig.
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};
    ClickToDestroy* click = nullptr;
    std::unique_ptr<DestructibleRig> target;

    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        Engine::SceneObject& eye = Engine::SceneObject::Create("Camera");
        eye.transform().position({0.f, 0.f, -10.f});
        click = &eye.AddComponent<ClickToDestroy>();
        click->cam = Engine::Ref<Engine::Camera>(eye.AddComponent<Engine::Camera>());
        target = std::make_unique<DestructibleRig>(runtime());
        target->voxel->AssignVoxelData(Box({4, 4, 4}), false);
        // The box gets some frames before the transforms are synced and the first ray is cast. The
        // pointer is then put at the screen centre, which aims the ray from z = -10 straight at
        // the box.
        StepFrames(3);
        Engine::Physics::SyncTransforms();
        Input::FeedMousePosition({Engine::Screen::width() / 2.f, Engine::Screen::height() / 2.f});
    }
    // Requests seen over `frames` frames with the button held throughout.
    std::size_t HoldFor(int frames, bool shift) {
        // The rig goes on listing requests in this mode, which lets the callers compare the count
        // with the number of frames or presses.
        target->blockAll = true;
        // Shift stays down when this method returns, so a call without shift has to come before
        // one with it.
        if (shift) Input::FeedKey(Engine::KeyCode::LeftShift, true);
        Input::FeedMouseButton(0, true);
        StepFrames(frames);
        Input::FeedMouseButton(0, false);
        // A frame with the button up, so that the next call counts as a new press.
        Step();
        // This is the total since the list was last cleared; a test that calls twice and wants
        // separate counts clears it in between.
        return target->requests.size();
    }
};

TEST_F(ClickToDestroyTest, HoldingCarvesEveryFrameAndWithShiftOncePerPress) {
    EXPECT_EQ(HoldFor(5, false), 5u);
    target->requests.clear();
    EXPECT_EQ(HoldFor(5, true), 1u);
}

TEST_F(ClickToDestroyTest, ACarveIsASphereOfTheRadiusWhereTheRayHits) {
    click->destructionRadius = 3.5f;
    target->blockAll = true;
    Input::FeedMouseButton(0, true);
    Step();
    ASSERT_EQ(target->requests.size(), 1u);
    const Krumbel::DestructionData& request = target->requests.front();
    EXPECT_EQ(request.destructionType, Krumbel::DestructionType::Sphere);
    EXPECT_FLOAT_EQ(request.range, 3.5f);
    // The grid's box is centred on the object: its near face is at z = -2.
    EXPECT_LT(Vector3::Distance(request.start, {0.f, 0.f, -2.f}), 1e-3f);
}

TEST_F(ClickToDestroyTest, HeldOnAnObjectThatAcceptsItCarvesWheneverTheObjectIsFree) {
    const int before = target->voxel->ActiveVoxelCount();
    Input::FeedMouseButton(0, true);
    StepFrames(6);
    // Unlike the tests that block requests, this one lets them through, and a carve may keep the
    // object busy for some frames. The test therefore asks for at least two requests in six
    // frames, not six.
    EXPECT_GE(target->requests.size(), 2u);
    EXPECT_LT(target->voxel->ActiveVoxelCount(), before);
}

TEST_F(ClickToDestroyTest, MissesAndObjectsThatCannotBeCarvedAreLeftAlone) {
    // Close to a corner of the screen, away from the box in the middle.
    Input::FeedMousePosition({2.f, 2.f});
    EXPECT_EQ(HoldFor(2, false), 0u);
    Engine::SceneObject& wall = Engine::SceneObject::Create("Wall");
    wall.transform().position({0.f, 0.f, -5.f});
    // The wall has a collider but nothing that can be carved, and it stands between the camera and
    // the box. The pointer is still in the corner, and the wall reaches 25 units to each side.
    wall.AddComponent<Engine::BoxCollider>().size = Vector3(50.f, 50.f, 1.f);
    Engine::Physics::SyncTransforms();
    EXPECT_EQ(HoldFor(2, false), 0u);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(ClickToDestroyTest, SwitchToMovementLoadsTheFirstScene) {
    runtime().SetBuildList({"Init", "Main"});
    click->SwitchToMovement();
    Step();
    EXPECT_EQ(runtime().GetActiveScene().name(), "Init");
}

class ClickToDestroyDemoTest : public ClickToDestroyTest {
protected:
    ClickToDestroyDemo* demo = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::Text* label = nullptr;
    Engine::InputField* input = nullptr;
    Krumbel::VoxFileDataProvider* provider = nullptr;
    std::unique_ptr<DestructibleRig> providerObject;

    void SetUp() override {
        // Has to run first: it creates the camera, `click` and the first voxel object, which the
        // panel and the reset test use.
        ClickToDestroyTest::SetUp();
        Krumbel::Testing::PlaceManager(runtime());
        Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
        slider = &Engine::SceneObject::Create("Slider").AddComponent<Engine::Slider>();
        // Leaves room for the largest radius the slider test sets, 7.96.
        slider->maxValue(10.f);
        label = &Engine::SceneObject::Create("Label").AddComponent<Engine::Text>();
        input = &Engine::SceneObject::Create("Input").AddComponent<Engine::InputField>();
        // The callback adds the provider to the rig's object and stores its address, which the
        // demo component is given further down.
        providerObject = std::make_unique<DestructibleRig>(runtime(), false, [&](DestructibleRig& r) {
            provider = &r.object->AddComponent<Krumbel::VoxFileDataProvider>();
            provider->modelPath = "Models/figure";
        });
        // Starts switched off, so activeSelf tells the tests whether a reset has turned it on.
        providerObject->object->SetActive(false);
        demo = &panel.AddComponent<ClickToDestroyDemo>();
        demo->radiusSlider = Engine::Ref<Engine::Slider>(slider);
        demo->radiusTxt = Engine::Ref<Engine::Text>(label);
        demo->clickToDestroy = Engine::Ref<ClickToDestroy>(click);
        demo->modelInput = Engine::Ref<Engine::InputField>(input);
        demo->targetProvider = Engine::Ref<Krumbel::VoxDataProvider>(provider);
        Step();
    }
};

TEST_F(ClickToDestroyDemoTest, TheSliderSetsTheRadiusShownWithOneDecimal) {
    // The values probe rounding to one decimal. 2.25 and 3.25 are exact in binary and go up to 2.3
    // and 3.3, where rounding halves to even would give 2.2 and 3.2. 2.35 as a float is slightly
    // below 2.35, so it gives 2.3.
    for (const auto& [value, shown] :
         {std::pair{2.f, "2.0"}, {2.25f, "2.3"}, {3.25f, "3.3"}, {2.35f, "2.3"}, {7.96f, "8.0"}, {0.04f, "0.0"}}) {
        slider->value(value);
        Step();
        EXPECT_FLOAT_EQ(click->destructionRadius, value);
        EXPECT_EQ(label->text, shown);
    }
}

TEST_F(ClickToDestroyDemoTest, ResetWithABlankModelNameChangesNothing) {
    // Spaces and tabs count as blank just like an empty text: the provider stays off, its path
    // stays as it was and the other voxel object survives.
    for (const char* blank : {"", "   ", " \t "}) {
        input->text(blank);
        demo->ResetB();
        StepFrames(2);
        EXPECT_FALSE(providerObject->object->activeSelf());
        EXPECT_EQ(provider->modelPath, "Models/figure");
        ASSERT_NE(target->voxel, nullptr);
        EXPECT_TRUE(target->object->ref());
    }
}

TEST_F(ClickToDestroyDemoTest, ResetLoadsTheNamedModelAndClearsEveryOtherVoxelObject) {
    // References are taken before the reset because they can be tested afterwards; the rig's plain
    // pointer to a destroyed object could not be.
    const Engine::Ref<Engine::SceneObject> other = target->object->ref();
    const Engine::Ref<Engine::SceneObject> kept = providerObject->object->ref();
    input->text("demo/tower");
    demo->ResetB();
    // The reset is given several frames, so that the other object is gone and the new model is
    // loaded before the checks.
    StepFrames(4);
    EXPECT_FALSE(other);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(provider->modelPath, "demo/tower");
    ASSERT_NE(providerObject->voxel->voxelData, nullptr);
    EXPECT_GT(providerObject->voxel->ActiveVoxelCount(), 0);
}

} // namespace
