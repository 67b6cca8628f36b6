#include "tests/voxel/support/DynamicObjectRig.hpp"
#include "tests/voxel/support/VoxelTestScene.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Engine::Vector3;
using Krumbel::DynamicVoxelObj;
using Krumbel::Testing::DynamicObjectRig;

// A falling ball that carves a sphere out of whatever destructible voxel object it touches, every physics step
// of contact, as the game's bodies do.
class CarvingBall : public Engine::Component, public Engine::IContactListener {
public:
    float radiusInCells = 0;
    int carves = 0;

    void OnTriggerStay(Engine::Collider& other) override { Carve(other); }
    void OnTriggerEnter(Engine::Collider& other) override { Carve(other); }

private:
    void Carve(Engine::Collider& other) {
        if (auto* voxel = other.sceneObject().GetComponentInParent<DynamicVoxelObj>(false))
            carves += voxel->AddDestruction_Sphere(transform().position(), radiusInCells);
    }
};

class DynamicVoxelObjPhysicsTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Jobs finish where they are scheduled, so every run takes the same frames.
    Engine::JobExecutorScope _inline {Engine::ExecutorKind::Inline};
};

TEST_F(DynamicVoxelObjPhysicsTest, DroppedBallCarvesThroughAndTheLooseTopFallsAway) {
    Krumbel::Testing::PlaceManager(runtime());
    Engine::SceneObject& ground = Engine::SceneObject::Create("Ground");
    ground.transform().position(Vector3(0, -0.5f, 0));
    ground.AddComponent<Engine::BoxCollider>().size = Vector3(40, 1, 40);

    // A 30^3 cube of 0.1 m cells on the ground, cut through at layers 10 and 11 except for a pillar under the drop
    // point: once the ball has drilled the pillar away, the top has lost its hold on the ground.
    constexpr float voxelSize = 0.1f;
    const auto filled = [](int x, int y, int z) {
        const bool slot = y == 10 || y == 11;
        const bool pillar = x >= 13 && x <= 16 && z >= 13 && z <= 16;
        return !slot || pillar;
    };
    std::vector<Vector3> fragmentStarts;
    DynamicObjectRig rig(
        runtime(),
        [&](DynamicObjectRig& r) {
            r.voxel->objectScale = voxelSize;
            r.voxel->setPivot = true;
            r.object->transform().position(Vector3(0, 1.5f, 0));
            r.dynSettings->destructionMode = Krumbel::DestructionMode::SphereBasedFragments;
            r.dynSettings->defaultSphereSettings.minSphereRadius = 1;
            r.dynSettings->defaultSphereSettings.maxSphereRadius = 3;
            r.isoSettings->isolationMode = Krumbel::IsolationMode::Fragment;
            r.isoSettings->isolationFragmentTemplate = Engine::Ref<Engine::SceneObject>(r.fragmentTemplate);
            r.GiveFragmentsBodies(runtime());
        },
        true);
    int isolated = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> isolatedPieces;
    rig.voxel->onIsolationFragmentCreated += [&](Engine::SceneObject& piece) {
        ++isolated;
        isolatedPieces.emplace_back(piece.ref());
    };
    rig.voxel->AssignVoxelData(Krumbel::Testing::Solid({30, 30, 30}, filled), false);
    StepFrames(10);
    ASSERT_NE(rig.meshCollider()->sharedMesh, nullptr);
    const int start = rig.voxel->startVoxelCount;
    const auto bakedAtStart = rig.meshCollider()->sharedMesh;

    Engine::SceneObject& ball = Engine::SceneObject::Create("Ball");
    ball.transform().position(Vector3(0.05f, 5, 0.05f));
    auto& body = ball.AddComponent<Engine::PhysicsBody>();
    body.mass = 5;
    auto& trigger = ball.AddComponent<Engine::SphereCollider>();
    trigger.radius = 0.3f;
    trigger.isTrigger = true;
    auto& carver = ball.AddComponent<CarvingBall>();
    carver.radiusInCells = 0.3f / voxelSize + 1;

    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, float>> fragments;
    rig.voxel->onFragmentSpawned +=
        [&](Engine::SceneObject& piece) { fragments.emplace_back(piece.ref(), piece.transform().position().y); };

    StepFrames(240);
    EXPECT_GT(carver.carves, 3);
    EXPECT_LT(rig.voxel->currentVoxelCount, start);
    EXPECT_LT(rig.ActiveVoxels(), start);
    EXPECT_NE(rig.meshCollider()->sharedMesh, bakedAtStart); // the collider follows the carved mesh
    EXPECT_EQ(rig.meshCollider()->sharedMesh, rig.filter->sharedMesh);
    EXPECT_GE(isolated, 1);
    // The top part left the object: no cell above the slot is still filled.
    int topCells = 0;
    for (int z = 0; z < 30; ++z)
        for (int y = 12; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                topCells += rig.voxel->voxelData->voxels[Krumbel::VoxelData::To1D(x, y, z, {30, 30, 30})].active != 0;
    EXPECT_EQ(topCells, 0);
    ASSERT_FALSE(fragments.empty());
    int fell = 0;
    for (const auto& [piece, spawnedAt] : fragments)
        if (piece && piece->transform().position().y < spawnedAt - 0.05f) ++fell;
    EXPECT_GT(fell, 0);
    EXPECT_LT(ball.transform().position().y, 3.f - 0.3f); // below the cube's former top
}

} // namespace
