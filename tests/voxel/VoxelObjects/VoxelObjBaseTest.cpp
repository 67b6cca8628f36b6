/*
 * Drives a voxel object in a headless runtime from assigned data to shown mesh and collider, and
 * through emptying, clearing, deactivation and destruction. A typical test builds a rig, often
 * with a callback that changes fields before activation, assigns a grid and steps frames until the
 * generation has ended. Results are read from the rig's event counters, the shown mesh, the
 * collider and the component's flags. Later edits go straight into the voxel data, followed by
 * setting meshRegenerationRequested and stepping again.
 */
#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/VoxelObjectRig.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Objects.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Engine::LogLevel;
using Engine::Vector3;
using Engine::Vector3Int;
using Krumbel::EmptyAction;
using Krumbel::ScaleType;
using Krumbel::VoxelObjBase;
using Krumbel::Testing::Box;
using Krumbel::Testing::RigCollider;
using Krumbel::Testing::VoxelObjectRig;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class VoxelObjBaseTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Held as a member, so it is in place before a test body builds its rig and ends after that
    // body has returned.
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};

    // Frames enough for any generation and bake of these small grids to finish.
    void Settle() { StepFrames(6); }
    Vector3 HolderPosition(const VoxelObjectRig& rig) const { return rig.holder->transform().localPosition(); }
};

// The first assignment yields two meshes but one data event; a later regeneration adds a single
// mesh, which makes three. The holder is placed for the first data only, or the object would seem
// to jump when voxels are removed.
TEST_F(VoxelObjBaseTest, FirstAssignmentMeshesTwiceAndPlacesThePivotOnce) {
    for (const Vector3 placement : {Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Vector3(1, 0.25f, 0)}) {
        VoxelObjectRig rig(runtime(), RigCollider::None, false,
                           [&](VoxelObjectRig& r) { r.voxel->pivotPlacement = placement; });
        rig.voxel->AssignVoxelData(Box({4, 3, 2}), false);
        Settle();
        EXPECT_EQ(rig.meshesGenerated, 2);
        EXPECT_EQ(rig.dataChanged, 1);
        ASSERT_GT(rig.shownVertices(), 0);
        // The chosen point of the bounds, seen from the object, is its origin.
        const Engine::Bounds bounds = rig.filter->sharedMesh->bounds();
        // With a placement of 0.5 on each axis and a mesh of size (4, 3, 2), the chosen point is
        // min + (2, 1.5, 1). The holder must sit at its negative for the sum to be zero.
        ExpectNear(HolderPosition(rig) + bounds.min() + Vector3::Scale(bounds.size(), placement), Vector3::zero);

        // A smaller mesh later keeps the holder where it is.
        const Vector3 placed = HolderPosition(rig);
        auto& data = *rig.voxel->voxelData;
        // The grid is 4 wide, so an even index means an even x. Clearing x = 0 and x = 2 leaves
        // cells from x = 1 on, and the bounds shrink from 4 to 3 in x, which the size check relies
        // on.
        for (int i = 0; i < data.voxels.Length(); ++i)
            if (i % 2 == 0) data.voxels[i] = Krumbel::Voxel::emptyVoxel;
        rig.voxel->meshRegenerationRequested = true;
        Settle();
        EXPECT_EQ(rig.meshesGenerated, 3);
        EXPECT_NE(rig.filter->sharedMesh->bounds().size(), bounds.size());
        EXPECT_EQ(HolderPosition(rig), placed);
    }
}

// Takes the simple mesher with the construction job as reference for the other three combinations.
// Only the size of the triangle list is compared, not the order or position of the triangles.
TEST_F(VoxelObjBaseTest, EveryMesherAndBuildPathShowsTheSameMesh) {
    using Krumbel::MeshCalculationType;
    const auto shown = [&](MeshCalculationType type, bool constructionJob) {
        VoxelObjectRig rig(runtime(), RigCollider::None, false, [&](VoxelObjectRig& r) {
            r.settings->mesherType = type;
            r.settings->meshConstructionJob = constructionJob;
        });
        // The depth is 3, so for each pair of x and y exactly one cell has a sum divisible by 3.
        // That leaves 40 of the 60 cells filled.
        rig.voxel->AssignVoxelData(Box({4, 5, 3}, [](int x, int y, int z) { return (x + y + z) % 3 != 0; }), false);
        Settle();
        EXPECT_EQ(rig.meshesGenerated, 2);
        return rig.filter->sharedMesh ? rig.filter->sharedMesh->triangles().size() : 0u;
    };
    const auto reference = shown(MeshCalculationType::Simple, true);
    EXPECT_GT(reference, 0u);
    EXPECT_EQ(shown(MeshCalculationType::Simple, false), reference);
    EXPECT_EQ(shown(MeshCalculationType::Parallel3, true), reference);
    EXPECT_EQ(shown(MeshCalculationType::Parallel3, false), reference);
}

// With counting on, the start count is fixed by the first data while the current count follows a
// regeneration. With counting off, both stay at 0.
TEST_F(VoxelObjBaseTest, CountsFollowTheDataOnlyWhenAsked) {
    for (const bool counting : {true, false}) {
        VoxelObjectRig rig(runtime(), RigCollider::None, false,
                           [&](VoxelObjectRig& r) { r.voxel->calculateVoxelCount = counting; });
        rig.voxel->AssignVoxelData(Box({3, 3, 3}, [](int x, int, int) { return x > 0; }), false);
        Settle();
        EXPECT_EQ(rig.voxel->startVoxelCount, counting ? 18 : 0);
        // The grid began with 27 - 9 = 18 filled cells. Index 1 is the cell (1, 0, 0), a filled
        // one, so 17 remain; index 0 is empty already and would change nothing.
        rig.voxel->voxelData->voxels[1] = Krumbel::Voxel::emptyVoxel;
        rig.voxel->meshRegenerationRequested = true;
        Settle();
        EXPECT_EQ(rig.voxel->startVoxelCount, counting ? 18 : 0);
        EXPECT_EQ(rig.voxel->currentVoxelCount, counting ? 17 : 0);
    }
}

// The destroy event fires once whichever action is set. The action decides whether the scene
// object is destroyed, switched off or left active, and where it survives, its data, mesh and
// flags must be cleared.
TEST_F(VoxelObjBaseTest, EmptiedObjectFollowsItsEmptyAction) {
    for (const EmptyAction action : {EmptyAction::Destroy, EmptyAction::Deactive, EmptyAction::None}) {
        VoxelObjectRig rig(runtime(), RigCollider::None, false,
                           [&](VoxelObjectRig& r) { r.settings->emptyAction = action; });
        Engine::Ref<Engine::SceneObject> object(*rig.object);
        rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
        Settle();
        Krumbel::Testing::EmptyAllCells(*rig.voxel->voxelData);
        rig.voxel->meshRegenerationRequested = true;
        Settle();
        ASSERT_EQ(rig.destroyed, 1);
        EXPECT_EQ(static_cast<bool>(object), action != EmptyAction::Destroy);
        // After Destroy the component is gone with its object, so nothing below may read rig.voxel
        // or rig.filter.
        if (!object) continue;
        EXPECT_EQ(object->activeSelf(), action == EmptyAction::None);
        EXPECT_FALSE(rig.voxel->isValidObject);
        EXPECT_FALSE(rig.voxel->isCreated);
        EXPECT_EQ(rig.voxel->voxelData, nullptr);
        EXPECT_EQ(rig.filter->sharedMesh, nullptr);
        if (action != EmptyAction::None) continue;

        // A cleared object takes new data and becomes whole again.
        rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
        Settle();
        EXPECT_TRUE(rig.voxel->isValidObject);
        EXPECT_GT(rig.shownVertices(), 0);
        EXPECT_EQ(rig.destroyed, 1);
    }
}

// By default the voxel size is objectScale itself. In units, objectScale is the diagonal of the
// whole grid: (3, 4, 12) gives sqrt(9 + 16 + 144) = 13 voxels, so one voxel measures 10 / 13,
// about 0.77.
TEST_F(VoxelObjBaseTest, VoxelSizeByScaleType) {
    VoxelObjectRig rig(runtime(), RigCollider::None);
    rig.voxel->objectScale = 10.f;
    EXPECT_EQ(rig.voxel->GetSingleVoxelSize(), 10.f);
    rig.voxel->scaleType = ScaleType::Units;
    EXPECT_THROW(rig.voxel->GetSingleVoxelSize(), Engine::InvalidOperationError); // no data, no diagonal
    rig.voxel->AssignVoxelData(Box({3, 4, 12}), false);
    EXPECT_FLOAT_EQ(rig.voxel->GetSingleVoxelSize(), 10.f / 13.f);
    rig.voxel->scaleType = static_cast<ScaleType>(7);
    EXPECT_THROW(rig.voxel->GetSingleVoxelSize(), Engine::InvalidOperationError);
}

// The box is completely filled, so the mesh diagonal is 13 voxels of 10 / 13 each. A partly filled
// grid could come out shorter, because the scale is derived from the grid length.
TEST_F(VoxelObjBaseTest, UnitsScaleMakesTheMeshSpanTheGivenDiagonal) {
    VoxelObjectRig rig(runtime(), RigCollider::None, false, [](VoxelObjectRig& r) {
        r.voxel->scaleType = ScaleType::Units;
        r.voxel->objectScale = 10.f;
    });
    rig.voxel->AssignVoxelData(Box({3, 4, 12}), false);
    Settle();
    ASSERT_GT(rig.shownVertices(), 0);
    EXPECT_NEAR(rig.filter->sharedMesh->bounds().size().magnitude(), 10.f, 1e-3f);
}

TEST_F(VoxelObjBaseTest, BoxColliderFollowsTheMeshAndShrinksWhenEmpty) {
    VoxelObjectRig rig(runtime(), RigCollider::Box, false,
                       [](VoxelObjectRig& r) { r.settings->emptyAction = EmptyAction::None; });
    rig.voxel->AssignVoxelData(Box({5, 2, 3}), false);
    Settle();
    ASSERT_GT(rig.shownVertices(), 0);
    const Engine::Bounds bounds = rig.filter->sharedMesh->bounds();
    EXPECT_EQ(rig.boxCollider()->center, bounds.center);
    EXPECT_EQ(rig.boxCollider()->size, bounds.size());
    ExpectNear(bounds.size(), Vector3(5, 2, 3));

    Krumbel::Testing::EmptyAllCells(*rig.voxel->voxelData);
    rig.voxel->meshRegenerationRequested = true;
    Settle();
    EXPECT_EQ(rig.boxCollider()->size, Vector3::zero);
}

// The collider must have its final box while the filter still shows no mesh, and that box encloses
// the filled cells, not the grid. The second case fills 2 x 1 x 2 cells of size 0.15, so it
// measures (0.3, 0.15, 0.3) and not 0.6 on a side.
TEST_F(VoxelObjBaseTest, BoxColliderTakesTheComingMeshBoundsAsSoonAsTheDataIsAssigned) {
    struct Case {
        const char* name;
        Vector3Int length;
        std::function<bool(int, int, int)> filled;
        ScaleType scaleType;
        float objectScale;
    };
    const Case cases[] = {
        {"full grid", {5, 2, 3}, {}, ScaleType::Voxel, 1.f},
        {"filled part off the origin",
         {4, 4, 4},
         [](int x, int y, int z) { return x >= 1 && x <= 2 && y == 0 && z >= 2; },
         ScaleType::Voxel,
         0.15f},
        {"one cell, sized in units",
         {3, 3, 3},
         [](int x, int y, int z) { return x == 2 && y == 1 && z == 0; },
         ScaleType::Units,
         2.f},
        {"mirrored by a negative size",
         {3, 2, 2},
         [](int x, int, int z) { return x < 2 && z == 1; },
         ScaleType::Voxel,
         -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoxelObjectRig rig(runtime(), RigCollider::Box, false, [&](VoxelObjectRig& r) {
            r.voxel->scaleType = c.scaleType;
            r.voxel->objectScale = c.objectScale;
        });
        rig.voxel->AssignVoxelData(Box(c.length, c.filled), false);
        ASSERT_EQ(rig.shownVertices(), 0); // the mesh is still on its way
        // Copied before stepping, since the finished mesh may set the collider again and hide a
        // wrong early value.
        const Vector3 center = rig.boxCollider()->center, size = rig.boxCollider()->size;
        Settle();
        ASSERT_GT(rig.shownVertices(), 0);
        const Engine::Bounds bounds = rig.filter->sharedMesh->bounds();
        EXPECT_EQ(center, bounds.center);
        EXPECT_EQ(size, bounds.size());
    }
}

// The body is held kinematic from its start, even before there is data, and let go once the
// collider has its mesh. Both starting values end in false, so the earlier setting is not
// restored.
TEST_F(VoxelObjBaseTest, ThreadedBakeFreezesTheBodyUntilTheColliderHasItsMesh) {
    for (const bool kinematicBefore : {false, true}) {
        VoxelObjectRig rig(runtime(), RigCollider::Mesh, true,
                           [&](VoxelObjectRig& r) { r.body->isKinematic = kinematicBefore; });
        Step(); // started without data
        EXPECT_TRUE(rig.body->isKinematic);
        EXPECT_FALSE(rig.voxel->isValidObject);
        rig.voxel->AssignVoxelData(Box({3, 3, 3}), false);
        Settle();
        ASSERT_NE(rig.voxel->cMesh, nullptr);
        EXPECT_EQ(rig.meshCollider()->sharedMesh, rig.voxel->cMesh);
        EXPECT_FALSE(rig.voxel->colliderBakeActive);
        EXPECT_FALSE(rig.body->isKinematic);
    }
}

// With threaded baking off there is no baker to wait for, so the body is not frozen at the start.
TEST_F(VoxelObjBaseTest, UnthreadedMeshColliderTakesTheMeshAtOnce) {
    VoxelObjectRig rig(runtime(), RigCollider::Mesh, true,
                       [](VoxelObjectRig& r) { r.settings->useThreadedCollisionBaking = false; });
    Step();
    EXPECT_FALSE(rig.body->isKinematic);
    rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
    Settle();
    EXPECT_EQ(rig.voxel->colliderBaker, nullptr);
    EXPECT_EQ(rig.meshCollider()->sharedMesh, rig.voxel->cMesh);
    EXPECT_EQ(rig.meshCollider()->cookingOptions, Engine::MeshColliderCookingOptions::None);
}

// Clear has to stop the generation in progress, so that no mesh turns up in later frames. The next
// assignment must then act like a first one, again with two meshes.
TEST_F(VoxelObjBaseTest, ClearDuringAGenerationEndsItWithoutTouchingTheObject) {
    VoxelObjectRig rig(runtime(), RigCollider::Mesh);
    rig.voxel->AssignVoxelData(Box({3, 3, 3}), false);
    ASSERT_TRUE(rig.voxel->meshRegenerationActive); // waits a frame before it sets the mesh
    rig.voxel->Clear();
    Settle();
    EXPECT_EQ(rig.meshesGenerated, 0);
    EXPECT_EQ(rig.filter->sharedMesh, nullptr);
    EXPECT_EQ(rig.meshCollider()->sharedMesh, nullptr);
    EXPECT_FALSE(rig.voxel->meshRegenerationActive);

    rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
    Settle();
    EXPECT_EQ(rig.meshesGenerated, 2);
    EXPECT_GT(rig.shownVertices(), 0);
    EXPECT_EQ(rig.meshCollider()->sharedMesh, rig.voxel->cMesh);
}

// The running generation keeps its grid, so the offered one is turned down. Its ownership was
// passed in with the call, so it must be released there.
TEST_F(VoxelObjBaseTest, DataOfferedDuringAGenerationIsRefusedAndFreed) {
    VoxelObjectRig rig(runtime(), RigCollider::None);
    rig.voxel->AssignVoxelData(Box({3, 3, 3}), false);
    ASSERT_TRUE(rig.voxel->meshRegenerationActive);
    const Krumbel::VoxelData* kept = rig.voxel->voxelData.get();
    // Read after the first grid is stored and before the second is made, so an equal count
    // afterwards shows that the refused grid left nothing allocated.
    const auto live = Engine::NativeLeakCounter::Live();
    rig.voxel->AssignVoxelData(Box({5, 5, 5}), false);
    EXPECT_EQ(Engine::NativeLeakCounter::Live(), live);
    EXPECT_EQ(rig.voxel->voxelData.get(), kept);
    EXPECT_EQ(rig.dataChanged, 1);
    Settle();
    EXPECT_EQ(rig.voxel->VoxelDataLength(), Vector3Int(3, 3, 3));
}

// Data given to an inactive object is kept without meshing, and activation has to pick the work up
// without another assignment.
TEST_F(VoxelObjBaseTest, DataAssignedWhileInactiveMeshesOnceActive) {
    VoxelObjectRig rig(runtime(), RigCollider::Box);
    Step();
    rig.object->SetActive(false);
    rig.voxel->AssignVoxelData(Box({2, 3, 2}), false);
    StepFrames(3);
    EXPECT_EQ(rig.meshesGenerated, 0);
    rig.object->SetActive(true);
    Settle();
    EXPECT_GT(rig.shownVertices(), 0);
    ExpectNear(rig.boxCollider()->size, Vector3(2, 3, 2));
}

// Deactivation must also reset the active flag, because data offered while it is set is refused.
// Activation then makes the unfinished mesh without a new request.
TEST_F(VoxelObjBaseTest, GenerationCutOffByDeactivationRunsAgainOnceActive) {
    VoxelObjectRig rig(runtime(), RigCollider::None);
    rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
    ASSERT_TRUE(rig.voxel->meshRegenerationActive);
    rig.object->SetActive(false);
    StepFrames(2);
    EXPECT_FALSE(rig.voxel->meshRegenerationActive);
    rig.object->SetActive(true);
    Settle();
    EXPECT_GT(rig.shownVertices(), 0);
}

// The checks fall one second before the delay ends and one second after, which leaves room for the
// frames already spent in Settle.
TEST_F(VoxelObjBaseTest, ReplacedMeshIsDestroyedAfterTheDelay) {
    VoxelObjectRig rig(runtime(), RigCollider::None);
    rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
    Settle();
    // Holding the pointer keeps the C++ object valid, so IsAlive can still be asked after the mesh
    // has been destroyed.
    const std::shared_ptr<Engine::Mesh> first = rig.voxel->cMesh;
    rig.voxel->meshRegenerationRequested = true;
    Settle();
    ASSERT_NE(rig.voxel->cMesh, first);
    runtime().StepSeconds(VoxelObjBase::meshDestroyDelay - 1.f);
    EXPECT_TRUE(first->IsAlive());
    runtime().StepSeconds(2.f);
    EXPECT_FALSE(first->IsAlive());
    EXPECT_TRUE(rig.voxel->cMesh->IsAlive());
}

struct BadSetup {
    const char* what;
    std::function<void(VoxelObjectRig&)> configure;
    const char* error;
};

// The rig's callback breaks the setup before activation. Each mistake must be logged exactly once,
// and the assignment that follows must not produce a mesh.
TEST_F(VoxelObjBaseTest, BadSetupIsReportedAndNothingIsCreated) {
    const BadSetup cases[] = {
        {"zero scale", [](VoxelObjectRig& r) { r.voxel->objectScale = 0.f; }, "Object scale can not be zero!"},
        {"no filter", [](VoxelObjectRig& r) { r.voxel->targetFilter = nullptr; }, "Target filter is null!"},
        {"no settings", [](VoxelObjectRig& r) { r.voxel->meshSettings = nullptr; }, "Mesh settings not assigned!"},
        {"filter on the object",
         [](VoxelObjectRig& r) {
             // Puts the filter on the object itself, where shifting it for the pivot would shift
             // the whole object.
             r.voxel->targetFilter = Engine::Ref<Engine::MeshFilter>(r.object->AddComponent<Engine::MeshFilter>());
         },
         "If setPivot is enabled the targetFilter needs to be on a child of the object!"},
    };
    for (const BadSetup& bad : cases) {
        log().Clear();
        VoxelObjectRig rig(runtime(), RigCollider::None, false, bad.configure);
        rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
        Settle();
        EXPECT_EQ(log().Count(LogLevel::Error, bad.error), 1) << bad.what;
        EXPECT_FALSE(rig.voxel->isValidObject) << bad.what;
        EXPECT_FALSE(rig.voxel->isCreated) << bad.what;
        EXPECT_EQ(rig.meshesGenerated, 0) << bad.what;
    }
}

// Null is logged as an error, yet it also drops the grid held before. Asking for a count then
// throws instead of returning 0.
TEST_F(VoxelObjBaseTest, MissingDataIsReportedAndReleasesThePrevious) {
    VoxelObjectRig rig(runtime(), RigCollider::None);
    rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
    Settle();
    rig.voxel->AssignVoxelData(nullptr, false);
    EXPECT_EQ(log().Count(LogLevel::Error, "AssignVoxelData without valid voxeldata called!"), 1);
    EXPECT_FALSE(rig.voxel->isValidObject);
    EXPECT_EQ(rig.voxel->voxelData, nullptr);
    EXPECT_THROW(rig.voxel->ActiveVoxelCount(), Engine::InvalidOperationError);
}

// The baseline is read before the rig exists, and the check inside the block proves that native
// memory was really held. The last step gives the destruction a frame to run.
TEST_F(VoxelObjBaseTest, DestroyedObjectReleasesItsNativeMemory) {
    const auto live = Engine::NativeLeakCounter::Live();
    {
        VoxelObjectRig rig(runtime(), RigCollider::Mesh);
        rig.voxel->AssignVoxelData(Box({4, 4, 4}), false);
        Step();
        EXPECT_GT(Engine::NativeLeakCounter::Live(), live);
        Engine::Destroy(*rig.object);
    }
    Step();
    EXPECT_EQ(Engine::NativeLeakCounter::Live(), live);
}

// x runs fastest, then y, then z, with 3 and 4 as the x and y lengths: 17 = 2 + 1 * 3 + 1 * 12
// gives (2, 1, 1). Indices 11 and 12 lie on either side of a layer change, (2, 3, 0) and (0, 0,
// 1).
TEST_F(VoxelObjBaseTest, IndexConversionsRoundTrip) {
    for (int index : {0, 5, 11, 12, 59}) {
        const Vector3 position = VoxelObjBase::To3D(index, 3, 4);
        EXPECT_EQ(VoxelObjBase::To1D(position, 3, 4), index);
    }
    EXPECT_EQ(VoxelObjBase::To3D(17, 3, 4), Vector3(2, 1, 1));
}

} // namespace

namespace {

class VoxelObjWithoutListenersTest : public Engine::Testing::HeadlessRuntimeTest {
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};
};

// Assigning nullptr removes the handlers that the rig has added, so its counters stay at 0 here.
// Meshing, emptying and destruction must still run without an error in the log.
TEST_F(VoxelObjWithoutListenersTest, LivesAndDiesWithNobodyListening) {
    VoxelObjectRig rig(runtime(), RigCollider::Box, false, [](VoxelObjectRig& r) {
        r.voxel->onMeshGenerated = nullptr;
        r.voxel->onVoxeldataChanged = nullptr;
        r.voxel->onVoxelDestroy = nullptr;
    });
    Engine::Ref<Engine::SceneObject> object(*rig.object);
    rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
    StepFrames(6);
    EXPECT_GT(rig.shownVertices(), 0);
    Krumbel::Testing::EmptyAllCells(*rig.voxel->voxelData);
    rig.voxel->meshRegenerationRequested = true;
    StepFrames(6);
    EXPECT_FALSE(object);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

} // namespace
