/*
 * Steps a headless runtime frame by frame to check when a charge goes off, what it asks of nearby
 * voxel objects, and that its own object is gone afterwards. Target places a 4x4x4 voxel block
 * whose rig records incoming requests, and Charge activates a configured charge. The tests then
 * step time and read the recorded requests. Whether the charge still exists is read through a Ref
 * taken beforehand.
 */
#include "voxel/Demo/Scripts/Explosive.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/DestructibleRig.hpp"

#include "engine/core/Time.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/physics/Physics.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using Krumbel::DestructionType;
using Krumbel::Explosive;
using Krumbel::Testing::Box;
using Krumbel::Testing::DestructibleRig;

class ExplosiveTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};

    DestructibleRig& Target(const Vector3& at) {
        _rigs.push_back(std::make_unique<DestructibleRig>(runtime()));
        DestructibleRig& rig = *_rigs.back();
        rig.object->transform().position(at);
        rig.voxel->AssignVoxelData(Box({4, 4, 4}), false);
        return rig;
    }
    // Delay and type are assigned inside the BuildScope and Activate follows once that scope has
    // closed, so the charge already has its settings when it starts.
    Explosive& Charge(const Vector3& at, float delay, DestructionType type = DestructionType::Sphere) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Charge");
        object.transform().position(at);
        Explosive* charge = nullptr;
        {
            Engine::Runtime::BuildScope building(runtime());
            charge = &object.AddComponent<Explosive>();
            charge->explosionDelay = delay;
            charge->destructionType = type;
        }
        runtime().Activate(object);
        return *charge;
    }

private:
    // Holds the rigs by pointer, so references handed out by Target stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<DestructibleRig>> _rigs;
};

TEST_F(ExplosiveTest, WithoutDelayItGoesOffOneFrameAfterItStarted) {
    DestructibleRig& target = Target(Vector3::zero);
    StepFrames(3);
    Explosive& charge = Charge({1.f, 0.f, 0.f}, 0.f);
    // The Ref turns false once the object is destroyed. The reference charge would dangle by then,
    // so it is not used after the second step.
    const Engine::Ref<Engine::SceneObject> object = charge.sceneObject().ref();
    Step();
    EXPECT_FLOAT_EQ(charge.explosionTime, Engine::Time::time());
    EXPECT_TRUE(target.requests.empty());
    EXPECT_TRUE(object);
    Step();
    ASSERT_EQ(target.requests.size(), 1u);
    EXPECT_EQ(target.requests.front().destructionType, DestructionType::Sphere);
    EXPECT_EQ(target.requests.front().start, Vector3(1.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(target.requests.front().range, 20.f);
    EXPECT_FALSE(object);
}

TEST_F(ExplosiveTest, ItWaitsForItsDelayAndAnyOtherTypeCarvesABox) {
    DestructibleRig& target = Target(Vector3::zero);
    StepFrames(3);
    Charge(Vector3::zero, 0.5f, DestructionType::Line);
    // The steps add up to 0.45 and then 0.55 seconds, one on each side of the 0.5 second delay.
    runtime().StepSeconds(0.45f);
    EXPECT_TRUE(target.requests.empty());
    runtime().StepSeconds(0.1f);
    ASSERT_EQ(target.requests.size(), 1u);
    EXPECT_EQ(target.requests.front().destructionType, DestructionType::Cube);
}

TEST_F(ExplosiveTest, OnlyObjectsWithinTheRadiusAreAskedAndTheChargeGoesAnyway) {
    // The charge at x = 5 is 5 units from the near target and 35 from the far one, so a range of
    // 20 separates them.
    DestructibleRig& near = Target({0.f, 0.f, 0.f});
    DestructibleRig& far = Target({40.f, 0.f, 0.f});
    StepFrames(3);
    Engine::Physics::SyncTransforms();
    Explosive& charge = Charge({5.f, 0.f, 0.f}, 0.f);
    const Engine::Ref<Engine::SceneObject> object = charge.sceneObject().ref();
    StepFrames(2);
    EXPECT_EQ(near.requests.size(), 1u);
    EXPECT_TRUE(far.requests.empty());
    EXPECT_FALSE(object);

    Explosive& lonely = Charge({100.f, 0.f, 0.f}, 0.f);
    const Engine::Ref<Engine::SceneObject> alone = lonely.sceneObject().ref();
    StepFrames(2);
    EXPECT_FALSE(alone);
}

TEST_F(ExplosiveTest, AnObjectReachedThroughTwoCollidersIsAskedTwice) {
    DestructibleRig& target = Target(Vector3::zero);
    // Refused requests leave the object free, so that both reach the recorder.
    target.blockAll = true;
    Engine::SceneObject& second = Engine::SceneObject::Create("Second Collider");
    // The second collider hangs below the target, so a hit on either collider leads to the same
    // voxel object.
    second.transform().SetParent(&target.object->transform(), false);
    second.AddComponent<Engine::BoxCollider>().size = Vector3::one;
    StepFrames(3);
    Charge(Vector3::zero, 0.f);
    StepFrames(2);
    EXPECT_EQ(target.requests.size(), 2u);
}

} // namespace
