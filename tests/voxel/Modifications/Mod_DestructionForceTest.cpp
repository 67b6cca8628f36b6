/*
 * Checks how Mod_DestructionForce pushes fragments away from the last destruction point. A
 * fragment announced through onFragmentSpawned is cached, and a later physics step gives its body
 * a speed of 10 and drops it from the cache. The first fixture feeds it hand-made fragments
 * through Place, Fragment and Spawn; the second carves a real voxel object and follows the piece
 * that comes off.
 */
#include "voxel/Scripts/Modifications/Mod_DestructionForce.hpp"
#include "voxel/Scripts/Modifications/Mod_VoxelMass.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/DestructibleRig.hpp"

#include "engine/core/Objects.hpp"
#include "engine/jobs/JobExecutorScope.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::LogLevel;
using Engine::PhysicsBody;
using Engine::Vector3;
using Krumbel::Mod_DestructionForce;
using Krumbel::Testing::DestructibleRig;

class Mod_DestructionForceTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};
    // Lies away from the origin, so a push computed from the world origin instead of this point
    // gives a wrong direction.
    const Vector3 blast{1.f, 1.f, 1.f};
    // Points at the component on the current rig's object. Each Place call sets it anew, and the
    // old component goes with the old rig.
    Mod_DestructionForce* force = nullptr;

    // The new rig is built before the assignment releases the previous one. The destruction point
    // is set after the first step and before any fragment is spawned, because the push direction
    // depends on it.
    DestructibleRig& Place(bool inverse = false) {
        _rig = std::make_unique<DestructibleRig>(runtime(), false, [&](DestructibleRig& r) {
            force = &r.object->AddComponent<Mod_DestructionForce>();
            force->inverseDirection = inverse;
        });
        Step();
        _rig->voxel->lastDestructionPoint = blast;
        return *_rig;
    }
    PhysicsBody* Fragment(const Vector3& at, bool withBody = true, bool kinematic = false) {
        Engine::SceneObject& fragment = Engine::SceneObject::Create("Fragment");
        fragment.transform().position(at);
        if (!withBody) return nullptr;
        auto& body = fragment.AddComponent<PhysicsBody>();
        // Without gravity the push is the only thing that changes the velocity, so exact values
        // can be expected.
        body.useGravity = false;
        body.isKinematic = kinematic;
        return &body;
    }
    // Raises the object's event instead of calling the modification, which also tests that it has
    // subscribed.
    void Spawn(PhysicsBody& body) { _rig->voxel->onFragmentSpawned.Invoke(body.sceneObject()); }
    // Enough frames for at least one physics step.
    void PhysicsStep() { StepFrames(2); }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_LT(Vector3::Distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
    }

private:
    std::unique_ptr<DestructibleRig> _rig;
};

TEST_F(Mod_DestructionForceTest, FragmentsArePushedAwayFromTheDestructionPoint) {
    for (const bool inverse : {false, true}) {
        Place(inverse);
        PhysicsBody* right = Fragment(blast + Vector3(3.f, 0.f, 0.f));
        PhysicsBody* diagonal = Fragment(blast + Vector3(0.f, 2.f, -2.f));
        Spawn(*right);
        Spawn(*diagonal);
        PhysicsStep();
        const float sign = inverse ? -1.f : 1.f;
        ExpectNear(right->velocity(), Vector3(10.f, 0.f, 0.f) * sign);
        // The offset (0, 2, -2) has length 2.828, and scaled to 10 it gives 7.0710678 per axis.
        // The other fragment is 3 away and also gets 10, so distance does not weaken the push.
        ExpectNear(diagonal->velocity(), Vector3(0.f, 7.0710678f, -7.0710678f) * sign);
        EXPECT_TRUE(force->cachedFragments.empty());
        // Each push is given once.
        PhysicsStep();
        ExpectNear(right->velocity(), Vector3(10.f, 0.f, 0.f) * sign);
    }
}

TEST_F(Mod_DestructionForceTest, AFragmentAtTheDestructionPointIsNotPushed) {
    Place();
    // The offset is zero and has no direction. Normalising it by plain division would put NaN into
    // the velocity, so exactly zero is expected.
    PhysicsBody* centre = Fragment(blast);
    Spawn(*centre);
    PhysicsStep();
    EXPECT_EQ(centre->velocity(), Vector3::zero);
}

TEST_F(Mod_DestructionForceTest, AKinematicFragmentWaitsUntilItsBodyIsFree) {
    Place();
    PhysicsBody* held = Fragment(blast + Vector3(0.f, 0.f, 5.f), true, true);
    Spawn(*held);
    for (int i = 0; i < 3; ++i)
        PhysicsStep();
    ASSERT_EQ(force->cachedFragments.size(), 1u);
    // Freeing the body pushes nothing by itself; the cached entry is served by the next physics
    // step.
    held->isKinematic = false;
    EXPECT_EQ(held->velocity(), Vector3::zero);
    PhysicsStep();
    ExpectNear(held->velocity(), Vector3(0.f, 0.f, 10.f));
    EXPECT_TRUE(force->cachedFragments.empty());
}

TEST_F(Mod_DestructionForceTest, FragmentsWithoutBodiesAndLostBodiesAreDropped) {
    Place();
    Engine::SceneObject& noBody = Engine::SceneObject::Create("NoBody");
    // Placed beside the point, so the missing body is the only reason for not caching it.
    noBody.transform().position(blast + Vector3::right);
    force->OnFragmentSpawned(noBody);
    EXPECT_TRUE(force->cachedFragments.empty());

    PhysicsBody* lost = Fragment(blast + Vector3::up, true, true);
    PhysicsBody* kept = Fragment(blast + Vector3::down);
    Spawn(*lost);
    Spawn(*kept);
    // The body disappears between spawn and physics step. Its entry must be dropped without
    // keeping the one behind it from its push.
    Engine::DestroyImmediate(lost->sceneObject());
    PhysicsStep();
    EXPECT_TRUE(force->cachedFragments.empty());
    ExpectNear(kept->velocity(), Vector3(0.f, -10.f, 0.f));
}

TEST_F(Mod_DestructionForceTest, BesideAnObjectThatCannotBeDestroyedItWarnsAndStaysIdle) {
    // This rig's voxel object is not a destructible one. The modification still finds it as its
    // target, but has no fragment event to follow.
    Krumbel::Testing::VoxelObjectRig plain(
        runtime(), Krumbel::Testing::RigCollider::None, false,
        [&](Krumbel::Testing::VoxelObjectRig& r) { force = &r.object->AddComponent<Mod_DestructionForce>(); });
    Step();
    EXPECT_EQ(log().Count(LogLevel::Warning, "No dynamicVoxelobject found!"), 1);
    EXPECT_EQ(force->targetObj.Get(), plain.voxel);
    EXPECT_TRUE(force->cachedFragments.empty());
}

} // namespace

namespace {

class FragmentPushTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};
};

// The whole road: a carve spawns a piece from a template, the piece weighs its cells and is pushed away.
TEST_F(FragmentPushTest, APieceOfARealCarveIsWeighedAndPushedAwayFromTheCarve) {
    // The template carries the body, voxel object and mass modification that each spawned piece
    // needs. Gravity is off here as well, so the final speed comes from the push alone.
    Engine::SceneObject& piece = runtime().CreateTemplateObject("Piece");
    auto& pieceBody = piece.AddComponent<PhysicsBody>();
    pieceBody.useGravity = false;
    auto& pieceVoxels = piece.AddComponent<Krumbel::VoxelObjBase>();
    pieceVoxels.setPivot = false;
    pieceVoxels.meshSettings = std::make_shared<Krumbel::MeshSettingsObj>();
    pieceVoxels.targetFilter = Engine::Ref<Engine::MeshFilter>(piece.AddComponent<Engine::MeshFilter>());
    piece.AddComponent<Krumbel::Mod_VoxelMass>();

    Mod_DestructionForce* force = nullptr;
    DestructibleRig rig(runtime(), false, [&](DestructibleRig& r) {
        r.settings->destructionMode = Krumbel::DestructionMode::SingleFragment;
        r.settings->fragmentTemplate = Engine::Ref<Engine::SceneObject>(piece);
        force = &r.object->AddComponent<Mod_DestructionForce>();
    });
    std::vector<Engine::SceneObject*> spawned;
    // Records pieces from the same event that the force modification listens to.
    rig.voxel->onFragmentSpawned += [&](Engine::SceneObject& fragment) { spawned.push_back(&fragment); };
    rig.voxel->AssignVoxelData(Krumbel::Testing::Box({6, 6, 6}), false);
    StepFrames(4);

    const Vector3 carve = rig.object->transform().position() + Vector3(3.f, 3.f, 3.f);
    ASSERT_TRUE(rig.voxel->AddDestruction_Sphere(carve, 2.f));
    // Waits up to ten frames for the piece and stops at the first one, so the test does not depend
    // on how many frames the carve takes.
    for (int frame = 0; frame < 10 && spawned.empty(); ++frame)
        Step();
    ASSERT_EQ(spawned.size(), 1u);
    StepFrames(3);
    auto* body = spawned.front()->GetComponent<PhysicsBody>();
    ASSERT_NE(body, nullptr);
    const auto* data = spawned.front()->GetComponent<Krumbel::VoxelObjBase>()->CurrentVoxelData();
    ASSERT_NE(data, nullptr);
    // Each active cell weighs 0.05, so a piece of 20 cells would have mass 1.
    EXPECT_FLOAT_EQ(body->mass, 0.05f * static_cast<float>(data->GetActiveVoxelCount()));
    // Only the speed is checked, as the direction depends on where the piece lies. It is 10
    // whatever the piece weighs.
    EXPECT_NEAR(body->velocity().magnitude(), 10.f, 1e-3f);
    EXPECT_TRUE(force->cachedFragments.empty());
}

} // namespace
