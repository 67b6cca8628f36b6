#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/DynamicObjectRig.hpp"
#include "tests/voxel/support/VoxelTestScene.hpp"

#include "engine/core/AssetDatabase.hpp"
#include "engine/core/Transform.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/physics/BoxCollider.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using Engine::Vector3;
using Krumbel::DynSettings;
using Krumbel::VoxelObjBase;
using Krumbel::Testing::DynamicObjectRig;
using Krumbel::Testing::Solid;

class FragmentTemplateTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope _inline {Engine::ExecutorKind::Inline};

    // A meshed object with the game's stage settings, ready to be carved; none when the settings do not load.
    std::unique_ptr<DynamicObjectRig> GameObject() {
        Krumbel::Testing::PlaceManager(runtime());
        const auto stage = Engine::AssetDatabase::Load<DynSettings>("Assets/_Vantor/Data/Voxel/StageDynSettings");
        if (!stage) return nullptr;
        auto rig = std::make_unique<DynamicObjectRig>(runtime(),
                                                      [&](DynamicObjectRig& r) { r.voxel->dynamicSettings = stage; });
        rig->voxel->AssignVoxelData(Solid({12, 12, 12}), false);
        StepFrames(6);
        return rig;
    }
};

// The game's stage settings spawn its fragment template; each piece must show its voxels on the cells they were
// carved from, so its mesh stays where the spawning placed the piece's grid.
TEST_F(FragmentTemplateTest, GamePiecesAreDrawnOnTheCellsTheyCameFrom) {
    const std::unique_ptr<DynamicObjectRig> game = GameObject();
    ASSERT_NE(game, nullptr);
    DynamicObjectRig& rig = *game;
    ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({6, 6, 6}, 4.f));
    StepFrames(12);
    ASSERT_FALSE(rig.spawned.empty());
    for (Engine::SceneObject* spawned : rig.spawned) {
        auto* piece = spawned->GetComponent<VoxelObjBase>();
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(piece->targetFilter);
        ASSERT_NE(piece->targetFilter->sharedMesh, nullptr) << spawned->name();
        EXPECT_EQ(piece->targetFilter->transform().localPosition(), Vector3::zero) << spawned->name();
        // The mesh lies inside the piece's own grid, whose first cell is centred on the piece's origin as the
        // carved object's cells are centred on theirs.
        const Engine::Bounds bounds = piece->targetFilter->sharedMesh->bounds();
        const Engine::Vector3Int length = piece->VoxelDataLength();
        const float size = piece->GetSingleVoxelSize();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(bounds.min()[axis], -0.5f * size - 1e-4f) << spawned->name() << " axis " << axis;
            EXPECT_LE(bounds.max()[axis], (length[axis] - 0.5f) * size + 1e-4f) << spawned->name() << " axis " << axis;
        }
    }
}

// A piece's mesh takes frames of jobs; its box must not collide at the template's size meanwhile, or the pieces of
// one carve start inside one another and inside the carved object.
TEST_F(FragmentTemplateTest, GamePiecesCollideAtTheSizeOfTheirCellsFromTheirFirstFrame) {
    const std::unique_ptr<DynamicObjectRig> game = GameObject();
    ASSERT_NE(game, nullptr);
    DynamicObjectRig& rig = *game;
    std::map<const Engine::SceneObject*, Engine::Bounds> atSpawn;
    rig.voxel->onFragmentSpawned += [&](Engine::SceneObject& spawned) {
        const auto* piece = spawned.GetComponent<VoxelObjBase>();
        const auto* box = piece ? dynamic_cast<const Engine::BoxCollider*>(piece->targetCollider.Get()) : nullptr;
        ASSERT_NE(box, nullptr) << spawned.name();
        EXPECT_EQ(piece->targetFilter->sharedMesh, nullptr) << spawned.name() << " was meshed before its spawn";
        atSpawn[&spawned] = Engine::Bounds(box->center, box->size);
    };
    ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({6, 6, 6}, 4.f));
    StepFrames(12);
    ASSERT_FALSE(atSpawn.empty());
    for (const auto& [spawned, bounds] : atSpawn) {
        const auto* piece = spawned->GetComponent<VoxelObjBase>();
        ASSERT_NE(piece->targetFilter->sharedMesh, nullptr) << spawned->name();
        const Engine::Bounds mesh = piece->targetFilter->sharedMesh->bounds();
        EXPECT_EQ(bounds.center, mesh.center) << spawned->name();
        EXPECT_EQ(bounds.size(), mesh.size()) << spawned->name();
    }
}

} // namespace
