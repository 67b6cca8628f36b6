/*
 * Sends destruction requests to a DynamicVoxelObj and checks what is accepted, removed, reported,
 * spawned and left pending. A test usually takes a rig from Place, which builds, fills and settles
 * it, then calls AddDestruction or one of its shape variants and looks at the state flags, the
 * rig's removed and spawned lists and the grid. With inline jobs the removal is over when the
 * request returns, but fragments, remeshing and whole-object removal need further frames, so tests
 * step or settle before checking those. The last fixture uses a thread pool instead, so that new
 * data, deactivation, Clear or destruction can arrive while a shape job is pending.
 */
#include "tests/voxel/support/DynamicObjectRig.hpp"
#include "tests/voxel/support/VoxelTestScene.hpp"

#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenterData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenterData.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Engine::Vector3;
using Engine::Vector3Int;
using Krumbel::DestructionData;
using Krumbel::DestructionMode;
using Krumbel::DestructionType;
using Krumbel::DynamicVoxelObj;
using Krumbel::VoxDestructionEventArgs;
using Krumbel::Testing::DynamicObjectRig;
using Krumbel::Testing::Solid;

// Infinity passes as a range but not as a coordinate; the tests below rely on both.
constexpr float inf = std::numeric_limits<float>::infinity();
// NaN makes every ordered comparison false, so a check has to be written to reject it rather than
// to let it fall through.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// A snapshot of the state a request may change, taken before a call that must be refused and
// compared afterwards.
struct Flags {
    bool destruction, fragmenter, processing, lockRun, lockRebuild, remesh, isolate, destroyWhole;
    Vector3 lastPoint;

    // The values fill the members by position. Eight of them are bools, so a swapped pair would
    // still compile and only mislabel the state; keep this order equal to the declaration above.
    static Flags Of(const DynamicVoxelObj& o) {
        return {o.destructionActive, o.fragmenterActive,           o.fragmentProcessingActive,
                o.lockIsolatorRun,   o.lockIsolatorRebuild,        o.meshRegenerationRequested,
                o.isolatorRequested, o.objectDestructionRequested, o.lastDestructionPoint};
    }
    // The point is compared component by component for exact equality, so even a tiny shift counts
    // as a change. A NaN in lastPoint would make a snapshot differ from itself.
    bool operator==(const Flags& o) const {
        return destruction == o.destruction && fragmenter == o.fragmenter && processing == o.processing &&
               lockRun == o.lockRun && lockRebuild == o.lockRebuild && remesh == o.remesh && isolate == o.isolate &&
               destroyWhole == o.destroyWhole && lastPoint.x == o.lastPoint.x && lastPoint.y == o.lastPoint.y &&
               lastPoint.z == o.lastPoint.z;
    }
};

// Base fixture: a headless runtime with a voxel manager, plus helpers that build objects and step
// frames until they are idle. Jobs run inline here, so the frame counts in the tests are exact.
class DynamicVoxelObjTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // The base class sets up first because PlaceManager works on its runtime. The manager is then
    // in place before a test builds its first rig.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        Krumbel::Testing::PlaceManager(runtime());
    }

    // An object of that grid, meshed and idle, in Remove mode unless told otherwise.
    DynamicObjectRig& Place(std::unique_ptr<Krumbel::VoxelData> data, DestructionMode mode = DestructionMode::Remove,
                            const std::function<void(DynamicObjectRig&)>& configure = {}) {
        // The mode is written before configure runs, so a test's configure can override it or drop
        // the settings altogether. Both happen before the grid is assigned.
        _rigs.push_back(std::make_unique<DynamicObjectRig>(runtime(), [&](DynamicObjectRig& rig) {
            rig.dynSettings->destructionMode = mode;
            if (configure) configure(rig);
        }));
        DynamicObjectRig& rig = *_rigs.back();
        // The grid is moved into the object; the caller's pointer is empty from here on.
        rig.voxel->AssignVoxelData(std::move(data), false);
        // Waiting here means the first mesh is built before the test starts, so remesh flags seen
        // later come from the test's own requests.
        Settle(rig);
        return rig;
    }

    // A polled job is waited for one frame after it was scheduled, pooled or not, so a bound in frames holds on any
    // machine.
    template <class Done>
    void StepUntil(Done done) {
        // Running out of frames is not reported here: the loop just ends after 600, and the checks
        // that follow in the test have to notice that the state was not reached.
        for (int frame = 0; frame < 600 && !done(); ++frame)
            Step();
    }
    // Until no destruction, spawning or remesh is pending.
    void Settle(DynamicObjectRig& rig) {
        // Busy does not cover remeshing, so both remesh flags are looked at separately. For an
        // invalid object they are ignored, or the wait could use up all 600 frames.
        StepUntil([&] {
            const bool remeshing = rig.voxel->meshRegenerationActive || rig.voxel->meshRegenerationRequested;
            return !rig.Busy() && (!remeshing || !rig.voxel->isValidObject); // an invalid object never remeshes
        });
    }

    // Held by pointer so that the references Place returns stay good while the vector grows;
    // several tests use two rigs at once. The rigs live until the fixture is destroyed, which is
    // after TearDown.
    std::vector<std::unique_ptr<DynamicObjectRig>> _rigs;
    // Frame-exact: every job is done when it is scheduled.
    Engine::JobExecutorScope _inline {Engine::ExecutorKind::Inline};
};

// The limit is inclusive: 0.99 is refused and 1 is accepted. Infinity also counts as a valid
// range, while NaN and negative values do not.
TEST_F(DynamicVoxelObjTest, RangeOfOneCellOrMoreThatIsAFiniteNumberIsAccepted) {
    struct Row {
        float range;
        bool accepted;
    };
    // Each row gets a fresh object, so cells removed by an accepted range cannot influence the
    // next row.
    for (const Row row :
         {Row{0.99f, false}, Row{1.f, true}, Row{nan, false}, Row{inf, true}, Row{-inf, false}, Row{-1.f, false}}) {
        DynamicObjectRig& rig = Place(Solid({6, 6, 6}));
        int heard = 0;
        // Counts how often listeners are asked. A refused range must be turned away before the
        // event is raised, so the count stays at 0 there.
        rig.voxel->onVoxelDestruction += [&](Engine::Object&, VoxDestructionEventArgs&) { ++heard; };
        const Flags before = Flags::Of(*rig.voxel);
        EXPECT_EQ(rig.voxel->AddDestruction_Sphere({3, 3, 3}, row.range), row.accepted) << "range " << row.range;
        EXPECT_EQ(heard, row.accepted ? 1 : 0) << "range " << row.range;
        if (!row.accepted) {
            EXPECT_TRUE(Flags::Of(*rig.voxel) == before) << "range " << row.range;
        }
    }
    DynamicObjectRig& rig = Place(Solid({6, 6, 6}));
    // Coordinates are stricter than ranges: one NaN or infinite component in the start or the end
    // refuses the request, even with a valid range of 2.
    EXPECT_FALSE(rig.voxel->AddDestruction_Sphere({nan, 3, 3}, 2.f));
    EXPECT_FALSE(rig.voxel->AddDestruction_Line({3, 3, 3}, {3, inf, 3}, 2.f));
    EXPECT_FALSE(rig.voxel->AddDestruction_Cube({3, -inf, 3}, 2.f));
    EXPECT_TRUE(rig.removed.empty());
}

// An infinite range must list each cell of the grid exactly once, 5 x 4 x 3 = 60, without
// overflowing when the bounds are worked out.
TEST_F(DynamicVoxelObjTest, InfiniteRangeReachesTheWholeGrid) {
    for (const DestructionType type : {DestructionType::Sphere, DestructionType::Cube, DestructionType::Line}) {
        // SingleFragment rather than Remove: in Remove mode a shape listing 60 cells of 60 filled
        // ones would take the whole object, and no removed cells would be reported.
        DynamicObjectRig& rig = Place(Solid({5, 4, 3}), DestructionMode::SingleFragment);
        ASSERT_TRUE(
            rig.voxel->AddDestruction(std::make_shared<DestructionData>(type, Vector3(1, 1, 1), Vector3(), inf)))
            << "type " << int(type);
        ASSERT_EQ(rig.removed.size(), 1u) << "type " << int(type);
        EXPECT_EQ(rig.removed[0].size(), 60u) << "type " << int(type);
        EXPECT_EQ(rig.ActiveVoxels(), 0) << "type " << int(type);
    }
}

// Range 1 is the smallest accepted. A sphere takes the cell and its 6 face neighbours, 7 in all; a
// cube takes 3 x 3 x 3 = 27. At the corner (0, 0, 0) only neighbours inside the grid count,
// leaving 1 + 3 = 4 and 2 x 2 x 2 = 8.
TEST_F(DynamicVoxelObjTest, UnitShapesRemoveTheCellAndTheNeighboursThatExist) {
    struct Row {
        DestructionType type;
        Vector3 at;
        std::size_t cells;
    };
    for (const Row row : {Row{DestructionType::Sphere, {3, 3, 3}, 7}, Row{DestructionType::Sphere, {0, 0, 0}, 4},
                          Row{DestructionType::Cube, {3, 3, 3}, 27}, Row{DestructionType::Cube, {0, 0, 0}, 8},
                          Row{DestructionType::Line, {3, 3, 3}, 7}}) {
        DynamicObjectRig& rig = Place(Solid({7, 7, 7}));
        const int before = rig.ActiveVoxels();
        // The line starts and ends at the same cell, so it has no length and must cover the same 7
        // cells as the sphere. The other shapes get a zero end point.
        ASSERT_TRUE(rig.voxel->AddDestruction(std::make_shared<DestructionData>(
            row.type, row.at, row.type == DestructionType::Line ? row.at : Vector3(), 1.f)));
        ASSERT_EQ(rig.removed.size(), 1u);
        EXPECT_EQ(rig.removed[0].size(), row.cells);
        EXPECT_EQ(rig.ActiveVoxels(), before - static_cast<int>(row.cells));
        for (int index : rig.removed[0])
            EXPECT_EQ(rig.voxel->voxelData->voxels[index].active, 0) << "cell " << index;
        // The removal has finished inside the call, but the new mesh has only been asked for; it
        // is built in later frames.
        EXPECT_FALSE(rig.Busy());
        EXPECT_TRUE(rig.voxel->meshRegenerationRequested);
    }
}

// Fixes what a listener of onVoxelsRemoved may rely on: the listed cells are already empty, while
// the voxel count and the mesh are still the old ones.
TEST_F(DynamicVoxelObjTest, RemovalIsReportedAfterTheCellsWereEmptiedAndBeforeTheRemesh) {
    DynamicObjectRig& rig = Place(Solid({8, 8, 8}));
    ASSERT_EQ(rig.voxel->currentVoxelCount, 512);
    int calls = 0;
    rig.voxel->onVoxelsRemoved += [&](Engine::NativeList<int>::View hits) {
        ++calls;
        for (int index : hits)
            EXPECT_EQ(rig.voxel->voxelData->voxels[index].active, 0) << "cell " << index;
        EXPECT_EQ(rig.voxel->currentVoxelCount, 512); // the count of the last remesh
        // The listener runs in the middle of the removal: the object still counts as destroying,
        // and the remesh is requested only after the listener has returned.
        EXPECT_TRUE(rig.voxel->destructionActive);
        EXPECT_FALSE(rig.voxel->meshRegenerationRequested);
    };
    ASSERT_TRUE(rig.voxel->AddDestruction_Cube({4, 4, 4}, 1.f));
    EXPECT_EQ(calls, 1);
    Settle(rig);
    // The count catches up with the remesh: 512 cells less the 3 x 3 x 3 box is 485.
    EXPECT_EQ(rig.voxel->currentVoxelCount, 512 - 27);
}

// A listener can block a request through its event arguments. The refused request must leave no
// trace, including in the last destruction point.
TEST_F(DynamicVoxelObjTest, VetoLeavesEveryFlagAndTheLastPointAsTheyWere) {
    DynamicObjectRig& rig = Place(Solid({6, 6, 6}));
    // An accepted request first, so that lastDestructionPoint holds (1, 1, 1) and an overwrite by
    // the blocked request at (4, 4, 4) would show.
    ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({1, 1, 1}, 1.f));
    Settle(rig);
    Vector3 seen;
    rig.voxel->onVoxelDestruction += [&](Engine::Object& sender, VoxDestructionEventArgs& args) {
        EXPECT_EQ(&sender, rig.voxel);
        seen = args.DestructionDate->start;
        args.BlockDestruction = true;
    };
    const Flags before = Flags::Of(*rig.voxel);
    const int cells = rig.ActiveVoxels();
    EXPECT_FALSE(rig.voxel->AddDestruction_Sphere({4, 4, 4}, 2.f));
    EXPECT_EQ(seen, Vector3(4, 4, 4));
    EXPECT_TRUE(Flags::Of(*rig.voxel) == before);
    EXPECT_EQ(rig.voxel->lastDestructionPoint, Vector3(1, 1, 1));
    // A few more frames show that nothing was scheduled behind the refusal. The single entry in
    // removed belongs to the first request.
    StepFrames(3);
    EXPECT_EQ(rig.ActiveVoxels(), cells);
    EXPECT_EQ(rig.removed.size(), 1u);
}

// Spawning fragments locks the object against new requests; a running remesh or isolation does
// not.
TEST_F(DynamicVoxelObjTest, RefusedWhileSpawningAcceptedWhileRemeshingOrIsolating) {
    // Single cubes, one per frame: the spawning runs over several frames.
    DynamicObjectRig& rig = Place(Solid({8, 8, 8}), DestructionMode::VoxelFragment, [](DynamicObjectRig& r) {
        r.dynSettings->defaultVoxelSettings.cover = 1.f;
        r.dynSettings->maxFragmentsPerFrame = 1;
    });
    // The sphere lists 7 cells and cover 1 turns each into a cube, so at one per frame the
    // spawning is still going on when the next request arrives.
    ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({4, 4, 4}, 1.f));
    Step();
    ASSERT_TRUE(rig.voxel->fragmentProcessingActive);
    EXPECT_FALSE(rig.voxel->AddDestruction_Sphere({1, 1, 1}, 1.f));
    Settle(rig);
    // Exactly the 7 cubes of the first request: the refused one added none and did not cut the
    // spawning short.
    EXPECT_EQ(rig.spawned.size(), 7u);

    DynamicObjectRig& plain = Place(Solid({8, 8, 8}));
    ASSERT_TRUE(plain.voxel->AddDestruction_Sphere({4, 4, 4}, 1.f));
    Step();
    ASSERT_TRUE(plain.voxel->meshRegenerationActive);
    EXPECT_TRUE(plain.voxel->AddDestruction_Sphere({1, 1, 1}, 1.f));
    // The isolation flags are set by hand, as no isolator runs in this rig, and are cleared at the
    // end so that the object is not left looking busy.
    plain.voxel->isolatorActive = true;
    plain.voxel->isolationProcessorActive = true;
    EXPECT_TRUE(plain.voxel->AddDestruction_Sphere({6, 6, 6}, 1.f));
    // Inline jobs report within the call, so the three accepted requests have already left three
    // lists, although the remesh of the first was still running.
    EXPECT_EQ(plain.removed.size(), 3u);
    plain.voxel->isolatorActive = false;
    plain.voxel->isolationProcessorActive = false;
}

// Disabling the component and deactivating its object are two separate ways out of play. Either
// must refuse the request before listeners hear of it.
TEST_F(DynamicVoxelObjTest, RequestOnAnObjectOutOfPlayIsRefusedBeforeAnyChange) {
    DynamicObjectRig& rig = Place(Solid({6, 6, 6}));
    int heard = 0;
    rig.voxel->onVoxelDestruction += [&](Engine::Object&, VoxDestructionEventArgs&) { ++heard; };
    const Flags before = Flags::Of(*rig.voxel);
    rig.voxel->enabled(false);
    EXPECT_FALSE(rig.voxel->AddDestruction_Sphere({3, 3, 3}, 2.f));
    rig.voxel->enabled(true);
    rig.object->SetActive(false);
    EXPECT_FALSE(rig.voxel->AddDestruction_Sphere({3, 3, 3}, 2.f));
    EXPECT_EQ(heard, 0);
    // Compared after both refusals, so this also shows that switching the component and the object
    // off left the recorded state alone.
    EXPECT_TRUE(Flags::Of(*rig.voxel) == before);
    rig.object->SetActive(true);
    EXPECT_TRUE(rig.voxel->AddDestruction_Sphere({3, 3, 3}, 2.f));
}

// The object is moved, rotated and scaled at once, so a step left out or applied in the wrong
// order would miss the target cell.
TEST_F(DynamicVoxelObjTest, WorldPointsReachTheGridThroughTheMeshHolderAndTheVoxelSize) {
    DynamicObjectRig& rig = Place(Solid({10, 10, 10}), DestructionMode::Remove, [](DynamicObjectRig& r) {
        r.voxel->objectScale = 0.5f;
        r.object->transform().position(Vector3(10, -3, 4));
        r.object->transform().rotation(Engine::Quaternion::Euler(0, 90, 30));
    });
    const Vector3 cell(3, 4, 5);
    // Cell (3, 4, 5) lies at (1.5, 2, 2.5) in the mesh holder's space with 0.5 units per cell; the
    // holder's transform then gives the world point.
    const Vector3 world = rig.filter->transform().TransformPoint(cell * 0.5f);
    auto data = std::make_shared<DestructionData>(DestructionType::Sphere, world, Vector3(), 1.5f);
    ASSERT_TRUE(rig.voxel->AddDestruction(data));
    // The object remembers the world point, whereas the request's own data is rewritten in place
    // to grid coordinates. A caller that keeps the pointer finds the converted start in it.
    EXPECT_EQ(rig.voxel->lastDestructionPoint, world);
    EXPECT_NEAR(data->start.x, 3, 1e-4);
    EXPECT_NEAR(data->start.y, 4, 1e-4);
    EXPECT_NEAR(data->start.z, 5, 1e-4);
    // The range is already in cells, so it is not divided by the voxel size.
    EXPECT_EQ(data->range, 1.5f);
    ASSERT_EQ(rig.removed.size(), 1u);
    // A range of 1.5 admits squared distances up to 2.25, which for whole cells means up to 2: the
    // centre, 6 face and 12 edge neighbours, 19 cells. The 8 corners, at 3, stay out.
    std::set<std::tuple<int, int, int>> expected;
    for (int z = 4; z <= 6; ++z)
        for (int y = 3; y <= 5; ++y)
            for (int x = 2; x <= 4; ++x)
                if ((x - 3) * (x - 3) + (y - 4) * (y - 4) + (z - 5) * (z - 5) <= 2) expected.emplace(x, y, z);
    std::set<std::tuple<int, int, int>> got;
    // Undoes the index x + 10 * (y + 10 * z): 543 gives x = 3, y = 4, z = 5.
    for (int i : rig.removed[0])
        got.emplace(i % 10, (i / 10) % 10, i / 100);
    EXPECT_EQ(got, expected);

    // The segment's end is converted too.
    const Vector3 from = rig.filter->transform().TransformPoint(Vector3(1, 1, 1) * 0.5f);
    const Vector3 to = rig.filter->transform().TransformPoint(Vector3(1, 8, 1) * 0.5f);
    auto line = std::make_shared<DestructionData>(DestructionType::Line, from, to, 1.f);
    Settle(rig);
    ASSERT_TRUE(rig.voxel->AddDestruction(line));
    EXPECT_NEAR(line->end.y, 8, 1e-4);
    ASSERT_EQ(rig.removed.size(), 2u);
    // The segment itself crosses the 8 cells from y = 1 to y = 8, and range 1 adds neighbours. An
    // unconverted end point would also fail the check on line->end above.
    EXPECT_GE(rig.removed[1].size(), 8u);
}

// Missing the grid is not a refusal: the request is accepted and reported with an empty list, but
// it triggers no follow-up work in any of the four modes.
TEST_F(DynamicVoxelObjTest, ShapeOutsideTheGridReportsNothingAndRequestsNothing) {
    for (DestructionMode mode : {DestructionMode::Remove, DestructionMode::SphereBasedFragments,
                                 DestructionMode::VoxelFragment, DestructionMode::SingleFragment}) {
        // Isolation is switched on so that an isolator request could arise at all; otherwise the
        // check on isolatorRequested would prove nothing.
        DynamicObjectRig& rig = Place(Solid({6, 6, 6}), mode, [](DynamicObjectRig& r) {
            r.isoSettings->isolationMode = Krumbel::IsolationMode::Remove;
        });
        // The sphere reaches from x = 26 to 34, while the last cell of the grid is at x = 5.
        ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({30, 3, 3}, 4.f));
        ASSERT_EQ(rig.removed.size(), 1u) << int(mode);
        EXPECT_TRUE(rig.removed[0].empty());
        EXPECT_FALSE(rig.voxel->meshRegenerationRequested);
        EXPECT_FALSE(rig.voxel->isolatorRequested);
        StepFrames(4);
        EXPECT_TRUE(rig.spawned.empty()) << int(mode);
        EXPECT_FALSE(rig.Busy());
    }
}

TEST_F(DynamicVoxelObjTest, RemoveModeTakesTheWholeObjectWhenTheShapeListsAsManyCellsAsAreFilled) {
    // 100 filled cells in the bottom layer of a 10 x 10 grid; boxes around its middle. Empty cells the box lists
    // count as much as filled ones.
    struct Row {
        int depth;
        float z, halfExtent;
        std::size_t listed;
        bool whole;
    };
    // Around 4.5, a half extent of 4 covers cells 1 to 8, so 8 x 8 = 64, and 4.5 covers 0 to 9, so
    // 100, which meets the limit. With three layers, 1.5 gives 4 x 4 x 3 = 48 and 2.5 gives 6 x 6
    // x 3 = 108; only 36 of those 108 are filled, yet the whole object goes.
    for (const Row row : {Row{1, 0, 4.f, 64, false}, Row{1, 0, 4.5f, 100, true}, Row{3, 1, 1.5f, 48, false},
                          Row{3, 1, 2.5f, 108, true}}) {
        DynamicObjectRig& rig = Place(Solid({10, 10, row.depth}, [](int, int, int z) { return z == 0; }));
        ASSERT_EQ(rig.ActiveVoxels(), 100);
        int destroyed = 0;
        rig.voxel->onVoxelDestroy += [&] { ++destroyed; };
        ASSERT_TRUE(rig.voxel->AddDestruction_Cube({4.5f, 4.5f, row.z}, row.halfExtent));
        EXPECT_EQ(rig.voxel->objectDestructionRequested, row.whole) << row.halfExtent;
        EXPECT_FALSE(rig.voxel->destructionActive);
        if (row.whole) {
            // Taking the whole object skips the removal report, so a listener of onVoxelsRemoved
            // hears nothing and has to follow onVoxelDestroy instead.
            EXPECT_TRUE(rig.removed.empty());
            EXPECT_EQ(rig.ActiveVoxels(), 100); // nothing emptied: the object goes as it is
        } else {
            ASSERT_EQ(rig.removed.size(), 1u);
            EXPECT_EQ(rig.removed[0].size(), row.listed);
        }
        // The call only sets the request; the destroy event comes with the next frame.
        Step();
        EXPECT_EQ(destroyed, row.whole ? 1 : 0) << row.halfExtent;
    }
}

// In this mode the number of filled cells is compared with the minimum sphere radius, inclusively:
// 5 filled cells against 5 takes the whole object, 6 does not.
TEST_F(DynamicVoxelObjTest, SphereFragmentModeTakesTheWholeObjectAtTheMinimumRadius) {
    struct Row {
        int filled;
        bool whole;
    };
    for (const Row row : {Row{5, true}, Row{6, false}}) {
        // The counter fills the first cells visited and must start at zero for each grid, so it is
        // declared inside the loop.
        int n = 0;
        DynamicObjectRig& rig = Place(Solid({4, 4, 4}, [&](int, int, int) { return n++ < row.filled; }),
                                      DestructionMode::SphereBasedFragments);
        ASSERT_EQ(rig.dynSettings->defaultSphereSettings.minSphereRadius, 5);
        ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({1, 1, 1}, 2.f)); // lists far more than 6 cells
        EXPECT_EQ(rig.voxel->objectDestructionRequested, row.whole) << row.filled;
        EXPECT_EQ(rig.removed.empty(), row.whole) << row.filled;
    }
    // The record the request brings decides, not the asset's default.
    int n = 0;
    DynamicObjectRig& rig =
        Place(Solid({4, 4, 4}, [&](int, int, int) { return n++ < 6; }), DestructionMode::SphereBasedFragments);
    Krumbel::SphereFragmenterData larger;
    // With the asset's minimum of 5 these 6 cells would survive as an object, as in the row above;
    // the record raises the limit to 6 and they no longer do.
    larger.minSphereRadius = 6;
    ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({1, 1, 1}, 2.f, &larger));
    EXPECT_TRUE(rig.voxel->objectDestructionRequested);
}

TEST_F(DynamicVoxelObjTest, FortyFiveFragmentsArriveAsTwentyOneTwentyAndFour) {
    // 125 cells in the box, 45 of them filled; every removed voxel comes back as a cube.
    const auto filled = [](int x, int y, int z) {
        // Inside the box the first 45 cells in x, y, z order are filled: the whole layer z = 2,
        // which is 25, and four rows of 5 in layer z = 3. Everything outside the box is filled
        // too.
        const bool inside = x >= 2 && x <= 6 && y >= 2 && y <= 6 && z >= 2 && z <= 6;
        return !inside || (x - 2) + 5 * (y - 2) + 25 * (z - 2) < 45;
    };
    // A batch of 0 means no limit: all 45 cubes arrive in a single frame.
    for (int batch : {20, 0}) {
        DynamicObjectRig& rig =
            Place(Solid({9, 9, 9}, filled), DestructionMode::VoxelFragment, [&](DynamicObjectRig& r) {
                r.voxel->objectScale = 0.5f;
                r.dynSettings->defaultVoxelSettings.cover = 1.f;
                r.dynSettings->maxFragmentsPerFrame = batch;
            });
        // The centre is a world point and so is scaled by 0.5, but the half extent of 2 is in
        // cells: 2 to 6 on each axis, 125 cells. The 80 empty ones are listed as removed but
        // produce no cube.
        ASSERT_TRUE(rig.voxel->AddDestruction_Cube(Vector3(4, 4, 4) * 0.5f, 2.f));
        ASSERT_EQ(rig.removed.at(0).size(), 125u);
        ASSERT_TRUE(rig.voxel->fragmenterActive);
        std::vector<std::size_t> perFrame;
        for (int frame = 0; frame < 6; ++frame) {
            const std::size_t before = rig.spawned.size();
            Step();
            perFrame.push_back(rig.spawned.size() - before);
        }
        // Frame 1 collects the fragmenter's result; spawning starts one frame later.
        const std::vector<std::size_t> expected =
            batch == 20 ? std::vector<std::size_t>{0, 21, 20, 4, 0, 0} : std::vector<std::size_t>{0, 45, 0, 0, 0, 0};
        EXPECT_EQ(perFrame, expected) << "batch " << batch;
        EXPECT_FALSE(rig.voxel->fragmentProcessingActive);
        for (Engine::SceneObject* cube : rig.spawned)
            EXPECT_EQ(cube->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    }
}

// The piece is cut from cells 1 to 3 on each axis, 27 in all, and must look unchanged where it
// appears: same voxel size, and placed at the lowest corner of the cells it came from.
TEST_F(DynamicVoxelObjTest, PiecesTakeTheirDataScaleAndParent) {
    DynamicObjectRig& rig = Place(Solid({8, 8, 8}), DestructionMode::SingleFragment,
                                  [](DynamicObjectRig& r) { r.voxel->objectScale = 0.25f; });
    Engine::SceneObject& parent = Engine::SceneObject::Create("Pieces");
    rig.voxel->fragmentParent = Engine::Ref<Engine::Transform>(parent.transform());
    ASSERT_TRUE(rig.voxel->AddDestruction_Cube(Vector3(2, 2, 2) * 0.25f, 1.f));
    StepFrames(3);
    ASSERT_EQ(rig.spawned.size(), 1u);
    auto* piece = rig.spawned[0]->GetComponent<Krumbel::VoxelObjBase>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->objectScale, 0.25f);
    ASSERT_NE(piece->voxelData, nullptr);
    EXPECT_EQ(piece->voxelData->GetActiveVoxelCount(), 27);
    EXPECT_EQ(rig.spawned[0]->transform().parent(), &parent.transform());
    // Cell (1, 1, 1) is the lowest corner of the box around (2, 2, 2); the mesh holder's transform
    // takes it to the world.
    const Vector3 corner = rig.filter->transform().TransformPoint(Vector3(1, 1, 1) * 0.25f);
    EXPECT_LT(Vector3::Distance(rig.spawned[0]->transform().position(), corner), 1e-4f);
}

// A step that fails must still clear the busy state, or the object would refuse every later
// request.
TEST_F(DynamicVoxelObjTest, FailuresInsideTheRoutinesDoNotLeaveTheObjectBusy) {
    DynamicObjectRig& rig = Place(Solid({8, 8, 8}), DestructionMode::SingleFragment);
    // Without a template the pieces cannot be spawned, so the failure comes after the cells were
    // removed and the fragmenter ran.
    rig.dynSettings->fragmentTemplate = nullptr;
    ASSERT_TRUE(rig.voxel->AddDestruction_Cube({2, 2, 2}, 1.f));
    StepFrames(3);
    EXPECT_FALSE(rig.Busy());
    EXPECT_TRUE(rig.spawned.empty());
    EXPECT_TRUE(rig.voxel->AddDestruction_Cube({5, 5, 5}, 1.f));

    // A fragmenter built for another mode cannot take the settings record of this one.
    DynamicObjectRig& other = Place(Solid({8, 8, 8}), DestructionMode::SphereBasedFragments);
    // Changed after the object was set up, so the fragmenter made for spheres is still in place
    // when the voxel settings are handed over.
    other.dynSettings->destructionMode = DestructionMode::VoxelFragment;
    ASSERT_TRUE(other.voxel->AddDestruction_Cube({4, 4, 4}, 1.f));
    // The cells are already gone when the fragmenter turns the settings down: the removal stands,
    // an error is logged and the next request is accepted.
    EXPECT_EQ(other.removed.size(), 1u);
    EXPECT_FALSE(other.Busy());
    EXPECT_GE(log().Count(Engine::LogLevel::Error, "fragmenter"), 1);
    EXPECT_TRUE(other.voxel->AddDestruction_Cube({1, 1, 1}, 1.f));
}

TEST_F(DynamicVoxelObjTest, WithoutDestructionSettingsTheObjectIsInvalidAndRefusesRequests) {
    // Place still returns promptly, because Settle does not wait for the remesh of an invalid
    // object. The error must appear exactly once, not on each frame.
    DynamicObjectRig& rig = Place(Solid({6, 6, 6}), DestructionMode::Remove,
                                  [](DynamicObjectRig& r) { r.voxel->dynamicSettings = nullptr; });
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "No dynamic Voxel object settings assigned!"), 1);
    EXPECT_FALSE(rig.voxel->isValidObject);
    EXPECT_FALSE(rig.voxel->AddDestruction_Sphere({3, 3, 3}, 2.f));
}

// QuickSetup has to supply what the rig otherwise builds by hand: a mesh holder child, its
// renderer, an optional collider and the settings, taken from the manager.
TEST_F(DynamicVoxelObjTest, QuickSetupBuildsAWorkingObjectFromTheManagersDefaults) {
    Krumbel::VoxelManager& manager = *Krumbel::VoxelManager::Instance();
    manager.standardMaterial = std::make_shared<Engine::Material>();
    manager.standardMeshSettings = std::make_shared<Krumbel::MeshSettingsObj>();
    manager.standardMeshSettings->useThreadedCollisionBaking = false;
    manager.standardIsolationSettings = std::make_shared<Krumbel::IsoSettings>();
    manager.standardIsolationSettings->isolationMode = Krumbel::IsolationMode::None;
    manager.standardDynamicSettings = std::make_shared<Krumbel::DynSettings>();
    manager.standardDynamicSettings->destructionMode = DestructionMode::Remove;
    Engine::SceneObject& pieces = Engine::SceneObject::Create("Pieces");
    manager.fragmentParent = Engine::Ref<Engine::Transform>(pieces.transform());

    struct Row {
        Krumbel::ColliderType collider;
        bool meshCollider, convex;
    };
    for (const Row row :
         {Row{Krumbel::ColliderType::None, false, false}, Row{Krumbel::ColliderType::Standard, true, false},
          Row{Krumbel::ColliderType::Convex, true, true}}) {
        // Has to be set before QuickSetup, which picks the collider from the manager's current
        // default.
        manager.standardCollider = row.collider;
        Engine::SceneObject& object = Engine::SceneObject::Create("Quick");
        auto& voxel = object.AddComponent<DynamicVoxelObj>();
        voxel.QuickSetup(&manager);
        ASSERT_TRUE(voxel.targetFilter) << int(row.collider);
        Engine::SceneObject& holder = voxel.targetFilter->sceneObject();
        EXPECT_EQ(holder.name(), "Voxel Mesh");
        EXPECT_EQ(holder.transform().parent(), &object.transform());
        // The cast yields null when there is no collider, which is what the None row expects.
        // Standard and Convex both give a mesh collider and differ only in the convex flag.
        auto* collider = dynamic_cast<Engine::MeshCollider*>(voxel.targetCollider.Get());
        EXPECT_EQ(collider != nullptr, row.meshCollider) << int(row.collider);
        if (collider) {
            EXPECT_EQ(collider->convex, row.convex) << int(row.collider);
        }
        ASSERT_NE(holder.GetComponent<Engine::MeshRenderer>(), nullptr);
        EXPECT_EQ(holder.GetComponent<Engine::MeshRenderer>()->sharedMaterial(), manager.standardMaterial);
        EXPECT_EQ(voxel.meshSettings, manager.standardMeshSettings);
        EXPECT_EQ(voxel.isoSettings, manager.standardIsolationSettings);
        EXPECT_EQ(voxel.dynamicSettings, manager.standardDynamicSettings);
        EXPECT_EQ(voxel.fragmentParent.Get(), &pieces.transform());

        // The object set up so appears and takes requests.
        voxel.AssignVoxelData(Solid({4, 4, 4}), false);
        StepFrames(4);
        EXPECT_TRUE(voxel.isValidObject) << int(row.collider);
        ASSERT_NE(voxel.targetFilter->sharedMesh, nullptr) << int(row.collider);
        EXPECT_GT(voxel.targetFilter->sharedMesh->vertexCount(), 0) << int(row.collider);
        EXPECT_TRUE(voxel.AddDestruction_Sphere(voxel.transform().position(), 1.f)) << int(row.collider);
    }
    // Checked once after the loop, so an error logged by any of the three setups fails the test.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(DynamicVoxelObjTest, EachRequestsFragmenterSettingsReachTheFragmenter) {
    // Only a voxel fragmenter record reaches the voxel fragmenter; anything else leaves the defaults (no cubes).
    const Krumbel::VoxelFragmenterData everyVoxel = [] {
        // With cover 1 each removed voxel becomes a cube, so the unit sphere's 7 cells give 7
        // cubes.
        Krumbel::VoxelFragmenterData d;
        d.cover = 1.f;
        return d;
    }();
    const Krumbel::SphereFragmenterData sphere;
    struct Row {
        const char* what;
        const Krumbel::FragmenterData* settings;
        std::size_t cubes;
    };
    // The settings arrive as a pointer to the base record, so the type has to be checked: the
    // sphere record must be ignored like a missing one, not read as voxel settings.
    for (const Row row : {Row{"none", nullptr, 0}, Row{"voxel record", &everyVoxel, 7},
                          Row{"record of another fragmenter", &sphere, 0}}) {
        // The default cover is 0, so any cube that appears can only come from the record passed
        // with the request.
        DynamicObjectRig& rig = Place(Solid({7, 7, 7}), DestructionMode::VoxelFragment,
                                      [](DynamicObjectRig& r) { r.dynSettings->defaultVoxelSettings.cover = 0.f; });
        ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({3, 3, 3}, 1.f, row.settings)) << row.what;
        StepFrames(3);
        EXPECT_EQ(rig.spawned.size(), row.cubes) << row.what;
    }
}

// Whole-object removal must wait for the fragmenter, the isolator and the isolation processor, but
// not for the destruction or spawning states.
TEST_F(DynamicVoxelObjTest, OnlyRunningJobsHoldBackAWholeObjectRemoval) {
    struct Row {
        const char* flag;
        bool DynamicVoxelObj::*set;
        bool allowed;
    };
    for (const Row row : {Row{"fragmenter", &DynamicVoxelObj::fragmenterActive, false},
                          Row{"isolator", &DynamicVoxelObj::isolatorActive, false},
                          Row{"isolation processor", &DynamicVoxelObj::isolationProcessorActive, false},
                          Row{"destruction", &DynamicVoxelObj::destructionActive, true},
                          Row{"fragment spawning", &DynamicVoxelObj::fragmentProcessingActive, true}}) {
        DynamicObjectRig& rig = Place(Solid({4, 4, 4}));
        // One flag at a time is set through a member pointer, so each row shows the effect of that
        // flag alone. It is cleared again so that the rig is not left looking busy.
        rig.voxel->*row.set = true;
        EXPECT_EQ(rig.voxel->CanDestroyObject(), row.allowed) << row.flag;
        rig.voxel->*row.set = false;
    }

    // A removal asked for while the fragmenter runs waits for the frame that collects its result.
    DynamicObjectRig& rig = Place(Solid({8, 8, 8}), DestructionMode::SingleFragment);
    int destroyed = 0;
    rig.voxel->onVoxelDestroy += [&] { ++destroyed; };
    ASSERT_TRUE(rig.voxel->AddDestruction_Cube({2, 2, 2}, 1.f));
    ASSERT_TRUE(rig.voxel->fragmenterActive);
    // Set by hand while the fragmenter is active. The first frame collects the result and moves on
    // to spawning; as spawning does not hold the removal back, the second frame destroys the
    // object.
    rig.voxel->objectDestructionRequested = true;
    Step();
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(rig.voxel->fragmenterActive);
    EXPECT_TRUE(rig.voxel->fragmentProcessingActive);
    Step();
    EXPECT_EQ(destroyed, 1);
}

// A piece that can split again needs the same parent, or its own fragments would end up elsewhere
// in the scene.
TEST_F(DynamicVoxelObjTest, FragmentParentReachesPiecesThatIsolateInTurn) {
    DynamicObjectRig& rig = Place(Solid({8, 8, 8}), DestructionMode::SingleFragment, [&](DynamicObjectRig& r) {
        // The template is assembled inside a build scope that lasts until configure returns. It
        // has its own mesh holder as a child and shares the rig's mesh and isolation settings.
        Engine::Runtime::BuildScope building(runtime());
        Engine::SceneObject& isolating = runtime().CreateTemplateObject("Isolating Fragment");
        auto& piece = isolating.AddComponent<Krumbel::IsolatedVoxelObj>();
        Engine::SceneObject& pieceMesh = runtime().CreateTemplateObject("Isolating Fragment Mesh");
        pieceMesh.transform().SetParent(&isolating.transform(), false);
        piece.targetFilter = Engine::Ref<Engine::MeshFilter>(pieceMesh.AddComponent<Engine::MeshFilter>());
        piece.meshSettings = r.meshSettings;
        piece.isoSettings = r.isoSettings;
        r.dynSettings->fragmentTemplate = Engine::Ref<Engine::SceneObject>(isolating);
    });
    Engine::SceneObject& parent = Engine::SceneObject::Create("Pieces");
    rig.voxel->fragmentParent = Engine::Ref<Engine::Transform>(parent.transform());
    ASSERT_TRUE(rig.voxel->AddDestruction_Cube({2, 2, 2}, 1.f));
    StepFrames(3);
    ASSERT_EQ(rig.spawned.size(), 1u);
    auto* piece = rig.spawned[0]->GetComponent<Krumbel::IsolatedVoxelObj>();
    ASSERT_NE(piece, nullptr);
    // Two separate things are checked: the piece hands this parent on to its own fragments, and
    // the piece itself hangs under it.
    EXPECT_EQ(piece->fragmentParent.Get(), &parent.transform());
    EXPECT_EQ(rig.spawned[0]->transform().parent(), &parent.transform());
}

// The same fixture with pooled jobs, so a shape job can still be pending after the request
// returns. Base members are built first, so the pool scope opens inside the inline one and closes
// before it.
class DynamicVoxelObjThreadTest : public DynamicVoxelObjTest {
protected:
    Engine::JobExecutorScope _pool{Engine::ExecutorKind::ThreadPool};
};

// Hits of the old grid are plain indices. Its centre cell is 48 + 96 * (48 + 96 * 48) = 447024,
// far beyond the 8000 cells of the new grid, so applying them late would write out of bounds.
TEST_F(DynamicVoxelObjThreadTest, NewDataDuringARunningShapeJobCancelsItAndTheOldHitsNeverLand) {
    // Repeated because thread timing differs from run to run; the outcome must not depend on how
    // far the job got.
    for (int round = 0; round < 5; ++round) {
        DynamicObjectRig& rig = Place(Solid({96, 96, 96}));
        ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({48, 48, 48}, 40.f));
        rig.voxel->AssignVoxelData(Solid({20, 20, 20}), false);
        // The object must be free as soon as the assignment returns, without another frame, and
        // the isolator lock taken for the request must be released as well.
        EXPECT_FALSE(rig.Busy());
        EXPECT_FALSE(rig.voxel->lockIsolatorRun);
        Settle(rig);
        StepFrames(3);
        EXPECT_TRUE(rig.removed.empty());
        EXPECT_EQ(rig.ActiveVoxels(), 8000);
        EXPECT_TRUE(rig.voxel->AddDestruction_Sphere({10, 10, 10}, 2.f));
        Settle(rig);
        ASSERT_EQ(rig.removed.size(), 1u);
        EXPECT_EQ(rig.ActiveVoxels(), 8000 - static_cast<int>(rig.removed[0].size()));
    }
}

// Deactivation drops the pending destruction for good: switching the object on again does not
// resume it, and its hits are not reported.
TEST_F(DynamicVoxelObjThreadTest, DeactivationDuringAShapeJobDoesNotLeaveTheObjectBusy) {
    DynamicObjectRig& rig = Place(Solid({96, 96, 96}));
    ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({48, 48, 48}, 40.f));
    ASSERT_TRUE(rig.voxel->destructionActive);
    rig.object->SetActive(false);
    EXPECT_FALSE(rig.Busy());
    EXPECT_FALSE(rig.voxel->lockIsolatorRun);
    // After reactivation only the second, smaller request may report, hence the single entry in
    // removed at the end.
    rig.object->SetActive(true);
    Settle(rig);
    EXPECT_TRUE(rig.removed.empty());
    EXPECT_TRUE(rig.voxel->AddDestruction_Sphere({10, 10, 10}, 2.f));
    Settle(rig);
    EXPECT_EQ(rig.removed.size(), 1u);
}

TEST_F(DynamicVoxelObjThreadTest, DestroyOrClearDuringAShapeJobOrSpawningReleasesEverything) {
    // Grids, jobs and unspawned pieces are native memory: none of it may outlive the cancelled work.
    const std::int64_t live = Engine::NativeLeakCounter::Live();
    {
        DynamicObjectRig& rig = Place(Solid({96, 96, 96}));
        ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({48, 48, 48}, 40.f));
        ASSERT_TRUE(rig.voxel->destructionActive); // the job still appends to the destructor's list
        // The object goes at once, with no frame in between for the job to be collected. The
        // native count must still return to its value from before the grid was made.
        Engine::DestroyImmediate(*rig.object);
        StepFrames(3);
        EXPECT_TRUE(rig.removed.empty());
        EXPECT_EQ(Engine::NativeLeakCounter::Live(), live);
    }
    {
        DynamicObjectRig& rig = Place(Solid({16, 16, 16}), DestructionMode::VoxelFragment, [](DynamicObjectRig& r) {
            r.dynSettings->defaultVoxelSettings.cover = 1.f;
            r.dynSettings->maxFragmentsPerFrame = 2;
        });
        // Radius 3 lists 123 cells, so at two cubes per frame the spawning runs for about 60
        // frames and is far from done when it is interrupted.
        ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({8, 8, 8}, 3.f));
        StepUntil([&] { return !rig.spawned.empty(); });
        ASSERT_TRUE(rig.voxel->fragmentProcessingActive);
        const std::size_t spawned = rig.spawned.size();
        // Clear drops the pieces not yet spawned along with the grid, while those already in the
        // scene stay. The spawned count must therefore stop where it was.
        rig.voxel->Clear();
        EXPECT_FALSE(rig.Busy());
        EXPECT_FALSE(rig.voxel->lockIsolatorRun);
        StepFrames(3);
        EXPECT_EQ(rig.spawned.size(), spawned);
        EXPECT_EQ(Engine::NativeLeakCounter::Live(), live);
    }
    {
        DynamicObjectRig& rig = Place(Solid({16, 16, 16}), DestructionMode::VoxelFragment, [](DynamicObjectRig& r) {
            r.dynSettings->defaultVoxelSettings.cover = 1.f;
            r.dynSettings->maxFragmentsPerFrame = 2;
        });
        ASSERT_TRUE(rig.voxel->AddDestruction_Sphere({8, 8, 8}, 3.f));
        StepUntil([&] { return !rig.spawned.empty(); });
        ASSERT_TRUE(rig.voxel->fragmentProcessingActive);
        Engine::Destroy(*rig.object); // takes effect at the end of the next frame
        Step();
        // Read after the step, because pieces may still appear during the frame in which the
        // object is going away; from then on the count must not move.
        const std::size_t spawned = rig.spawned.size();
        StepFrames(3);
        EXPECT_EQ(rig.spawned.size(), spawned);
        // Fewer than the 123 cells of the sphere, which shows that the spawning was really cut
        // short and had not simply finished.
        EXPECT_LT(spawned, 123u);
        EXPECT_EQ(Engine::NativeLeakCounter::Live(), live);
    }
}

} // namespace
