/*
 * Checks that a body's mass becomes voxelMass times the number of active cells whenever voxel data
 * is assigned, and that carving the existing data leaves it alone. Place adds the modification to
 * a voxel object, with or without a body; a test then assigns data before or after the start step
 * and reads the mass. Both orders matter, because data present at the start is weighed by the
 * start step and later data by the data-changed callback. The rig's own dataChanged counter shows
 * whether other listeners were still called.
 */
#include "voxel/Scripts/Modifications/Mod_VoxelMass.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxCubeDataProvider.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/VoxelObjectRig.hpp"

#include "engine/core/Objects.hpp"
#include "engine/jobs/JobExecutorScope.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Engine::LogLevel;
using Engine::Vector3Int;
using Krumbel::Mod_VoxelMass;
using Krumbel::Testing::Box;
using Krumbel::Testing::RigCollider;
using Krumbel::Testing::VoxelObjectRig;

class Mod_VoxelMassTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Jobs run inline for the whole test, so a fixed number of stepped frames is enough for
    // meshing to finish.
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};

    // Plain pointers into a rig owned by _rigs. They stay valid when another rig is placed, since
    // the vector holds unique_ptrs and its growth does not move the rigs.
    struct Rig {
        VoxelObjectRig* object = nullptr;
        Mod_VoxelMass* mass = nullptr;
    };
    Rig Place(bool withBody, float voxelMass = 0.05f) {
        Rig rig;
        // The rig's counters are written by the object's callbacks, so it lives as long as the test.
        _rigs.push_back(
            std::make_unique<VoxelObjectRig>(runtime(), RigCollider::None, withBody, [&](VoxelObjectRig& r) {
                // This runs while the rig is being constructed, so voxelMass is set before the
                // modification's start step, and capturing the local `rig` by reference is fine.
                rig.mass = &r.object->AddComponent<Mod_VoxelMass>();
                rig.mass->voxelMass = voxelMass;
            }));
        rig.object = _rigs.back().get();
        return rig;
    }

private:
    std::vector<std::unique_ptr<VoxelObjectRig>> _rigs;
};

TEST_F(Mod_VoxelMassTest, MassIsVoxelMassTimesActiveVoxelsOfNewData) {
    struct Case {
        Vector3Int length;
        float voxelMass;
        float expected;
    };
    // Worked out by hand: 1 x 0.05 = 0.05, 20 x 0.05 = 1, 1000 x 0.05 = 50 and 27 x 2 = 54.
    for (const Case& c : {Case{{1, 1, 1}, 0.05f, 0.05f}, Case{{5, 4, 1}, 0.05f, 1.f}, Case{{10, 10, 10}, 0.05f, 50.f},
                          Case{{3, 3, 3}, 2.f, 54.f}}) {
        // Data that arrives after the start step reaches the handler through the callback.
        Rig late = Place(true, c.voxelMass);
        // Lets the modification start while there is no data yet, so that the assignment below is
        // the first thing it can weigh.
        StepFrames(1);
        late.object->voxel->AssignVoxelData(Box(c.length), false);
        EXPECT_FLOAT_EQ(late.object->body->mass, c.expected);

        // Data already held when the modification starts is weighed at once.
        Rig early = Place(true, c.voxelMass);
        early.object->voxel->AssignVoxelData(Box(c.length), false);
        // A mass no case expects. It wipes out anything the assignment may have written, so the
        // right value afterwards must come from the start step.
        early.object->body->mass = 1234.f;
        StepFrames(1);
        EXPECT_FLOAT_EQ(early.object->body->mass, c.expected);
    }
}

TEST_F(Mod_VoxelMassTest, OnlyActiveCellsCountAndCarvingDoesNotChangeTheMass) {
    Rig rig = Place(true);
    StepFrames(1);
    // Half of a 10 x 10 x 2 grid filled.
    rig.object->voxel->AssignVoxelData(Box({10, 10, 2}, [](int x, int, int) { return x < 5; }), false);
    // x < 5 leaves 5 x 10 x 2 = 100 of 200 cells active, and 100 x 0.05 = 5. Counting the whole
    // grid would give 10.
    EXPECT_FLOAT_EQ(rig.object->body->mass, 5.f);

    // The cells are edited in place, without AssignVoxelData. Only the cell written next could
    // still count, so a new weighing would give at most 0.05 instead of 5.
    Krumbel::Testing::EmptyAllCells(*rig.object->voxel->voxelData);
    rig.object->voxel->voxelData->voxels[0] = Krumbel::Voxel(0, 1);
    // Asks for a new mesh of the edited cells; the frames that follow give a rebuild the chance to
    // touch the mass, which it must not do.
    rig.object->voxel->meshRegenerationRequested = true;
    StepFrames(4);
    EXPECT_FLOAT_EQ(rig.object->body->mass, 5.f);
}

TEST_F(Mod_VoxelMassTest, EditorModeAssignmentsAreWeighedToo) {
    struct Row {
        const char* what;
        std::function<void(Rig&)> assign;
        float expected;
    };
    // The expected masses use the default 0.05 per voxel: 8 cells give 0.4 and the cube of 27
    // gives 1.35. The second row calls Load directly instead of waiting for the provider's start
    // step.
    const Row rows[] = {
        {"first assignment",
         [](Rig& r) {
             r.object->voxel->AssignVoxelData(Box({2, 2, 2}), true);
         },
         0.4f},
        {"cube source loading in editor mode",
         [](Rig& r) {
             auto& cube = r.object->object->AddComponent<Krumbel::VoxCubeDataProvider>();
             cube.cubeSize = 3;
             cube.Load(true);
         },
         1.35f},
    };
    for (const Row& row : rows) {
        Rig rig = Place(true);
        StepFrames(1);
        // Remembered so that the check below proves a callback caused by this assignment, not one
        // from the setup.
        const int heard = rig.object->dataChanged;
        row.assign(rig);
        EXPECT_FLOAT_EQ(rig.object->body->mass, row.expected) << row.what;
        EXPECT_GT(rig.object->dataChanged, heard) << row.what;
        // The editor-mode creation meshed at once.
        EXPECT_GT(rig.object->shownVertices(), 0) << row.what;
    }
}

TEST_F(Mod_VoxelMassTest, FindsTheBodyBesideIt) {
    Rig rig = Place(true);
    // No frame has been stepped, so both references must be in place as soon as the rig is built,
    // before the start step.
    EXPECT_EQ(rig.mass->rb.Get(), rig.object->body);
    EXPECT_EQ(rig.mass->targetObj.Get(), rig.object->voxel);
}

TEST_F(Mod_VoxelMassTest, WithoutABodyTheDataStillArrivesAndAWarningIsLogged) {
    Rig rig = Place(false);
    StepFrames(1);
    rig.object->voxel->AssignVoxelData(Box({2, 2, 2}), false);
    // Exactly one warning is accepted over the start step and the assignment together, so the
    // missing body must not be reported at both.
    EXPECT_EQ(log().Count(LogLevel::Warning, "physics body"), 1);
    ASSERT_NE(rig.object->voxel->voxelData, nullptr);
    // Handlers after the modification's still ran.
    EXPECT_EQ(rig.object->dataChanged, 1);
    StepFrames(3);
    EXPECT_GT(rig.object->shownVertices(), 0);
}

TEST_F(Mod_VoxelMassTest, ARemovedModificationNoLongerHears) {
    Rig rig = Place(true);
    StepFrames(1);
    rig.object->voxel->AssignVoxelData(Box({2, 2, 2}), false);
    EXPECT_FLOAT_EQ(rig.object->body->mass, 0.4f);

    Engine::Destroy(*rig.mass);
    // Gives the removal time to take effect and the first mesh regeneration time to end; the
    // assert below confirms the latter before new data is assigned.
    StepFrames(6);
    ASSERT_FALSE(rig.object->voxel->meshRegenerationActive);
    rig.object->voxel->AssignVoxelData(Box({4, 4, 4}), false);
    // 64 cells would weigh 3.2 if the modification still listened. The rig's own counter below
    // does reach 2, so the callback itself was raised.
    EXPECT_FLOAT_EQ(rig.object->body->mass, 0.4f);
    EXPECT_EQ(rig.object->dataChanged, 2);
}

} // namespace
