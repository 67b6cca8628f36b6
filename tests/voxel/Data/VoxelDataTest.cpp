/*
 * Exercises the voxel grid container and its cached form: construction from vectors, native arrays
 * and slices, rejection of bad input, index order, counting of filled cells, copying and release.
 * Most tests take a grid from a seeded generator, which lets them state the exact number of filled
 * cells and rebuild the same grid for comparison. Ownership is checked in two ways: sources are
 * changed after a copy was taken, and the count of live native arrays is compared with a reading
 * from before the step under test.
 */
#include "voxel/Scripts/Data/VoxelData.hpp"

#include "engine/jobs/NativeLeakCounter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using Engine::NativeLeakCounter;
using Engine::Vector3Int;
using Engine::Vector4;
using Krumbel::CachedVoxelData;
using Krumbel::Voxel;
using Krumbel::VoxelData;

// Valid colour indices are 0 and 1, the two values that the generator below hands out in turn.
const std::vector<Vector4> twoColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};

// A grid with exactly `active` filled cells at shuffled positions, filled with varied non-zero flags.
std::vector<Voxel> GridWithActive(int cells, int active, unsigned seed) {
    // Shuffling a list of all cell indices and taking its first `active` entries gives distinct
    // positions, so the number of filled cells is exact. Drawing random positions could hit one
    // cell twice and fill too few.
    std::vector<int> order(static_cast<std::size_t>(cells));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(seed);
    std::shuffle(order.begin(), order.end(), random);
    std::vector<Voxel> grid(static_cast<std::size_t>(cells));
    // The flag is 1 + random() % 255, so it lies in 1..255 and is never 0, which would mean empty.
    // Code that counted just flags equal to 1 would therefore come out too low. `active` must not
    // exceed `cells`, or the loop reads past the end of `order`.
    for (int i = 0; i < active; ++i)
        grid[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] =
            Voxel(static_cast<std::uint8_t>(i % 2), static_cast<std::uint8_t>(1 + random() % 255));
    return grid;
}

TEST(VoxelDataTest, ConstructorsCopyTheirInputs) {
    std::vector<Voxel> cells = GridWithActive(2 * 3 * 4, 10, 1);
    std::vector<Vector4> colors = twoColors;
    VoxelData fromVectors(cells, colors, {2, 3, 4});
    Engine::NativeArray<Vector4> nativePalette(std::span<const Vector4>(colors), Engine::Allocator::Persistent);
    VoxelData fromNativePalette(cells, nativePalette, {2, 3, 4});
    Engine::NativeArray<Voxel> source(std::span<const Voxel>(GridWithActive(100, 40, 2)),
                                      Engine::Allocator::Persistent);
    // The slice starts at cell 10 and holds 24 = 4 * 3 * 2 cells, so it covers source cells 10 to
    // 33. The checks at the end compare its first and last cell with these two.
    VoxelData fromSlice(source.Slice(10, 24), nativePalette, {4, 3, 2});

    // Each source is overwritten after the grids were built. A grid that still pointed into one of
    // them would show the new values in the comparisons below; source[10] is the first cell of the
    // slice.
    const std::vector<Voxel> expected = cells;
    cells.assign(cells.size(), Voxel(1, 1));
    colors[0] = Vector4(0, 1, 0, 1);
    nativePalette[1] = Vector4(0, 1, 0, 1);
    source[10] = Voxel(1, 1);

    for (const VoxelData* data : {&fromVectors, &fromNativePalette}) {
        ASSERT_EQ(data->voxels.Length(), 24);
        for (int i = 0; i < 24; ++i)
            EXPECT_TRUE(data->voxels[i].Equals(expected[static_cast<std::size_t>(i)])) << i;
        EXPECT_EQ(data->palette.ToVector(), twoColors);
    }
    // The same seed yields the same grid again, which stands in for the source array now that its
    // cell 10 has changed.
    const std::vector<Voxel> sliceCells = GridWithActive(100, 40, 2);
    ASSERT_EQ(fromSlice.voxels.Length(), 24);
    EXPECT_TRUE(fromSlice.voxels[0].Equals(sliceCells[10]));
    EXPECT_TRUE(fromSlice.voxels[23].Equals(sliceCells[33]));
    EXPECT_EQ(fromSlice.palette.ToVector(), twoColors);
    EXPECT_EQ(fromSlice.length, Vector3Int(4, 3, 2));
    EXPECT_EQ(fromSlice.Volume(), 24);
}

TEST(VoxelDataTest, ConstructorsRejectInconsistentInputWithoutLeaking) {
    struct Case {
        const char* what;
        std::vector<Voxel> cells;
        std::vector<Vector4> palette;
        Vector3Int length;
    };
    // Taken before any case runs. Each rejected construction has to bring the counter back to this
    // value, including when it fails after an array was allocated.
    const std::int64_t live = NativeLeakCounter::Live();
    // A length of 2 * 3 * 1 needs 6 cells, so 5 and 7 miss it by one on either side. For {-2, -2,
    // 1} the product is 4 and matches the cell count, so comparing the volume alone would let it
    // through. Colour 2 is the first index past a palette of two.
    for (const Case& c : {
             Case{"too few cells", std::vector<Voxel>(5), twoColors, {2, 3, 1}},
             Case{"too many cells", std::vector<Voxel>(7), twoColors, {2, 3, 1}},
             Case{"negative length", std::vector<Voxel>(4), twoColors, {-2, -2, 1}},
             Case{"colour past the palette", {Voxel(0, 1), Voxel(2, 1)}, twoColors, {2, 1, 1}},
             Case{"filled cell with no palette", {Voxel(0, 1)}, {}, {1, 1, 1}},
         }) {
        EXPECT_THROW(VoxelData(c.cells, c.palette, c.length), std::invalid_argument) << c.what;
        // The same input goes in through the cached form, whose constructor must apply the same
        // checks.
        EXPECT_THROW(VoxelData(CachedVoxelData(c.cells, c.palette, c.length)), std::invalid_argument) << c.what;
        EXPECT_EQ(NativeLeakCounter::Live(), live) << c.what;
    }
    // An emptied cell keeps colour 0 whatever the palette, so it is no fault.
    EXPECT_NO_THROW(VoxelData(std::vector<Voxel>(2), std::vector<Vector4>{}, {2, 1, 1}));
}

// The running counter states the rule x + length.x * (y + length.y * z). For (1, 2, 3) in a 3 * 4
// * 5 grid that is 1 + 3 * (2 + 4 * 3) = 43. The loops must keep z outermost and x innermost for
// the counter to match.
TEST(VoxelDataTest, IndexRuleRunsXFastestAndZSlowest) {
    const Vector3Int length(3, 4, 5);
    int expected = 0;
    for (int z = 0; z < length.z; ++z)
        for (int y = 0; y < length.y; ++y)
            for (int x = 0; x < length.x; ++x)
                EXPECT_EQ(VoxelData::To1D(x, y, z, length), expected++);
}

TEST(VoxelDataTest, EmptyGridHasNoActiveCells) {
    VoxelData none(std::vector<Voxel>{}, std::vector<Vector4>{}, {0, 0, 0});
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.GetActiveVoxelCount(), 0);
    // The comparison is strict, so zero filled cells are not more than 0.
    EXPECT_FALSE(none.ActiveCountLarger(0));

    VoxelData cleared(std::vector<Voxel>(300), twoColors, {10, 10, 3});
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_EQ(cleared.GetActiveVoxelCount(), 0);
}

TEST(VoxelDataTest, ActiveCountLargerIsStrict) {
    for (int active : {1, 5, 199, 250}) {
        // With 5 filled cells of 300, the answer is false for 5 and true for 4. The seed follows
        // the count, so each round has its own layout.
        VoxelData data(GridWithActive(300, active, static_cast<unsigned>(active)), twoColors, {10, 10, 3});
        EXPECT_FALSE(data.ActiveCountLarger(active)) << active;
        EXPECT_TRUE(data.ActiveCountLarger(active - 1)) << active;
        EXPECT_FALSE(data.IsEmpty());
    }
}

TEST(VoxelDataTest, LoopAndJobCountAgreeAroundTheThreshold) {
    // 199 cells are counted by the loop, 200 by the job; both must see every non-zero flag as filled.
    for (const auto& [cells, length] : {std::pair{199, Vector3Int(199, 1, 1)}, std::pair{200, Vector3Int(10, 4, 5)},
                                        std::pair{4096, Vector3Int(16, 16, 16)}}) {
        // The counts include both ends, none and all filled, and both neighbours of the ends,
        // where a skipped or doubled cell shows up. For 200 cells they are 0, 1, 66, 199 and 200.
        for (int active : {0, 1, cells / 3, cells - 1, cells}) {
            VoxelData data(GridWithActive(cells, active, static_cast<unsigned>(cells + active)), twoColors, length);
            EXPECT_EQ(data.GetActiveVoxelCount(), active) << cells << " cells";
        }
    }
}

TEST(VoxelDataTest, CacheRoundTripKeepsEveryCellAndColour) {
    const std::vector<Voxel> cells = GridWithActive(60, 25, 7);
    VoxelData data(cells, twoColors, {5, 4, 3});
    const CachedVoxelData cached = data.ToCachedVoxelData();
    // Written after the cache was taken: the cached cells must still equal the original ones, so
    // the cache has to be a copy and not a view.
    data.voxels[0] = Voxel(1, 1);
    EXPECT_EQ(cached.length, Vector3Int(5, 4, 3));
    EXPECT_EQ(cached.palette, twoColors);
    ASSERT_EQ(cached.voxels.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_TRUE(cached.voxels[i].Equals(cells[i])) << i;

    VoxelData restored(cached);
    EXPECT_EQ(restored.length, cached.length);
    EXPECT_EQ(restored.GetActiveVoxelCount(), 25);
}

TEST(VoxelDataTest, CachedCopyClearsMesherMarksAndOwnsItsVectors) {
    std::vector<Voxel> cells = {Voxel(0, 1), Voxel(1, 2), Voxel(0, 0)};
    // Every cell gets a mark, the empty one too, so the copy is seen to clear it whatever the
    // flag.
    for (Voxel& cell : cells)
        cell.normal = 2;
    const CachedVoxelData cached(cells, twoColors, {3, 1, 1});
    CachedVoxelData copy = cached.GetCopy();
    ASSERT_EQ(copy.voxels.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.voxels[i].normal, 0) << i;
        EXPECT_EQ(copy.voxels[i].color, cells[i].color) << i;
        EXPECT_EQ(copy.voxels[i].active, cells[i].active) << i;
    }
    EXPECT_EQ(copy.palette, twoColors);
    EXPECT_EQ(copy.length, cached.length);
    // Changing the copy must leave the cached original as it was, which proves that the two share
    // neither cells nor palette.
    copy.voxels[0] = Voxel::emptyVoxel;
    copy.palette[0] = Vector4(0, 0, 0, 0);
    EXPECT_EQ(cached.voxels[0].active, 1);
    EXPECT_EQ(cached.palette, twoColors);
}

TEST(VoxelDataTest, DisposeReleasesBothArraysOnce) {
    const std::int64_t live = NativeLeakCounter::Live();
    VoxelData data(GridWithActive(8, 3, 3), twoColors, {2, 2, 2});
    // One live array for the cells and one for the palette.
    EXPECT_EQ(NativeLeakCounter::Live(), live + 2);
    data.Dispose();
    EXPECT_EQ(NativeLeakCounter::Live(), live);
    EXPECT_FALSE(data.voxels.IsCreated());
    EXPECT_FALSE(data.palette.IsCreated());
    // A second call must find nothing left to release. The counter would drop below its starting
    // value if an array were counted out twice.
    data.Dispose();
    EXPECT_EQ(NativeLeakCounter::Live(), live);
}

} // namespace
