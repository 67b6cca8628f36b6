/*
 * Checks how a small voxel object answers a destruction request: it refuses the carving and is
 * then either marked for destruction or pushed away, depending on one random draw. Place builds a
 * destructible rig with a chosen number of filled cells and steps three frames, so the component
 * has already judged the object's size when a test sends its sphere request. UseRandom fixes the
 * draw, which lets both outcomes be tested exactly. The results are read from the request's return
 * value, the destruction flag, the body's velocity and the rig's list of recorded requests.
 */
#include "voxel/Scripts/Modifications/Mod_SmallFragment.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/DestructibleRig.hpp"

#include "engine/core/Random.hpp"
#include "engine/jobs/JobExecutorScope.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using Krumbel::Mod_SmallFragment;
using Krumbel::Testing::Box;
using Krumbel::Testing::DestructibleRig;
using Krumbel::Testing::QueuedRandom;

class Mod_SmallFragmentTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};
    Mod_SmallFragment* small = nullptr;

    // A body-carrying object whose grid holds `active` filled cells (in a 10 x 10 x 2 grid).
    DestructibleRig& Place(int active, bool withBody = true) {
        // The new rig is built before the old one is released, and the callback points `small` at
        // the new component. References and pointers from an earlier Place call are dead
        // afterwards.
        _rig = std::make_unique<DestructibleRig>(
            runtime(), withBody, [&](DestructibleRig& r) { small = &r.object->AddComponent<Mod_SmallFragment>(); });
        // Cells fill in x, then y, then z order. With active = 149 the whole layer z = 0 is filled
        // (100 cells), and 49 more in z = 1 end at x = 8, y = 4.
        _rig->voxel->AssignVoxelData(
            Box({10, 10, 2}, [&](int x, int y, int z) { return x + 10 * (y + 10 * z) < active; }), false);
        // Size is judged at the start step, so the data has to be assigned before these frames
        // run.
        StepFrames(3);
        return *_rig;
    }
    // Replaces the source behind Engine::Random. The tests call it after Place, so nothing drawn
    // during setup could use up the queued value.
    void UseRandom(std::deque<float> values) { Engine::Random::SetSource(std::make_unique<QueuedRandom>(values)); }

private:
    std::unique_ptr<DestructibleRig> _rig;
};

TEST_F(Mod_SmallFragmentTest, BelowTheThresholdAnObjectIsSmall) {
    // The limit itself counts as large: 149 cells are small, 150 are not.
    for (const auto& [active, isSmall] : {std::pair{1, true}, {149, true}, {150, false}, {200, false}}) {
        DestructibleRig& rig = Place(active);
        EXPECT_EQ(small->isSmallFragment, isSmall) << active;
        // A large object is carved as usual.
        EXPECT_EQ(rig.voxel->AddDestruction_Sphere(rig.object->transform().position(), 2.f), !isSmall) << active;
    }
}

TEST_F(Mod_SmallFragmentTest, SmallnessIsDecidedOnceAtStart) {
    DestructibleRig& rig = Place(200);
    ASSERT_FALSE(small->isSmallFragment);
    ASSERT_FALSE(rig.voxel->meshRegenerationActive);
    // Eight cells would be small if counted again. The asserts above make sure that the object
    // started out large and that no mesh regeneration is still running when its data is replaced.
    rig.voxel->AssignVoxelData(Box({2, 2, 2}), false);
    StepFrames(3);
    EXPECT_FALSE(small->isSmallFragment);
    EXPECT_TRUE(rig.voxel->AddDestruction_Sphere(Vector3::zero, 1.f));
}

TEST_F(Mod_SmallFragmentTest, AHitDestroysTheSmallObjectWhenTheDrawIsWithinTheChance) {
    DestructibleRig& rig = Place(149);
    const Engine::Ref<Engine::SceneObject> object = rig.object->ref();
    // A draw equal to the chance still destroys: 0.5 does here, while 0.51 in the next test pushes
    // instead.
    UseRandom({0.5f});
    EXPECT_FALSE(rig.voxel->AddDestruction_Sphere(Vector3::zero, 3.f));
    EXPECT_TRUE(rig.voxel->objectDestructionRequested);
    // The two outcomes exclude each other, so an object marked for destruction gets no push.
    EXPECT_EQ(rig.body->velocity(), Vector3::zero);
    StepFrames(2);
    EXPECT_FALSE(object);
}

TEST_F(Mod_SmallFragmentTest, OtherwiseTheHitPushesItAwayFromTheRequestCentre) {
    DestructibleRig& rig = Place(10);
    // Three units straight above the request centre, so the push has a clear direction: (0, 4, 0)
    // - (0, 1, 0) points along +y.
    rig.object->transform().position({0.f, 4.f, 0.f});
    UseRandom({0.51f});
    const int before = rig.voxel->ActiveVoxelCount();
    EXPECT_FALSE(rig.voxel->AddDestruction_Sphere({0.f, 1.f, 0.f}, 3.f));
    EXPECT_FALSE(rig.voxel->objectDestructionRequested);
    // Read before any frame is stepped, so only the push can have set the velocity. Its length is
    // 10 although the distance is 3.
    EXPECT_LT(Vector3::Distance(rig.body->velocity(), Vector3(0.f, 10.f, 0.f)), 1e-4f);
    StepFrames(3);
    EXPECT_EQ(rig.voxel->ActiveVoxelCount(), before);
    // The handler before the recorder already refused it; the recorder still heard it.
    EXPECT_EQ(rig.requests.size(), 1u);
}

TEST_F(Mod_SmallFragmentTest, RoughlyHalfTheHitsDestroyWithTheDefaultChance) {
    DestructibleRig& rig = Place(20);
    // A fixed seed makes the 400 draws the same on each run.
    Engine::Random::InitState(1234);
    int destroyed = 0;
    constexpr int hits = 400;
    for (int i = 0; i < hits; ++i) {
        // No frame is stepped in this loop, so the object survives its own destruction request.
        // The flag has to be cleared each time, or one success would be counted again for later
        // hits.
        rig.voxel->objectDestructionRequested = false;
        EXPECT_FALSE(rig.voxel->AddDestruction_Sphere(Vector3::zero, 2.f));
        if (rig.voxel->objectDestructionRequested) ++destroyed;
    }
    // The accepted range lies strictly between 160 and 240 of 400 hits, around an expected 200.
    EXPECT_GT(destroyed, hits * 4 / 10);
    EXPECT_LT(destroyed, hits * 6 / 10);
}

TEST_F(Mod_SmallFragmentTest, ASmallObjectWithoutABodyOnlyRefuses) {
    DestructibleRig& rig = Place(10, false);
    // 0.9 is above the chance and selects the push, the branch that would need the body this rig
    // lacks.
    UseRandom({0.9f});
    EXPECT_FALSE(rig.voxel->AddDestruction_Sphere(Vector3::zero, 2.f));
    EXPECT_FALSE(rig.voxel->objectDestructionRequested);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(Mod_SmallFragmentTest, BesideAnObjectThatCannotBeDestroyedItStaysIdle) {
    Krumbel::Testing::VoxelObjectRig plain(runtime(), Krumbel::Testing::RigCollider::None, false,
                                           [&](Krumbel::Testing::VoxelObjectRig& r) {
                                               small = &r.object->AddComponent<Mod_SmallFragment>();
                                               // Eight cells are far below the limit, so it is the
                                               // kind of object, not the cell count, that keeps the
                                               // flag false.
                                               r.voxel->AssignVoxelData(Box({2, 2, 2}), false);
                                           });
    StepFrames(2);
    EXPECT_FALSE(small->isSmallFragment);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning) + log().Count(Engine::LogLevel::Error), 0);
}

} // namespace
