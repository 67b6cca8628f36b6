/*
 * Checks how filled voxels are split into components joined by cell faces, which of them stay
 * anchored to a chosen side of the grid, and how the rest are cut out. Labels carry the result
 * from step to step: 0 is an empty cell, 1 a component that stays, and 2 or more a detached one.
 * Slow, simple reference versions of the labelling and the cutting live here, and the fast ones
 * must match them on random grids. Begin makes a labelling and GetResults reads it; the processor
 * then turns it into fragments.
 */
#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Isolator/CCL_Isolator.hpp"
#include "voxel/Scripts/Jobs/Isolator/IsolationProcessor.hpp"
#include "voxel/Scripts/Jobs/Isolator/VoxelOverride.hpp"

#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/JobSystem.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <vector>

namespace {

using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;
using Krumbel::CCL_Isolator;
using Krumbel::IsolationLabel;
using Krumbel::IsolationOrigin;
using Krumbel::Voxel;
using Krumbel::VoxelData;

const std::vector<Vector4> palette = {{1, 0, 0, 1}, {0, 1, 0, 1}};

// Holds 7 entries; a later test picks from it with round % 7, so a change in length must be
// carried over there.
constexpr IsolationOrigin allOrigins[] = {IsolationOrigin::XPos, IsolationOrigin::XNeg, IsolationOrigin::YPos,
                                          IsolationOrigin::YNeg, IsolationOrigin::ZPos, IsolationOrigin::ZNeg,
                                          IsolationOrigin::None};

// Colours alternate between face neighbours through (x + y + z) % 2. A labelling that wrongly
// split components by colour would therefore break even a solid block into single cells.
VoxelData Grid(Vector3Int length, const std::function<bool(int, int, int)>& filled) {
    std::vector<Voxel> cells(static_cast<std::size_t>(length.x * length.y * length.z));
    for (int z = 0; z < length.z; ++z)
        for (int y = 0; y < length.y; ++y)
            for (int x = 0; x < length.x; ++x)
                if (filled(x, y, z))
                    cells[static_cast<std::size_t>(VoxelData::To1D(x, y, z, length))] =
                        Voxel(static_cast<std::uint8_t>((x + y + z) % 2), 1);
    return VoxelData(cells, palette, length);
}

// Takes the generator by reference, so each grid continues the same stream. With percent at 30,
// draws of 0 to 29 out of 100 fill a cell.
VoxelData RandomGrid(Vector3Int length, std::mt19937& random, unsigned percent) {
    return Grid(length, [&](int, int, int) { return random() % 100 < percent; });
}

// Copies the labels out because the isolator, which owns the array, is destroyed on return.
std::vector<IsolationLabel> Label(const VoxelData& data, IsolationOrigin origin) {
    CCL_Isolator isolator(origin, data);
    isolator.Begin(data);
    return isolator.GetResults().ToVector();
}

// The labelling as first described: every merge rewrites all earlier cells, and anchoring rewrites whole labels.
std::vector<IsolationLabel> ReferenceLabel(const VoxelData& data, IsolationOrigin origin) {
    const Vector3Int l = data.length;
    const int n = data.Volume();
    std::vector<IsolationLabel> labels(static_cast<std::size_t>(n));
    // With an anchor, 1 is reserved for components that touch the face, so numbering starts at 2.
    // With None the first component met gets 1 and so counts as the one that stays.
    IsolationLabel next = origin == IsolationOrigin::None ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        if (data.voxels[i].active == 0) continue;
        // Undoes the index x + y * l.x + z * l.x * l.y. In a 4x3x2 grid, 17 gives x = 17 % 4 = 1,
        // y = 5 / 4 = 1 and z = 17 / 12 = 1.
        const int x = i % l.x, y = (i % (l.x * l.y)) / l.x, z = i / (l.x * l.y);
        // Looks at the three neighbours with a lower index, the ones already labelled. A neighbour
        // outside the grid reads as 0, the same as an empty cell. Higher neighbours make the link
        // themselves when their turn comes.
        const IsolationLabel around[3] = {y >= 1 ? labels[i - l.x] : 0, x >= 1 ? labels[i - 1] : 0,
                                          z >= 1 ? labels[i - l.x * l.y] : 0};
        // Becomes the smallest nonzero label around the cell, or stays 0 if the cell touches
        // nothing labelled so far.
        IsolationLabel m = 0;
        for (IsolationLabel a : around)
            if (a != 0 && (m == 0 || a < m)) m = a;
        if (m == 0) {
            labels[i] = next++;
            continue;
        }
        // With 3, 1 and 0 around it the cell takes 1, and earlier cells labelled 3 become 1 too.
        // The label 3 is not handed out again, so gaps in the numbering are normal.
        labels[i] = m;
        for (IsolationLabel a : around)
            if (a != 0 && a != m)
                for (int j = 0; j < i; ++j)
                    if (labels[j] == a) labels[j] = m;
    }
    if (origin == IsolationOrigin::None) return labels;
    for (int i = 0; i < n; ++i) {
        const int x = i % l.x, y = (i % (l.x * l.y)) / l.x, z = i / (l.x * l.y);
        // One cell on the chosen face is enough to anchor its whole component.
        const bool onFace =
            (origin == IsolationOrigin::XPos && x == l.x - 1) || (origin == IsolationOrigin::XNeg && x == 0) ||
            (origin == IsolationOrigin::YPos && y == l.y - 1) || (origin == IsolationOrigin::YNeg && y == 0) ||
            (origin == IsolationOrigin::ZPos && z == l.z - 1) || (origin == IsolationOrigin::ZNeg && z == 0);
        // Passes over empty cells and components that are already anchored, so each component is
        // rewritten once at most.
        if (onFace && labels[i] > 1) {
            // The copy is needed because the loop below overwrites labels[i] itself; comparing
            // against the element would stop matching after that point.
            const IsolationLabel old = labels[i];
            for (IsolationLabel& label : labels)
                if (label == old) label = 1;
        }
    }
    return labels;
}

int At(Vector3Int p, Vector3Int length) {
    return VoxelData::To1D(p.x, p.y, p.z, length);
}

class IsolatorTest : public ::testing::Test {
protected:
    // Keeps the inline executor in force for the whole body of each test; the pooled test opens a
    // second scope on top of it.
    Engine::JobExecutorScope _inline {Engine::ExecutorKind::Inline};
};

// Each row names a few sample cells and the fate of their component. The full labelling is
// compared with the reference as well, so the samples mainly document the expected outcome.
TEST_F(IsolatorTest, AnchoringDecidesWhichComponentsStay) {
    const Vector3Int l{6, 6, 6};
    struct Row {
        const char* name;
        std::function<bool(int, int, int)> filled;
        IsolationOrigin origin;
        std::vector<Vector3Int> detached; // one filled cell of each component expected to end with a label >= 2
        std::vector<Vector3Int> anchored; // cells expected to keep label 1
    };
    // The inner lambda captures by value because it outlives the parameters of the outer one. The
    // cube covers two cells along each axis.
    const auto cube = [](int x0, int y0, int z0) {
        return [=](int x, int y, int z) {
            return x >= x0 && x < x0 + 2 && y >= y0 && y < y0 + 2 && z >= z0 && z < z0 + 2;
        };
    };
    const auto either = [](auto a, auto b) { return [=](int x, int y, int z) { return a(x, y, z) || b(x, y, z); }; };
    // Two legs at x 0 and x 4, rising from y 0 to 3, joined by a bridge at y 4, all in the layer z
    // 0.
    const auto arch = [](int x, int y, int z) {
        return z == 0 && ((y < 4 && (x == 0 || x == 4)) || (y == 4 && x <= 4));
    };
    // Cubes that meet along an edge or at a corner share no cell face and count as separate, so
    // the upper one comes loose. In the None row the cube at (3, 0, 0) is met first, at index 3,
    // and the other at index 126, so the first keeps label 1.
    const std::vector<Row> rows = {
        {"solid block", [](int, int, int) { return true; }, IsolationOrigin::YNeg, {}, {{0, 0, 0}, {5, 5, 5}}},
        {"bottom layer removed", [](int, int y, int) { return y >= 1; }, IsolationOrigin::YNeg, {{3, 3, 3}}, {}},
        {"cubes joined along an edge",
         either(cube(0, 0, 0), cube(2, 2, 0)),
         IsolationOrigin::YNeg,
         {{2, 2, 0}},
         {{0, 0, 0}}},
        {"cubes joined at a corner",
         either(cube(0, 0, 0), cube(2, 2, 2)),
         IsolationOrigin::YNeg,
         {{3, 3, 3}},
         {{1, 1, 1}}},
        {"arch on two legs", arch, IsolationOrigin::YNeg, {}, {{0, 3, 0}, {2, 4, 0}, {4, 0, 0}}},
        {"arch without bridge and one leg lifted",
         [=](int x, int y, int z) { return arch(x, y, z) && y != 4 && !(x == 4 && y == 0); },
         IsolationOrigin::YNeg,
         {{4, 1, 0}},
         {{0, 0, 0}, {0, 3, 0}}},
        {"origin none keeps the first cell's component",
         either(cube(3, 0, 0), cube(0, 3, 3)),
         IsolationOrigin::None,
         {{0, 3, 3}},
         {{3, 0, 0}}},
    };
    for (const Row& row : rows) {
        const VoxelData data = Grid(l, row.filled);
        const std::vector<IsolationLabel> labels = Label(data, row.origin);
        EXPECT_EQ(labels, ReferenceLabel(data, row.origin)) << row.name;
        // A label is nonzero exactly where the cell is filled, so a component can neither lose
        // cells nor spread into empty space.
        for (int i = 0; i < data.Volume(); ++i)
            EXPECT_EQ(labels[static_cast<std::size_t>(i)] != 0, data.voxels[i].active != 0) << row.name << " " << i;
        for (Vector3Int p : row.detached)
            EXPECT_GE(labels[static_cast<std::size_t>(At(p, l))], 2u) << row.name;
        for (Vector3Int p : row.anchored)
            EXPECT_EQ(labels[static_cast<std::size_t>(At(p, l))], 1u) << row.name;
        // A row that lists no detached cell claims more than its samples: no label in the whole
        // grid may exceed 1.
        if (row.detached.empty()) {
            for (IsolationLabel label : labels)
                EXPECT_LE(label, 1u) << row.name << ": nothing is detached";
        }
    }
}

TEST_F(IsolatorTest, TheArchLegsMergeIntoTheSmallestLabelBeforeAnchoring) {
    // Without an anchor the labels stay visible: legs get 1 and 2, the bridge joins them under 1; a loose cube keeps
    // the next label handed out.
    const Vector3Int l{7, 6, 1};
    // Row y 0 is scanned first and hands out 1, 2 and 3 at x 0, 4 and 6. The legs meet at (4, 4),
    // where the bridge brings 1 from the left and the leg brings 2 from below.
    const VoxelData data = Grid(l, [](int x, int y, int) {
        return ((y < 4 && (x == 0 || x == 4)) || (y == 4 && x <= 4)) || (x == 6 && y == 0);
    });
    const std::vector<IsolationLabel> labels = Label(data, IsolationOrigin::None);
    EXPECT_EQ(labels[static_cast<std::size_t>(At({0, 0, 0}, l))], 1u);
    EXPECT_EQ(labels[static_cast<std::size_t>(At({4, 3, 0}, l))], 1u);
    // Stays 3 although label 2 has vanished: labels are not renumbered after a merge.
    EXPECT_EQ(labels[static_cast<std::size_t>(At({6, 0, 0}, l))], 3u);
}

// Six lone cells, one in the middle of each side, none sharing a face with another. Whichever side
// is the anchor, its own cell gets 1 and the other five stay detached, which would expose swapped
// axes or signs.
TEST_F(IsolatorTest, EachFaceAnchorsOnlyTheCellTouchingIt) {
    const Vector3Int l{5, 5, 5};
    const std::vector<std::pair<IsolationOrigin, Vector3Int>> faces = {
        {IsolationOrigin::XPos, {4, 2, 2}}, {IsolationOrigin::XNeg, {0, 2, 2}}, {IsolationOrigin::YPos, {2, 4, 2}},
        {IsolationOrigin::YNeg, {2, 0, 2}}, {IsolationOrigin::ZPos, {2, 2, 4}}, {IsolationOrigin::ZNeg, {2, 2, 0}}};
    const VoxelData data = Grid(l, [&](int x, int y, int z) {
        for (const auto& face : faces)
            if (face.second == Vector3Int(x, y, z)) return true;
        return false;
    });
    for (const auto& [origin, cell] : faces) {
        const std::vector<IsolationLabel> labels = Label(data, origin);
        for (const auto& other : faces) {
            const IsolationLabel label = labels[static_cast<std::size_t>(At(other.second, l))];
            if (other.second == cell)
                EXPECT_EQ(label, 1u) << static_cast<int>(origin);
            else
                EXPECT_GE(label, 2u) << static_cast<int>(origin);
        }
    }
}

// One generator runs through all rounds, so a failing round depends on the draws before it and has
// to be reached by replaying them. Sizes from 1 to 11 include grids one cell thick, and the fill
// ranges from 20 to 89 percent.
TEST_F(IsolatorTest, FastLabellingEqualsTheRewritingLabellingOnRandomGrids) {
    std::mt19937 random(21);
    for (int round = 0; round < 60; ++round) {
        const Vector3Int l{1 + int(random() % 11), 1 + int(random() % 11), 1 + int(random() % 11)};
        const VoxelData data = RandomGrid(l, random, 20 + random() % 70);
        for (IsolationOrigin origin : allOrigins)
            ASSERT_EQ(Label(data, origin), ReferenceLabel(data, origin))
                << "round " << round << " origin " << static_cast<int>(origin);
    }
}

// In this checkerboard no two filled cells share a face, so each is a component. Of 163840 cells
// 81920 are filled and 1280 of those lie on the y 0 face, leaving 80640 detached labels, more than
// 16 bits can tell apart.
TEST_F(IsolatorTest, LabelsNeverRunOutOnGridsWithMoreThanSixteenBitsOfComponents) {
    const Vector3Int l{64, 64, 40};
    const VoxelData data = Grid(l, [](int x, int y, int z) { return (x + y + z) % 2 == 0; });
    const std::vector<IsolationLabel> labels = Label(data, IsolationOrigin::YNeg);
    std::set<IsolationLabel> detached;
    int filled = 0, onFace = 0;
    for (int i = 0; i < data.Volume(); ++i) {
        if (!data.voxels[i].active) continue;
        ++filled;
        const bool face = (i % (l.x * l.y)) / l.x == 0;
        onFace += face;
        if (face)
            EXPECT_EQ(labels[static_cast<std::size_t>(i)], 1u);
        else
            detached.insert(labels[static_cast<std::size_t>(i)]);
    }
    // Two components sharing a label would make the set smaller than the number of cells put into
    // it.
    EXPECT_EQ(static_cast<int>(detached.size()), filled - onFace) << "every lone cell keeps a label of its own";
    // The set is sorted, so its last element is the largest label and its first the smallest.
    EXPECT_GT(*detached.rbegin(), 65535u);
    EXPECT_GE(*detached.begin(), 2u);
}

TEST_F(IsolatorTest, OverrideEmptiesDetachedCellsOnly) {
    const Vector3Int l{4, 4, 4};
    VoxelData data = Grid(l, [](int x, int y, int) { return x == 0 || y == 3; });
    const std::vector<IsolationLabel> labels = Label(data, IsolationOrigin::XPos);
    Engine::NativeArray<IsolationLabel> labelArray(std::span<const IsolationLabel>(labels),
                                                   Engine::Allocator::Persistent);
    // Taken before the job runs, because the job writes to the cells of data in place.
    const std::vector<Voxel> before = data.voxels.ToVector();
    Engine::JobSystem::Run(Krumbel::VoxelOverride{data.voxels, labelArray});
    int kept = 0;
    for (int i = 0; i < data.Volume(); ++i) {
        const bool detached = labels[static_cast<std::size_t>(i)] >= 2;
        EXPECT_EQ(data.voxels[i].active != 0, before[static_cast<std::size_t>(i)].active != 0 && !detached);
        kept += data.voxels[i].active != 0;
    }
    EXPECT_GT(kept, 0);
    // Three labels for 64 cells: the job must refuse the mismatch, and the exception has to come
    // out of Run.
    Engine::NativeArray<IsolationLabel> tooShort(3, Engine::Allocator::Persistent);
    EXPECT_THROW(Engine::JobSystem::Run(Krumbel::VoxelOverride{data.voxels, tooShort}), std::invalid_argument);
}

// A cut-out box: min is its first cell, end lies one past its last on each axis, and cells lists
// the contents with x running fastest.
struct Piece {
    int label;
    Vector3Int min, end;
    std::vector<Voxel> cells;
};

// One full scan per new label, as first described.
std::vector<Piece> ReferencePieces(const VoxelData& data, const std::vector<IsolationLabel>& labels) {
    const Vector3Int l = data.length;
    std::vector<Piece> pieces;
    std::set<IsolationLabel> checked;
    for (int i = 0; i < data.Volume(); ++i) {
        const IsolationLabel label = labels[static_cast<std::size_t>(i)];
        // Skips empty and anchored cells, and labels whose piece is already made. The pieces thus
        // come in the order of their lowest cell index, not in the order of their labels.
        if (label < 2 || checked.count(label)) continue;
        checked.insert(label);
        // Starts inverted so that the first matching cell sets both ends. Cell i itself always
        // matches, so the box cannot stay inverted.
        Vector3Int min{l.x, l.y, l.z}, max{-1, -1, -1};
        for (int j = 0; j < data.Volume(); ++j)
            if (labels[static_cast<std::size_t>(j)] == label) {
                const int x = j % l.x, y = (j % (l.x * l.y)) / l.x, z = j / (l.x * l.y);
                min = {std::min(min.x, x), std::min(min.y, y), std::min(min.z, z)};
                max = {std::max(max.x, x), std::max(max.y, y), std::max(max.z, z)};
            }
        // Adding 1 makes the end exclusive: cells from x 1 to 2 give min 1 and end 3, so end - min
        // is the width 2.
        Piece piece{static_cast<int>(label), min, max + Vector3Int(1, 1, 1), {}};
        for (int z = min.z; z <= max.z; ++z)
            for (int y = min.y; y <= max.y; ++y)
                for (int x = min.x; x <= max.x; ++x) {
                    const int j = At({x, y, z}, l);
                    // Boxes of different components may overlap, so a cell that belongs to another
                    // label is left empty here instead of being copied twice.
                    piece.cells.push_back(labels[static_cast<std::size_t>(j)] == label ? data.voxels[j]
                                                                                       : Voxel::emptyVoxel);
                }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

TEST_F(IsolatorTest, ProcessorCutsDetachedComponentsInOrderOfTheirFirstCell) {
    std::mt19937 random(8);
    for (int round = 0; round < 30; ++round) {
        const Vector3Int l{2 + int(random() % 10), 2 + int(random() % 10), 2 + int(random() % 10)};
        const VoxelData data = RandomGrid(l, random, 30 + random() % 50);
        // Over 30 rounds this goes through all the origins several times, including None.
        CCL_Isolator isolator(allOrigins[round % 7], data);
        isolator.Begin(data);
        const std::vector<IsolationLabel> labels = isolator.GetResults().ToVector();

        Krumbel::IsolationProcessor processor(data);
        // The processor is given the isolator's own array. The isolator is declared first and so
        // is destroyed after the processor.
        processor.ProcessIsolationData(isolator.GetResults());
        ASSERT_TRUE(processor.ProcessorCompleted());
        const std::vector<Piece> expected = ReferencePieces(data, labels);
        std::optional<std::vector<Vector3>> positions;
        auto fragments = processor.CreateFragments(data, positions);
        // When nothing is detached the result is an empty optional, not an empty list, so callers
        // must test it before use.
        ASSERT_EQ(fragments.has_value(), !expected.empty());
        ASSERT_EQ(processor.checkedLabels.Length(), static_cast<int>(expected.size()));
        if (!fragments) continue;
        ASSERT_EQ(fragments->size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(processor.checkedLabels[static_cast<int>(k)], expected[k].label);
            // Two entries per piece: for piece k, index 2 * k holds the first cell and 2 * k + 1
            // the exclusive end.
            EXPECT_EQ(processor.outputLengths[static_cast<int>(2 * k)], expected[k].min);
            EXPECT_EQ(processor.outputLengths[static_cast<int>(2 * k + 1)], expected[k].end);
            // Positions are the lowest corner of the box in whole cells, not scaled by any voxel
            // size.
            EXPECT_EQ((*positions)[k],
                      Vector3(float(expected[k].min.x), float(expected[k].min.y), float(expected[k].min.z)));
            VoxelData& piece = (*fragments)[k];
            EXPECT_EQ(piece.length, expected[k].end - expected[k].min);
            for (int i = 0; i < piece.Volume(); ++i)
                ASSERT_TRUE(piece.voxels[i].Equals(expected[k].cells[static_cast<std::size_t>(i)]))
                    << "round " << round << " piece " << k << " cell " << i;
            // Must come after the last read of the piece's voxels, since it gives up their
            // storage.
            piece.Dispose();
        }
    }
}

TEST_F(IsolatorTest, ProcessorRefusesLabelsNoLabellingCouldGive) {
    const VoxelData data = Grid({2, 2, 2}, [](int, int, int) { return true; });
    Krumbel::IsolationProcessor processor(data);
    std::vector<IsolationLabel> labels(8, 1);
    // Eight cells can be given eight labels at most, so even when numbering starts at 2 no label
    // could pass 9.
    labels[3] = 1000;
    Engine::NativeArray<IsolationLabel> array(std::span<const IsolationLabel>(labels), Engine::Allocator::Persistent);
    processor.ProcessIsolationData(array);
    std::optional<std::vector<Vector3>> positions;
    // The bad label is reported here; the call to ProcessIsolationData before it must return
    // normally.
    EXPECT_THROW(processor.CreateFragments(data, positions), std::out_of_range);
}

TEST_F(IsolatorTest, PooledLabellingMatchesAndReleasedWrappersIgnoreBegin) {
    std::mt19937 random(4);
    const VoxelData data = RandomGrid({40, 40, 40}, random, 55);
    // Computed before the pool scope opens, so the expected labels come from the inline executor
    // and the comparison is between the two.
    const std::vector<IsolationLabel> expected = Label(data, IsolationOrigin::YNeg);
    Engine::JobExecutorScope pool(Engine::ExecutorKind::ThreadPool);
    CCL_Isolator isolator(IsolationOrigin::YNeg, data);
    EXPECT_EQ(isolator.labelingNative[0], 0u) << "labels start zero-filled";
    isolator.Begin(data);
    // Asked for straight after Begin without polling, so GetResults has to deliver the finished
    // labels even when the work runs on the pool.
    EXPECT_EQ(isolator.GetResults().ToVector(), expected);
    isolator.Dispose();
    // A second Dispose must do no harm, and Begin after it must do nothing: the isolator reports
    // finished and its results have length 0.
    isolator.Dispose();
    isolator.Begin(data);
    EXPECT_TRUE(isolator.IsFinished());
    EXPECT_EQ(isolator.GetResults().Length(), 0);
}

} // namespace
