/*
 * Checks that the voxel destructor turns a sphere, cube or line into the right list of flat grid
 * indices, and that its list survives reuse, overlapping requests and disposal. Hits sends a
 * request through Prepare and copies the list from GetData. EveryCell builds the reference by
 * asking the shape job's own predicate about each cell of the grid. An index runs along x first,
 * then y, then z, and both lists are ascending, so plain vector equality compares them.
 */
#include "voxel/Scripts/Jobs/Destructors/VoxelDestructor.hpp"
#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"

#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Engine::Vector3;
using Engine::Vector3Int;
using Krumbel::DestructionData;
using Krumbel::DestructionType;
using Krumbel::VoxelDestructor;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Prepare starts the work and GetData is where the result is collected. The returned vector is a
// copy, so it stays valid after the next Prepare or after the destructor is gone.
std::vector<int> Hits(VoxelDestructor& destructor, const DestructionData& data) {
    destructor.Prepare(data);
    return destructor.GetData().ToVector();
}

// Uses a new destructor for each call, so nothing from an earlier request can be in the list.
std::vector<int> Hits(Vector3Int grid, const DestructionData& data) {
    VoxelDestructor destructor(grid);
    return Hits(destructor, data);
}

// Turns flat indices back into cells. In a 5 x 6 x 7 grid index 107 gives x = 107 % 5 = 2, y =
// (107 % 30) / 5 = 3 and z = 107 / 30 = 3. The set hides duplicates, so callers compare the number
// of hits separately.
std::set<std::tuple<int, int, int>> Cells(Vector3Int grid, const std::vector<int>& indices) {
    std::set<std::tuple<int, int, int>> cells;
    for (int i : indices)
        cells.emplace(i % grid.x, (i % (grid.x * grid.y)) / grid.x, i / (grid.x * grid.y));
    return cells;
}

// Every index tested with the job's own predicate: what the clipped walk must reproduce exactly.
template <class Job>
std::vector<int> EveryCell(Vector3Int grid, const Job& job) {
    std::vector<int> hits;
    for (int i = 0; i < grid.x * grid.y * grid.z; ++i) {
        // A cell is tested at its whole-number coordinates, with no half-cell offset.
        const Vector3 p(static_cast<float>(i % grid.x), static_cast<float>((i % (grid.x * grid.y)) / grid.x),
                        static_cast<float>(i / (grid.x * grid.y)));
        if (job(p)) hits.push_back(i);
    }
    return hits;
}

// Fills the job fields by hand, as the predicates expect them: sphere and line compare against a
// squared range, the cube uses the range itself as half its edge. A type outside the three cases
// yields an empty list.
std::vector<int> EveryCell(Vector3Int grid, const DestructionData& data) {
    switch (data.destructionType) {
    case DestructionType::Sphere: {
        Krumbel::SphereDestructorJob job;
        job.targetPoint = data.start;
        job.getRadiusSqr = data.range * data.range;
        return EveryCell(grid, [&](const Vector3& p) { return job.Contains(p); });
    }
    case DestructionType::Cube: {
        Krumbel::CubeDestructorJob job;
        job.targetPoint = data.start;
        job.cubeHalfExtend = data.range;
        return EveryCell(grid, [&](const Vector3& p) { return job.Contains(p); });
    }
    case DestructionType::Line: {
        Krumbel::LineDestructorJob job;
        job.startPoint = data.start;
        job.endPoint = data.end;
        job.radiusSqr = data.range * data.range;
        return EveryCell(grid, [&](const Vector3& p) { return job.IsPointWithinRadius(p); });
    }
    }
    return {};
}

TEST(DestructionDataTest, ValidForARangeOfAtLeastOneCellInfinityIncludedAroundFinitePoints) {
    struct Row {
        float range;
        Vector3 start, end;
        bool valid;
    };
    // The lower limit is inclusive: 0.99 fails and 1 passes. An infinite range is accepted, but a
    // coordinate that is not finite is refused in either point, even in the end point of a sphere.
    // Finite points may lie far outside a grid.
    const Row rows[] = {
        {0.99f, {}, {}, false},         {1.f, {}, {}, true},
        {nan, {}, {}, false},           {inf, {}, {}, true},
        {-inf, {}, {}, false},          {-2.f, {}, {}, false},
        {1.f, {nan, 0, 0}, {}, false},  {1.f, {0, inf, 0}, {}, false},
        {1.f, {}, {0, 0, -inf}, false}, {25.f, {-3, 4, 1e6f}, {7, 7, 7}, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DestructionData(DestructionType::Sphere, row.start, row.end, row.range).IsValidData(), row.valid)
            << "range " << row.range << " start " << row.start.x << "," << row.start.y << "," << row.start.z;
}

TEST(VoxelDestructorTest, UnitShapesListTheCellAndItsNeighboursThatExist) {
    const Vector3Int grid(5, 6, 7);
    struct Row {
        DestructionType type;
        Vector3 at;
        std::size_t cells;
    };
    // A unit sphere holds the cell and its six face neighbours. A corner cell keeps three of them,
    // giving 4, and a cell on one face keeps five, giving 6. The cube holds 3 * 3 * 3 = 27 cells,
    // 2 * 2 * 2 = 8 at a corner and 3 * 2 * 3 = 18 on a face.
    const Row rows[] = {
        {DestructionType::Sphere, {2, 3, 3}, 7}, {DestructionType::Sphere, {0, 0, 0}, 4},
        {DestructionType::Sphere, {4, 5, 6}, 4}, {DestructionType::Sphere, {0, 3, 3}, 6},
        {DestructionType::Cube, {2, 3, 3}, 27},  {DestructionType::Cube, {0, 0, 0}, 8},
        {DestructionType::Cube, {4, 5, 6}, 8},   {DestructionType::Cube, {2, 0, 3}, 18},
    };
    for (const Row& row : rows) {
        const auto hits = Hits(grid, DestructionData(row.type, row.at, {}, 1.f));
        const std::string what = std::string(row.type == DestructionType::Cube ? "cube" : "sphere") + " at " +
                                 std::to_string(row.at.x) + "," + std::to_string(row.at.y) + "," +
                                 std::to_string(row.at.z);
        ASSERT_EQ(hits.size(), row.cells) << what;
        EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end())) << what;
        for (const auto& [x, y, z] : Cells(grid, hits)) {
            // For the sphere the three steps may add up to at most one, which excludes diagonal
            // cells; for the cube each step may be one. Cells at a distance of exactly the range
            // count as hits.
            const int dx = std::abs(x - int(row.at.x)), dy = std::abs(y - int(row.at.y)),
                      dz = std::abs(z - int(row.at.z));
            if (row.type == DestructionType::Sphere)
                EXPECT_LE(dx + dy + dz, 1) << what;
            else
                EXPECT_LE(std::max({dx, dy, dz}), 1) << what;
        }
    }
}

TEST(VoxelDestructorTest, CapsuleCoversTheSegmentAndItsRoundEnds) {
    const Vector3Int grid(12, 12, 12);
    const auto hits = Hits(grid, DestructionData(DestructionType::Line, {2, 5, 5}, {8, 5, 5}, 1.f));
    // At each x from 2 to 8 radius 1 covers the axis cell and four neighbours, 7 * 5 = 35 cells.
    std::set<std::tuple<int, int, int>> expected;
    for (int x = 2; x <= 8; ++x)
        for (auto [y, z] : {std::pair{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}})
            expected.emplace(x, y, z);
    // The round ends add one cell each, on the axis. Its neighbours, such as (1, 4, 5), lie about
    // 1.41 from the end point and stay out. The total is 37.
    expected.emplace(1, 5, 5);
    expected.emplace(9, 5, 5);
    EXPECT_EQ(hits.size(), expected.size());
    EXPECT_EQ(Cells(grid, hits), expected);
}

TEST(VoxelDestructorTest, LineOfNoLengthListsWhatTheSphereLists) {
    const Vector3Int grid(16, 9, 13);
    // The centres lie on a cell, between cells, outside the grid and on its last cell. With start
    // and end equal the segment has no direction, so the line has to fall back to the distance
    // from a point.
    for (const auto& [at, radius] : {std::pair{Vector3(3, 4, 5), 1.f},
                                     {Vector3(7.3f, 2.6f, 11.9f), 3.7f},
                                     {Vector3(-1.5f, 0, 0), 2.f},
                                     {Vector3(15, 8, 12), 6.25f}}) {
        const auto sphere = Hits(grid, DestructionData(DestructionType::Sphere, at, {}, radius));
        // Without this, two empty lists would compare equal and prove nothing.
        EXPECT_FALSE(sphere.empty());
        EXPECT_EQ(Hits(grid, DestructionData(DestructionType::Line, at, at, radius)), sphere) << "radius " << radius;
    }
}

TEST(VoxelDestructorTest, ClippedWalkListsExactlyWhatEveryCellWouldList) {
    const Vector3Int grid(23, 17, 19);
    std::mt19937 random(7);
    // Coordinates run past both ends of each axis, so shapes get clipped on either side or miss
    // the grid. The fixed seed repeats the same shapes on each run with the same standard library.
    std::uniform_real_distribution<float> coordinate(-8.f, 30.f), radius(1.f, 14.f);
    const DestructionType types[] = {DestructionType::Sphere, DestructionType::Cube, DestructionType::Line};
    // One destructor serves all rounds, so hits left over from an earlier round would break the
    // comparison.
    VoxelDestructor destructor(grid);
    for (int round = 0; round < 300; ++round) {
        const DestructionType type = types[round % 3];
        const Vector3 start(coordinate(random), coordinate(random), coordinate(random));
        const Vector3 end(coordinate(random), coordinate(random), coordinate(random));
        // Every tenth shape sits on whole and half cells, where the tests meet their boundaries exactly.
        const float r = round % 10 == 0 ? std::round(radius(random) * 2) / 2 : radius(random);
        // A drawn radius of 3.3 becomes 3.5 in these rounds, and the start moves to a whole cell;
        // a line's end stays as drawn. Rounds 0, 10 and 20 have different types, so each shape
        // gets its share.
        const Vector3 at =
            round % 10 == 0 ? Vector3(std::round(start.x), std::round(start.y), std::round(start.z)) : start;
        const DestructionData data(type, at, type == DestructionType::Line ? end : Vector3(), r);
        ASSERT_EQ(Hits(destructor, data), EveryCell(grid, data)) << "round " << round;
    }
}

TEST(VoxelDestructorTest, ShapesWithoutFiniteBoundsMatchEveryCell) {
    const Vector3Int grid(6, 5, 4);
    // Three of these rows would fail IsValidData, yet Prepare still has to agree with the
    // predicate on them. In the last row the range is finite, but its square overflows a float to
    // infinity.
    const DestructionData rows[] = {
        {DestructionType::Sphere, {2, 2, 2}, {}, inf},        {DestructionType::Sphere, {nan, 2, 2}, {}, 3.f},
        {DestructionType::Cube, {2, 2, 2}, {}, inf},          {DestructionType::Cube, {2, 2, 2}, {}, nan},
        {DestructionType::Line, {0, 0, 0}, {inf, 0, 0}, 2.f}, {DestructionType::Sphere, {1e30f, 0, 0}, {}, 1e30f},
    };
    for (const DestructionData& data : rows)
        EXPECT_EQ(Hits(grid, data), EveryCell(grid, data))
            << "type " << int(data.destructionType) << " range " << data.range;
    // The infinite sphere and cube must fill the grid, 6 * 5 * 4 = 120 cells, which rules out
    // agreement on two empty lists.
    EXPECT_EQ(Hits(grid, rows[0]).size(), 120u);
    EXPECT_EQ(Hits(grid, rows[2]).size(), 120u);
}

TEST(VoxelDestructorTest, ShapeOutsideTheGridListsNothing) {
    const Vector3Int grid(8, 8, 8);
    // The sphere reaches down to x = 15 while the last cell is 7, the cube ends at -1.5, and the
    // line's radius ends at x = -6.
    for (const DestructionData& data : {DestructionData(DestructionType::Sphere, {20, 4, 4}, {}, 5.f),
                                        DestructionData(DestructionType::Cube, {-3, -3, -3}, {}, 1.5f),
                                        DestructionData(DestructionType::Line, {-9, 0, 0}, {-9, 7, 7}, 3.f)})
        EXPECT_TRUE(Hits(grid, data).empty()) << "type " << int(data.destructionType);
}

TEST(VoxelDestructorTest, EachRequestReplacesThePreviousHitsEvenWhileTheJobRuns) {
    // A thread pool lets the job overlap with the calls below. The scope is declared before the
    // destructor and so is destroyed after it.
    const Engine::JobExecutorScope pool(Engine::ExecutorKind::ThreadPool);
    const Vector3Int grid(64, 64, 64);
    VoxelDestructor destructor(grid);
    const DestructionData big(DestructionType::Sphere, {32, 32, 32}, {}, 30.f);
    const DestructionData small(DestructionType::Cube, {10, 10, 10}, {}, 1.f);
    for (int round = 0; round < 20; ++round) {
        destructor.Prepare(big);
        destructor.Prepare(small); // no wait in between: the first job may still be appending
        // Exactly 3 * 3 * 3 = 27 cells means that nothing of the large sphere got into the list.
        // GetData comes before the isFinished check because collecting the result is what
        // completes the job.
        ASSERT_EQ(destructor.GetData().Length(), 27) << "round " << round;
        EXPECT_TRUE(destructor.isFinished());
    }
    EXPECT_EQ(Hits(destructor, big), EveryCell(grid, big));
}

TEST(VoxelDestructorTest, UnknownShapeSchedulesNothingAndListsNothing) {
    VoxelDestructor destructor(Vector3Int(4, 4, 4));
    // Fills the list first, so the empty result below must come from clearing it and not from a
    // list that was never used.
    ASSERT_FALSE(Hits(destructor, DestructionData(DestructionType::Cube, {1, 1, 1}, {}, 1.f)).empty());
    EXPECT_TRUE(Hits(destructor, DestructionData(static_cast<DestructionType>(9), {1, 1, 1}, {}, 1.f)).empty());
    EXPECT_TRUE(destructor.isFinished());
}

TEST(VoxelDestructorTest, DisposeReleasesTheListOnceAndLeavesAnInertWrapper) {
    const Engine::JobExecutorScope pool(Engine::ExecutorKind::ThreadPool);
    // The count is compared with this starting value rather than zero, as other native containers
    // may be alive.
    const std::int64_t live = Engine::NativeLeakCounter::Live();
    {
        VoxelDestructor destructor(Vector3Int(48, 48, 48));
        destructor.Prepare(DestructionData(DestructionType::Sphere, {24, 24, 24}, {}, 20.f));
        destructor.Dispose(); // completes the running job before the list goes
        EXPECT_EQ(Engine::NativeLeakCounter::Live(), live);
        EXPECT_TRUE(destructor.dataDisposed());
        EXPECT_NO_THROW(destructor.Dispose());
        // A request after Dispose must not create the list again: GetData returns a container that
        // was never created, with length 0.
        destructor.Prepare(DestructionData(DestructionType::Cube, {1, 1, 1}, {}, 1.f));
        EXPECT_FALSE(destructor.GetData().IsCreated());
        EXPECT_EQ(destructor.GetData().Length(), 0);
    }
    {
        VoxelDestructor dropped(Vector3Int(48, 48, 48)); // destroyed mid-job without an explicit Dispose
        dropped.Prepare(DestructionData(DestructionType::Line, {0, 0, 0}, {47, 47, 47}, 9.f));
    }
    EXPECT_EQ(Engine::NativeLeakCounter::Live(), live);
}

TEST(VoxelDestructorTest, GridSizesThatCannotExistAreRefused) {
    EXPECT_THROW(VoxelDestructor(Vector3Int(-1, 4, 4)), std::invalid_argument);
    // 2048 cubed is 8589934592, beyond the 2147483647 that a 32-bit int index can reach. A
    // negative size raises a different exception.
    EXPECT_THROW(VoxelDestructor(Vector3Int(2048, 2048, 2048)), std::length_error);
    // A grid of size zero is allowed and lists nothing, even for a sphere around the origin.
    VoxelDestructor empty(Vector3Int(0, 0, 0));
    EXPECT_TRUE(Hits(empty, DestructionData(DestructionType::Sphere, {0, 0, 0}, {}, 5.f)).empty());
}

} // namespace
