/*
 * Tests the three fragmenters that turn destroyed voxels into one block, many sphere pieces or
 * single cubes, along with the random generator they draw from. Hits go in as 1D cell indices. The
 * sphere and single variants give back cells plus corner pairs, which CreateFragments cuts into
 * pieces, while the cube variant gives positions. Slow reference versions over a plain list define
 * the expected output, and fixed seeds make it repeatable. Because each draw picks an entry by its
 * place in the list, the order of entries and of draws is part of the result.
 */
#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/FragmentBlocks.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SingleFragmenter.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenter.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenterData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenter.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenterData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/XorShift32.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Random.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/JobSystem.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;
using Krumbel::FragmentBlocks;
using Krumbel::Voxel;
using Krumbel::VoxelData;
using Krumbel::XorShift32;

// Three colours, matching the colour indices 0 to 2 that the grid helpers assign.
const std::vector<Vector4> palette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

// x runs fastest, then y, then z: in a 4x3x2 grid, (2, 1, 0) is 2 + 1 * 4 = 6.
int Index(Vector3Int p, Vector3Int length) {
    return VoxelData::To1D(p.x, p.y, p.z, length);
}

// A grid whose listed cells are filled, each with colour (its position in the list) mod the palette size.
VoxelData GridWith(Vector3Int length, const std::vector<Vector3Int>& filled) {
    std::vector<Voxel> cells(static_cast<std::size_t>(length.x * length.y * length.z));
    for (std::size_t k = 0; k < filled.size(); ++k)
        cells[static_cast<std::size_t>(Index(filled[k], length))] = Voxel(static_cast<std::uint8_t>(k % 3), 1);
    return VoxelData(cells, palette, length);
}

// Fills each cell with the given chance in percent. A colour is drawn for filled cells only, so
// the percentage also changes how many numbers are taken from the generator.
VoxelData RandomGrid(Vector3Int length, std::mt19937& random, int percentFilled) {
    std::vector<Voxel> cells(static_cast<std::size_t>(length.x * length.y * length.z));
    for (Voxel& cell : cells)
        if (static_cast<int>(random() % 100) < percentFilled) cell = Voxel(static_cast<std::uint8_t>(random() % 3), 1);
    return VoxelData(cells, palette, length);
}

// Every cell of the grid in a shuffled order, empty ones and repeats included, as a destruction may list them.
std::vector<int> RandomHits(const VoxelData& data, std::mt19937& random, int count) {
    // Draws with replacement, so a cell may come up several times or not at all. The grid needs at
    // least one cell, because its volume is the divisor.
    std::vector<int> hits(static_cast<std::size_t>(count));
    for (int& hit : hits)
        hit = static_cast<int>(random() % static_cast<unsigned>(data.Volume()));
    return hits;
}

// Always the same global random value, so the wrappers' seeds are known.
class FixedValue final : public Engine::RandomSource {
public:
    explicit FixedValue(float value) : _value(value) {}
    float NextFloat01() override { return _value; }
    std::uint32_t NextUInt() override { return 0; }

private:
    float _value;
};

class FragmenterTest : public ::testing::Test {
protected:
    // Hands a fixed source to the global generator, which makes the seed that StartFragmenting
    // takes predictable. TearDown resets it so that the value does not leak into the next test.
    void UseGlobalValue(float value) { Engine::Random::SetSource(std::make_unique<FixedValue>(value)); }
    void TearDown() override { Engine::Random::Reset(); }

    Engine::JobExecutorScope _inline {Engine::ExecutorKind::Inline};
};

// The literal list semantics: linear lookups from the front and removals that shift the rest down.
struct ReferenceList {
    std::vector<int> entries;

    // Drops hits on empty cells but keeps repeats of filled ones. It walks from the back because
    // an erase shifts the entries behind it, and those have been visited already.
    ReferenceList(const std::vector<int>& hits, const VoxelData& data) : entries(hits) {
        for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i)
            if (data.voxels[entries[static_cast<std::size_t>(i)]].active == 0) entries.erase(entries.begin() + i);
    }
    // Takes out the first match only. A cell that was hit twice stays in the list once more and
    // can be drawn or collected again.
    bool Remove(int cell) {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (*it == cell) {
                entries.erase(it);
                return true;
            }
        return false;
    }
};

// The cells of all blocks lie one after another. Corners come in pairs: entry 2k is the start of
// block k and entry 2k + 1 its exclusive end.
struct Blocks {
    std::vector<Voxel> cells;
    std::vector<Vector3Int> corners;
};

// Expected output of the single fragmenter: one block around the filled hits. Cells inside the box
// that were not hit stay empty, even if the grid has a voxel there.
Blocks ReferenceSingle(const VoxelData& data, const std::vector<int>& hits) {
    ReferenceList list(hits, data);
    Blocks out;
    if (list.entries.empty()) return out;
    const Vector3Int l = data.length;
    // Seeding the bounds from the first entry needs a list that is not empty, which the return
    // above ensures.
    Vector3Int min = FragmentBlocks::To3D(list.entries[0], l.x, l.y), max = min;
    for (int cell : list.entries) {
        const Vector3Int p = FragmentBlocks::To3D(cell, l.x, l.y);
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // The end corner is exclusive: a box from (0, 0, 0) to the last cell (2, 1, 0) is stored with
    // the end (3, 2, 1) and holds 3 * 2 * 1 = 6 cells.
    out.corners = {min, max + Vector3Int(1, 1, 1)};
    // With z outermost and x innermost, the cells come out in the same order as 1D indices within
    // the box.
    for (int z = min.z; z <= max.z; ++z)
        for (int y = min.y; y <= max.y; ++y)
            for (int x = min.x; x <= max.x; ++x) {
                const int cell = Index({x, y, z}, l);
                out.cells.push_back(list.Remove(cell) ? data.voxels[cell] : Voxel::emptyVoxel);
            }
    return out;
}

// Expected output of the sphere fragmenter. Each piece grows from a drawn voxel towards +x, +y and
// +z and removes what it takes from the list, so later pieces see only the rest. The mean radius
// must be above zero, which the caller meets with a maximum of at least min + 1.
Blocks ReferenceSphere(const VoxelData& data, const std::vector<int>& hits, std::uint32_t seed, int min, int max,
                       float cover) {
    ReferenceList list(hits, data);
    Blocks out;
    if (list.entries.empty()) return out;
    const Vector3Int l = data.length;
    // The count is cut off, not rounded. With radii 5 and 10, cover 0.5 and 300 entries, the mean
    // is 7.5 and the count 0.5 * 300 / 7.5 = 20.
    const int count = static_cast<int>(cover * (static_cast<float>(list.entries.size()) / ((min + max) * 0.5f)));
    XorShift32 random(seed);
    for (int piece = 0; piece < count && !list.entries.empty(); ++piece) {
        // The entry is drawn before the radius. Swapping the two draws would change this piece and
        // those after it for the same seed.
        const auto drawn = random.NextBelow(static_cast<std::uint32_t>(list.entries.size()));
        const Vector3Int p = FragmentBlocks::To3D(list.entries[drawn], l.x, l.y);
        const int r = random.NextRange(min, max);
        // The drawn entry is not erased here. The first cell visited has offset (0, 0, 0) and
        // removes it, so the first slice always takes at least one voxel.
        out.corners.push_back(p);
        int slices = 0;
        for (int g = 0; g <= r; ++g) {
            bool took = false;
            for (int i = 0; i <= r; ++i)
                for (int j = 0; j <= r; ++j) {
                    // The squared offset is compared with r itself: for r = 4, an offset of 2
                    // along one axis is inside (4) and an offset of 3 is outside (9). Offsets are
                    // never negative, so the upper grid bounds are enough. They have to be tested
                    // before Index is called, as an x beyond the row would otherwise name a cell
                    // of the next row.
                    const Vector3Int c{p.x + j, p.y + i, p.z + g};
                    if (j * j + i * i + g * g > r || c.x >= l.x || c.y >= l.y || c.z >= l.z) {
                        out.cells.push_back(Voxel::emptyVoxel);
                    } else if (list.Remove(Index(c, l))) {
                        out.cells.push_back(data.voxels[Index(c, l)]);
                        took = true;
                    } else {
                        out.cells.push_back(Voxel::emptyVoxel);
                    }
                }
            // Counted before the break, because the slice that took nothing has already been
            // written to the cells and belongs to the block.
            ++slices;
            if (!took) break;
        }
        // The block is always r + 1 wide in x and y, but only as deep as the slices written. With
        // r = 1 and a lone voxel at (5, 5, 5), slice 1 comes out empty and the end is (7, 7, 7).
        out.corners.push_back({p.x + r + 1, p.y + r + 1, p.z + slices});
    }
    return out;
}

// Expected output of the cube fragmenter: draws entries one at a time and returns their grid
// positions. Cover must not exceed 1, or the draws would outrun the list.
std::vector<Vector3Int> ReferenceVoxels(const VoxelData& data, const std::vector<int>& hits, std::uint32_t seed,
                                        float cover) {
    ReferenceList list(hits, data);
    std::vector<Vector3Int> out;
    // In the default rounding mode nearbyint sends halves to the even neighbour: 2.5 becomes 2 and
    // 3.5 becomes 4.
    const int count = static_cast<int>(std::nearbyint(cover * static_cast<float>(list.entries.size())));
    XorShift32 random(seed);
    for (int k = 0; k < count; ++k) {
        const auto drawn = random.NextBelow(static_cast<std::uint32_t>(list.entries.size()));
        out.push_back(FragmentBlocks::To3D(list.entries[drawn], data.length.x, data.length.y));
        // The erase keeps the order of the remaining entries. Moving the last entry into the gap
        // would make later draws pick other cells.
        list.entries.erase(list.entries.begin() + drawn);
    }
    return out;
}

// The sizes are compared first, so that the loop cannot index past the shorter vector. A failed
// ASSERT leaves this helper only; the calling test goes on.
void ExpectSameCells(const std::vector<Voxel>& expected, const std::vector<Voxel>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_TRUE(expected[i].Equals(actual[i])) << "cell " << i;
}

TEST(XorShift32Test, AdvancesOnceBeforeTheFirstDrawAndDrawsFromTheState) {
    // One xorshift round with shifts 13, 17 and 5 on seed 1: 1 ^ (1 << 13) = 8193, the right shift
    // adds nothing, and 8193 ^ (8193 << 5) = 270369. The constructor has thus advanced once
    // already.
    XorShift32 random(1);
    EXPECT_EQ(random.state(), 270369u);
    random.Advance();
    EXPECT_EQ(random.state(), 67634689u);

    // The first draw uses 270369 and the second 67634689, so a draw reads the current state and
    // advances afterwards. The results are 270369 >> 12 = 66 and 67634689000 >> 32 = 15.
    XorShift32 drawing(1);
    // (270369 * 2^20) >> 32 and then (67634689 * 1000) >> 32.
    EXPECT_EQ(drawing.NextBelow(1u << 20), 270369u >> 12);
    EXPECT_EQ(drawing.NextBelow(1000), static_cast<std::uint32_t>((67634689ull * 1000) >> 32));
    EXPECT_EQ(XorShift32(7).NextRange(4, 4), 4) << "an empty range gives its minimum";
}

TEST(XorShift32Test, SeedIsTheGlobalValueScaledInSinglePrecision) {
    // The seed is calculated in float. Between 2^26 and 2^27 neighbouring floats lie 8 apart,
    // which is why the value for 1 is a multiple of 8. Halving the input halves the result
    // exactly.
    EXPECT_EQ(XorShift32::SeedFromValue(0.f), 0u);
    EXPECT_EQ(XorShift32::SeedFromValue(0.5f), 61728396u);
    EXPECT_EQ(XorShift32::SeedFromValue(1.f), 123456792u);
    Engine::Random::SetSource(std::make_unique<FixedValue>(0.25f));
    EXPECT_EQ(XorShift32::NewSeed(), 30864198u);
    // This test has no fixture to restore the global source, so it does so itself.
    Engine::Random::Reset();
}

TEST_F(FragmenterTest, SingleFragmenterGathersTheFilledHitsIntoTheirBoundingBox) {
    const Vector3Int length{4, 3, 2};
    const VoxelData data = GridWith(length, {{0, 0, 0}, {2, 1, 0}, {3, 2, 1}});
    Krumbel::SingleFragmenter fragmenter(data);
    // Cell (1, 1, 1) is empty and must not stretch the box. The filled cell (3, 2, 1) is not among
    // the hits, so it has to stay outside the piece.
    const int emptyHit = Index({1, 1, 1}, length);
    const std::vector<int> hits = {Index({2, 1, 0}, length), emptyHit, Index({0, 0, 0}, length)};
    fragmenter.StartFragmenting(data, hits, nullptr);
    ASSERT_TRUE(fragmenter.IsFinished());

    std::optional<std::vector<Vector3>> positions;
    auto fragments = fragmenter.CreateFragments(data, positions);
    ASSERT_TRUE(fragments && positions);
    ASSERT_EQ(fragments->size(), 1u);
    ASSERT_EQ(positions->size(), 1u);
    EXPECT_EQ((*positions)[0], Vector3(0, 0, 0));
    VoxelData& piece = (*fragments)[0];
    EXPECT_EQ(piece.length, Vector3Int(3, 2, 1));
    for (int i = 0; i < piece.Volume(); ++i) {
        // In the 3x2x1 piece, (0, 0, 0) is cell 0 and (2, 1, 0) is cell 2 + 1 * 3 = 5, while in
        // the grid the latter has index 6.
        const bool filled = i == 0 || i == 5;
        EXPECT_EQ(piece.voxels[i].active != 0, filled) << "cell " << i;
    }
    EXPECT_EQ(piece.voxels[0].color, data.voxels[0].color);
    EXPECT_EQ(piece.voxels[5].color, data.voxels[Index({2, 1, 0}, length)].color);
    EXPECT_EQ(piece.palette.ToVector(), palette);
    EXPECT_NE(piece.palette.data(), data.palette.data()) << "each piece owns its palette";
    EXPECT_FALSE(fragmenter.UseVoxelFragments());
    // The pieces own their storage, so the test has to dispose of them.
    for (VoxelData& f : *fragments)
        f.Dispose();
}

TEST_F(FragmenterTest, NoFilledHitMeansNoPieceAndEmptyPositionsForCubes) {
    const Vector3Int length{3, 3, 3};
    const VoxelData data = GridWith(length, {{1, 1, 1}});
    // The one filled cell (1, 1, 1) has index 1 + 3 + 9 = 13, so all three hits fall on empty
    // cells.
    const std::vector<int> hits = {0, 2, 26};
    UseGlobalValue(0.5f);
    Krumbel::SingleFragmenter single(data);
    Krumbel::SphereFragmenter sphere(data);
    Krumbel::VoxelFragmenter cubes(data);
    single.StartFragmenting(data, hits, nullptr);
    // The settings object lives only until the end of this statement, so CreateFragments below has
    // to work without it.
    sphere.StartFragmenting(data, hits, std::make_unique<Krumbel::SphereFragmenterData>().get());
    cubes.StartFragmenting(data, hits, std::make_unique<Krumbel::VoxelFragmenterData>().get());

    // Filled beforehand, so the checks prove that the call clears the positions and does not just
    // leave them alone. The single and sphere variants give no list at all; cubes give an empty
    // one.
    std::optional<std::vector<Vector3>> positions = std::vector<Vector3>{{1, 2, 3}};
    EXPECT_FALSE(single.CreateFragments(data, positions));
    EXPECT_FALSE(positions);
    positions = std::vector<Vector3>{{1, 2, 3}};
    EXPECT_FALSE(sphere.CreateFragments(data, positions));
    EXPECT_FALSE(positions);
    EXPECT_FALSE(cubes.CreateFragments(data, positions));
    ASSERT_TRUE(positions);
    EXPECT_TRUE(positions->empty());
}

TEST_F(FragmenterTest, SettingsOfTheWrongKindAreRefusedBeforeAnythingIsCopied) {
    const VoxelData data = GridWith({2, 2, 2}, {{0, 0, 0}});
    Krumbel::SphereFragmenter sphere(data);
    Krumbel::VoxelFragmenter cubes(data);
    const Krumbel::SphereFragmenterData sphereSettings;
    const Krumbel::VoxelFragmenterData cubeSettings;
    const std::vector<int> hits = {0};
    EXPECT_THROW(sphere.StartFragmenting(data, hits, nullptr), Engine::InvalidOperationError);
    EXPECT_THROW(sphere.StartFragmenting(data, hits, &cubeSettings), Engine::InvalidOperationError);
    EXPECT_THROW(cubes.StartFragmenting(data, hits, nullptr), Engine::InvalidOperationError);
    EXPECT_THROW(cubes.StartFragmenting(data, hits, &sphereSettings), Engine::InvalidOperationError);
    // The source grid has a voxel at cell 0 and the hit list names it, so a copy made before the
    // settings check would show up here.
    EXPECT_EQ(sphere.removedVoxels.Length(), 0);
    EXPECT_EQ(cubes.voxels[0].active, 0) << "the copy stays zero-filled";
}

TEST_F(FragmenterTest, SphereCountFollowsCoverAndMeanRadiusAndBadSettingsStaySafe) {
    using Krumbel::SphereFragmenterJob;
    // The mean radius is 7.5, so 0.5 * 300 / 7.5 = 20 pieces.
    EXPECT_EQ(SphereFragmenterJob::PlanFor(5, 10, 0.5f, 300).count, 20);
    struct Row {
        int min, max;
        float cover;
        int remaining;
        int expectMin, expectMax, expectCount;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The rows cover the edges of the plan: limits are put in order and raised to 0, and the count
    // stays between 0 and the number of remaining voxels. In the row from -4 to 2 the limits
    // become 0 and 2 with a mean of 1, giving 10 / 1 = 10 pieces.
    for (const Row& row : {
             Row{3, 3, 1.f, 30, 3, 3, 10},     // equal radii
             Row{10, 5, 0.5f, 300, 5, 10, 20}, // out of order: swapped
             Row{0, 0, 0.5f, 10, 0, 0, 5},     // a mean radius of 0 counts one voxel per piece
             Row{-4, 2, 1.f, 10, 0, 2, 10},    // negative minimum raised to 0; count clamped
             Row{-4, -2, 1.f, 6, 0, 0, 6},     // both negative
             Row{5, 10, nan, 300, 5, 10, 0},   // not a number: no piece
             Row{5, 10, inf, 300, 5, 10, 300},
             Row{5, 10, -1.f, 300, 5, 10, 0},
             Row{5, 10, 1e30f, 300, 5, 10, 300},
         }) {
        const SphereFragmenterJob::Plan plan = SphereFragmenterJob::PlanFor(row.min, row.max, row.cover, row.remaining);
        EXPECT_EQ(plan.sphereMin, row.expectMin) << row.min << " " << row.max;
        EXPECT_EQ(plan.sphereMax, row.expectMax) << row.min << " " << row.max;
        EXPECT_EQ(plan.count, row.expectCount) << row.min << " " << row.max << " " << row.cover;
    }
}

TEST_F(FragmenterTest, SphereRadiusZeroGivesOneVoxelPerPiece) {
    const Vector3Int length{4, 4, 4};
    const VoxelData data = GridWith(length, {{0, 0, 0}, {1, 0, 0}, {3, 3, 3}, {2, 1, 0}});
    Krumbel::SphereFragmenter fragmenter(data);
    UseGlobalValue(0.37f);
    Krumbel::SphereFragmenterData settings;
    // With radius 0 a piece is just the drawn voxel. Full cover then asks for as many pieces as
    // there are hits, here 4.
    settings.minSphereRadius = settings.maxSphereRadius = 0;
    settings.fragmentCover = 1.f;
    std::vector<int> hits;
    // Collected in rising index order, so the sorted list of seen cells can be compared with it
    // directly.
    for (int i = 0; i < data.Volume(); ++i)
        if (data.voxels[i].active) hits.push_back(i);
    fragmenter.StartFragmenting(data, hits, &settings);

    std::optional<std::vector<Vector3>> positions;
    auto fragments = fragmenter.CreateFragments(data, positions);
    ASSERT_TRUE(fragments);
    ASSERT_EQ(fragments->size(), hits.size());
    std::vector<int> seen;
    for (std::size_t k = 0; k < fragments->size(); ++k) {
        VoxelData& piece = (*fragments)[k];
        EXPECT_EQ(piece.length, Vector3Int(1, 1, 1));
        const Vector3 p = (*positions)[k];
        // A piece of one cell has its start corner at the voxel itself, so the position leads
        // straight back to the source cell.
        const int cell = Index({int(p.x), int(p.y), int(p.z)}, length);
        EXPECT_TRUE(piece.voxels[0].Equals(data.voxels[cell]));
        seen.push_back(cell);
        piece.Dispose();
    }
    // Pieces arrive in the order they were drawn, which depends on the seed, so they are sorted
    // before the comparison.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, hits) << "every removed voxel in exactly one piece";
}

TEST_F(FragmenterTest, SphereRadiusOneTakesTheNeighboursTowardsPlusAndGrowsWhileSlicesTakeVoxels) {
    const Vector3Int length{8, 8, 8};
    // Seed 0 keeps the generator at 0, so every draw is the first entry and every radius the minimum.
    const VoxelData data = GridWith(length, {{0, 0, 0}, {0, 0, 1}, {5, 5, 5}, {1, 1, 0}, {1, 0, 0}});
    // A global value of 0 gives seed 0, and xorshift never leaves the state 0.
    UseGlobalValue(0.f);
    Krumbel::SphereFragmenter fragmenter(data);
    Krumbel::SphereFragmenterData settings;
    settings.minSphereRadius = 1;
    settings.maxSphereRadius = 2;
    settings.fragmentCover = 0.6f; // 0.6 * 5 / 1.5 = 2 pieces
    const std::vector<int> hits = {Index({0, 0, 0}, length), Index({0, 0, 1}, length), Index({5, 5, 5}, length),
                                   Index({1, 1, 0}, length), Index({1, 0, 0}, length)};
    fragmenter.StartFragmenting(data, hits, &settings);

    // The first piece takes (0, 0, 0), (1, 0, 0) and (0, 0, 1). The rest of the list is (5, 5, 5),
    // (1, 1, 0), so drawing the first entry again starts the second piece at (5, 5, 5).
    EXPECT_EQ(fragmenter.outputLengths.ToVector(),
              (std::vector<Vector3Int>{{0, 0, 0}, {2, 2, 2}, {5, 5, 5}, {7, 7, 7}}));
    std::optional<std::vector<Vector3>> positions;
    auto fragments = fragmenter.CreateFragments(data, positions);
    ASSERT_TRUE(fragments);
    ASSERT_EQ(fragments->size(), 2u);
    EXPECT_EQ(*positions, (std::vector<Vector3>{{0, 0, 0}, {5, 5, 5}}));
    // First piece: the drawn voxel, its +x neighbour and, in slice 1, its +z neighbour; the diagonal (1,1,0) lies
    // outside radius 1. Second piece: its block starts right after the first block's 8 cells.
    const std::vector<int> firstFilled = {0, 1, 4};
    for (int i = 0; i < 8; ++i) {
        const bool filled = std::find(firstFilled.begin(), firstFilled.end(), i) != firstFilled.end();
        EXPECT_EQ((*fragments)[0].voxels[i].active != 0, filled) << "cell " << i;
        EXPECT_EQ((*fragments)[1].voxels[i].active != 0, i == 0) << "cell " << i;
    }
    // Two blocks of 2x2x2 cells. The second one keeps its slice at z = 6 although that slice took
    // nothing.
    EXPECT_EQ(fragmenter.outputFragments.Length(), 16);
    EXPECT_EQ(fragmenter.removedVoxels.ToVector(), std::vector<int>{Index({1, 1, 0}, length)});
    for (VoxelData& f : *fragments)
        f.Dispose();
}

TEST_F(FragmenterTest, VoxelCountRoundsToNearestEven) {
    using Krumbel::VoxelFragmenterJob;
    struct Row {
        float cover;
        int remaining, expected;
    };
    // The products 2.5, 3.5, 0.5 and 1.5 round to 2, 4, 0 and 2. A cover of 1.5 on 9 voxels is
    // held at 9, while negative and NaN covers give 0.
    for (const Row& row : {Row{0.5f, 5, 2}, Row{0.5f, 7, 4}, Row{1.5f, 9, 9}, Row{0.1f, 4, 0}, Row{0.5f, 1, 0},
                           Row{0.5f, 3, 2}, Row{-2.f, 9, 0}, Row{std::numeric_limits<float>::quiet_NaN(), 9, 0}})
        EXPECT_EQ(VoxelFragmenterJob::CountFor(row.cover, row.remaining), row.expected)
            << row.cover << " of " << row.remaining;
}

TEST_F(FragmenterTest, VoxelFragmenterDrawsInTheGoldenOrderAndKeepsTheRestInOrder) {
    const Vector3Int length{4, 4, 4};
    const std::vector<int> hits = {5, 17, 40, 2, 63, 33, 8, 21, 50, 11};
    // The grid is filled at exactly the hit cells, so none of the ten hits is dropped and half
    // cover means 5 draws.
    std::vector<Vector3Int> filled;
    for (int cell : hits)
        filled.push_back(FragmentBlocks::To3D(cell, 4, 4));
    const VoxelData data = GridWith(length, filled);
    Krumbel::VoxelFragmenter fragmenter(data);
    // Loads the input by hand because StartFragmenting, which takes its seed from the global
    // generator, is left out here.
    fragmenter.voxels.CopyFrom(data.voxels);
    fragmenter.removedVoxels.AddRange(hits);
    // The job is a copy, but its containers still refer to those of the fragmenter, so the results
    // can be read from the fragmenter after the run.
    Krumbel::VoxelFragmenterJob job = fragmenter.fragmenterJob;
    job.seed = 2024;
    job.cover = 0.5f;
    Engine::JobSystem::Run(job);

    // Drawn by a separate model of the generator over a plain list with shifting removals.
    EXPECT_EQ(fragmenter.outputFragments.ToVector(),
              (std::vector<Vector3Int>{{1, 0, 1}, {0, 2, 0}, {2, 0, 0}, {1, 0, 2}, {0, 2, 2}}));
    // The draws took cells 17, 8, 2, 33 and 40. The others keep the order in which they were hit.
    EXPECT_EQ(fragmenter.removedVoxels.ToVector(), (std::vector<int>{5, 63, 21, 50, 11}));

    std::optional<std::vector<Vector3>> positions;
    // Cubes come back as positions without any voxel data, which is why no fragments are returned
    // even though five voxels were drawn.
    EXPECT_FALSE(fragmenter.CreateFragments(data, positions));
    ASSERT_TRUE(positions);
    EXPECT_EQ(*positions, (std::vector<Vector3>{{1, 0, 1}, {0, 2, 0}, {2, 0, 0}, {1, 0, 2}, {0, 2, 2}}));
    EXPECT_TRUE(fragmenter.UseVoxelFragments());
}

TEST_F(FragmenterTest, SameSeedSameFragmentsAndTheNextStartClearsTheLastOutput) {
    std::mt19937 random(11);
    const VoxelData data = RandomGrid({10, 9, 8}, random, 60);
    const std::vector<int> hits = RandomHits(data, random, 300);
    Krumbel::SphereFragmenterData settings;
    settings.minSphereRadius = 1;
    settings.maxSphereRadius = 4;
    Krumbel::SphereFragmenter fragmenter(data);
    UseGlobalValue(0.125f);
    fragmenter.StartFragmenting(data, hits, &settings);
    // Copied out, because the next start clears the output lists.
    const std::vector<Voxel> first = fragmenter.outputFragments.ToVector();
    const std::vector<Vector3Int> firstCorners = fragmenter.outputLengths.ToVector();
    // Without this check, two empty runs would also count as equal.
    ASSERT_FALSE(firstCorners.empty());

    // A start without hits must leave no output from the run before it.
    fragmenter.StartFragmenting(data, std::vector<int>{}, &settings);
    EXPECT_EQ(fragmenter.outputLengths.Length(), 0);
    EXPECT_EQ(fragmenter.outputFragments.Length(), 0);

    // The fixed global value gives the same seed again, so the third run has to repeat the first
    // one cell for cell.
    fragmenter.StartFragmenting(data, hits, &settings);
    ExpectSameCells(first, fragmenter.outputFragments.ToVector());
    EXPECT_EQ(fragmenter.outputLengths.ToVector(), firstCorners);
}

TEST_F(FragmenterTest, IndexedListsGiveTheOutputOfLinearListsOnRandomHits) {
    // The fixed seed makes all 40 rounds repeatable, so the round number in a failure message is
    // enough to find the case again.
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        const Vector3Int length{1 + int(random() % 12), 1 + int(random() % 12), 1 + int(random() % 12)};
        const VoxelData data = RandomGrid(length, random, 20 + int(random() % 70));
        // Up to 400 hits on a grid that may have a single cell give many repeats, which is where a
        // lookup by index could differ from a linear search.
        const std::vector<int> hits = RandomHits(data, random, 1 + int(random() % 400));
        const auto seed = static_cast<std::uint32_t>(random());

        Krumbel::SingleFragmenter single(data);
        single.StartFragmenting(data, hits, nullptr);
        const Blocks singleExpected = ReferenceSingle(data, hits);
        ExpectSameCells(singleExpected.cells, single.outputFragments.ToVector());
        EXPECT_EQ(single.outputLengths.ToVector(), singleExpected.corners);

        // The minimum lies between 0 and 3 and the maximum 1 to 4 above it, so the reference never
        // divides by a mean of zero.
        const int min = int(random() % 4), max = min + 1 + int(random() % 4);
        // Cover runs from 0.2 to 1 in steps of 0.2, which keeps the cube count within the list.
        const float cover = 0.2f + 0.2f * static_cast<float>(random() % 5);
        Krumbel::SphereFragmenter sphere(data);
        sphere.voxels.CopyFrom(data.voxels);
        sphere.removedVoxels.AddRange(hits);
        // Seed, radii and cover are set on the job directly, so that the reference can be given
        // the very same values.
        Krumbel::SphereFragmenterJob sphereJob = sphere.fragmenterJob;
        sphereJob.seed = seed;
        sphereJob.sphereMin = min;
        sphereJob.sphereMax = max;
        sphereJob.fragmentCover = cover;
        Engine::JobSystem::Run(sphereJob);
        const Blocks sphereExpected = ReferenceSphere(data, hits, seed, min, max, cover);
        ExpectSameCells(sphereExpected.cells, sphere.outputFragments.ToVector());
        EXPECT_EQ(sphere.outputLengths.ToVector(), sphereExpected.corners) << "round " << round;

        Krumbel::VoxelFragmenter cubes(data);
        cubes.voxels.CopyFrom(data.voxels);
        cubes.removedVoxels.AddRange(hits);
        Krumbel::VoxelFragmenterJob cubeJob = cubes.fragmenterJob;
        cubeJob.seed = seed;
        cubeJob.cover = cover;
        Engine::JobSystem::Run(cubeJob);
        EXPECT_EQ(cubes.outputFragments.ToVector(), ReferenceVoxels(data, hits, seed, cover)) << "round " << round;
    }
}

TEST_F(FragmenterTest, BlocksThatDisagreeWithTheirCornersAreRefused) {
    Engine::NativeList<Voxel> cells(Engine::Allocator::Persistent);
    Engine::NativeList<Vector3Int> corners(Engine::Allocator::Persistent);
    corners.Add({0, 0, 0});
    corners.Add({2, 2, 2});
    // The corners span 2 * 2 * 2 = 8 cells but only 7 are there, so cutting has to throw and not
    // read past the end.
    cells.Resize(7);
    const Engine::NativeArray<Vector4> colours(std::span<const Vector4>(palette), Engine::Allocator::Persistent);
    std::vector<Vector3> positions;
    EXPECT_THROW(FragmentBlocks::Cut(cells, corners, colours, positions), std::length_error);
}

TEST_F(FragmenterTest, ThePooledExecutorGivesTheSameFragmentsAndDisposeIsIdempotent) {
    std::mt19937 random(3);
    const VoxelData data = RandomGrid({16, 16, 16}, random, 50);
    const std::vector<int> hits = RandomHits(data, random, 2000);
    Krumbel::SphereFragmenterData settings;
    UseGlobalValue(0.75f);
    Krumbel::SphereFragmenter inlineRun(data);
    inlineRun.StartFragmenting(data, hits, &settings);
    // A copy of the inline result. The pooled run below has the same global value and therefore
    // the same seed.
    const std::vector<Voxel> expected = inlineRun.outputFragments.ToVector();

    Engine::JobExecutorScope pool(Engine::ExecutorKind::ThreadPool);
    Krumbel::SphereFragmenter pooled(data);
    pooled.StartFragmenting(data, hits, &settings);
    std::optional<std::vector<Vector3>> positions;
    // Comes before outputFragments is read, so that the comparison does not look at a list the
    // pooled job may still be writing.
    auto fragments = pooled.CreateFragments(data, positions);
    ExpectSameCells(expected, pooled.outputFragments.ToVector());
    if (fragments)
        for (VoxelData& f : *fragments)
            f.Dispose();
    // The second Dispose must do nothing. A start after it must leave the fragmenter reporting
    // finished, so that a caller polling it does not wait forever.
    pooled.Dispose();
    pooled.Dispose();
    EXPECT_TRUE(pooled.dataDisposed());
    pooled.StartFragmenting(data, hits, &settings);
    EXPECT_TRUE(pooled.IsFinished());
}

} // namespace
