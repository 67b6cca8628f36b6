#include "voxel/Scripts/Jobs/Mesher/GreedyFaceCount.hpp"
#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"

#include "engine/render/MeshBufferPool.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Engine::Vector3Int;
using Krumbel::GreedyFaceCount;
using Krumbel::Voxel;
using Krumbel::VoxelData;

struct FilledGrid {
    Vector3Int size;
    std::vector<bool> filled;

    bool At(int x, int y, int z) const {
        if (x < 0 || y < 0 || z < 0 || x >= size.x || y >= size.y || z >= size.z) return false;
        return filled[static_cast<std::size_t>(VoxelData::To1D(x, y, z, size))];
    }
    int Words() const { return (size.x + 63) / 64; }

    // One row per (y, z), bit x % 64 of word x / 64.
    std::vector<std::uint64_t> Rows() const {
        std::vector<std::uint64_t> rows(static_cast<std::size_t>(size.y) * size.z * Words());
        for (int z = 0; z < size.z; ++z)
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x)
                    if (At(x, y, z))
                        rows[(static_cast<std::size_t>(y) + static_cast<std::size_t>(z) * size.y) * Words() + x / 64] |=
                            std::uint64_t{1} << (x % 64);
        return rows;
    }

    // Cell by cell: a filled cell's side along d is a face when the cell beside it is empty or outside.
    std::size_t Faces(int firstAxis, int lastAxis) const {
        std::size_t faces = 0;
        for (int z = 0; z < size.z; ++z)
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) {
                    if (!At(x, y, z)) continue;
                    for (int d = firstAxis; d < lastAxis; ++d) {
                        const int step[3] = {d == 0, d == 1, d == 2};
                        faces += !At(x - step[0], y - step[1], z - step[2]);
                        faces += !At(x + step[0], y + step[1], z + step[2]);
                    }
                }
        return faces;
    }

    VoxelData Data() const {
        std::vector<Voxel> cells(filled.size());
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (filled[k]) cells[k] = Voxel(static_cast<std::uint8_t>(k % 3), 1);
        const std::vector<Engine::Vector4> palette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        return VoxelData(cells, palette, size);
    }
};

FilledGrid RandomGrid(Vector3Int size, double fill, std::mt19937& random) {
    FilledGrid grid{size, std::vector<bool>(static_cast<std::size_t>(size.x) * size.y * size.z)};
    std::bernoulli_distribution filled(fill);
    for (std::size_t k = 0; k < grid.filled.size(); ++k)
        grid.filled[k] = filled(random);
    return grid;
}

struct OutputLists {
    std::vector<Engine::Vector3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    std::vector<Engine::Color> colors;
};

// One first run: new lists and no scratch kept from an earlier one.
OutputLists FirstRun(const VoxelData& data, int firstAxis, int lastAxis) {
    OutputLists lists;
    Krumbel::GreedyMesherJob job;
    job.inputVoxels = data.voxels;
    job.inputPalette = data.palette;
    job.inputSize = data.length;
    job.vertices = &lists.vertices;
    job.triangles = &lists.triangles;
    job.normals = &lists.normals;
    job.colors = &lists.colors;
    job.startD = firstAxis;
    job.endD = lastAxis;
    job.Execute();
    return lists;
}

std::size_t QuadsOf(const VoxelData& data, int firstAxis, int lastAxis) {
    return FirstRun(data, firstAxis, lastAxis).vertices.size() / 4;
}

FilledGrid Checkerboard(Vector3Int size) {
    FilledGrid grid{size, std::vector<bool>(static_cast<std::size_t>(size.x) * size.y * size.z)};
    for (int z = 0; z < size.z; ++z)
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                grid.filled[static_cast<std::size_t>(VoxelData::To1D(x, y, z, size))] = (x + y + z) % 2 == 0;
    return grid;
}

std::string Describe(Vector3Int size, double fill) {
    return std::to_string(size.x) + "x" + std::to_string(size.y) + "x" + std::to_string(size.z) + " filled " +
           std::to_string(fill);
}

// Rows one word long and several, x lengths on and beside word edges (where a face may sit on the last bit), flat
// grids along every axis, empty and full ones.
TEST(GreedyFaceCountTest, CountsEveryVisibleFaceOfTheAxesAsked) {
    std::mt19937 random(11);
    const std::vector<Vector3Int> sizes = {{1, 1, 1},   {63, 2, 3}, {64, 3, 2}, {65, 2, 2},   {128, 2, 2},
                                           {130, 3, 1}, {1, 40, 1}, {1, 1, 40}, {17, 19, 23}, {70, 5, 9}};
    for (const Vector3Int size : sizes)
        for (double fill : {0.0, 0.3, 0.7, 1.0}) {
            const FilledGrid grid = RandomGrid(size, fill, random);
            const std::vector<std::uint64_t> rows = grid.Rows();
            for (auto [first, last] : {std::pair{0, 3}, {0, 1}, {1, 2}, {2, 3}, {-1, 5}, {2, 1}})
                EXPECT_EQ(GreedyFaceCount::Count(rows.data(), size, grid.Words(), first, last),
                          grid.Faces(std::max(first, 0), std::min(last, 3)))
                    << Describe(size, fill) << " axes [" << first << ", " << last << ")";
        }
}

TEST(GreedyFaceCountTest, AnEmptyGridSizeHasNoFaces) {
    const std::uint64_t row = ~std::uint64_t{0};
    EXPECT_EQ(GreedyFaceCount::Count(&row, {0, 1, 1}, 1, 0, 3), 0u);
    EXPECT_EQ(GreedyFaceCount::Count(&row, {64, 1, 0}, 1, 0, 3), 0u);
}

// The count sizes the lists of a first mesh: no mesh may have more quads, and where no two faces can merge (every
// neighbour across a face differs) it has exactly as many.
TEST(GreedyFaceCountTest, BoundsTheQuadsOfTheGreedyMesh) {
    std::mt19937 random(5);
    for (const Vector3Int size : {Vector3Int(9, 10, 11), Vector3Int(66, 7, 5)})
        for (double fill : {0.2, 0.5, 0.9}) {
            const FilledGrid grid = RandomGrid(size, fill, random);
            const std::vector<std::uint64_t> rows = grid.Rows();
            for (auto [first, last] : {std::pair{0, 3}, {1, 2}})
                EXPECT_LE(QuadsOf(grid.Data(), first, last),
                          GreedyFaceCount::Count(rows.data(), size, grid.Words(), first, last))
                    << Describe(size, fill);
        }
    const FilledGrid checkerboard = Checkerboard({13, 12, 11});
    const std::vector<std::uint64_t> rows = checkerboard.Rows();
    EXPECT_EQ(QuadsOf(checkerboard.Data(), 0, 3),
              GreedyFaceCount::Count(rows.data(), checkerboard.size, checkerboard.Words(), 0, 3));
}

template <class T>
bool HoldsLittleMoreThanItUses(const std::vector<T>& list) {
    return list.capacity() <= 4 * list.size() ||
           list.capacity() * sizeof(T) < Engine::MeshBufferPool::retainMinimumBytes;
}

// A first run takes its buffers once, for every face: where each face is a quad they end exactly full, having
// never grown. Where faces merge into far fewer quads, the mesh is not left holding room for all of them.
TEST(GreedyFaceCountTest, AFirstRunSizesItsListsOnceAndKeepsLittleSpareRoom) {
    Engine::MeshBufferPool::Clear();
    const OutputLists exact = FirstRun(Checkerboard({30, 31, 32}).Data(), 0, 3);
    ASSERT_FALSE(exact.vertices.empty());
    EXPECT_EQ(exact.vertices.capacity(), exact.vertices.size());
    EXPECT_EQ(exact.normals.capacity(), exact.normals.size());
    EXPECT_EQ(exact.colors.capacity(), exact.colors.size());
    EXPECT_EQ(exact.triangles.capacity(), exact.triangles.size());

    const Vector3Int size(60, 50, 40);
    const FilledGrid solid{size, std::vector<bool>(static_cast<std::size_t>(size.x) * size.y * size.z, true)};
    const OutputLists merged = FirstRun(solid.Data(), 0, 3);
    ASSERT_FALSE(merged.vertices.empty());
    EXPECT_TRUE(HoldsLittleMoreThanItUses(merged.vertices)) << merged.vertices.capacity();
    EXPECT_TRUE(HoldsLittleMoreThanItUses(merged.normals)) << merged.normals.capacity();
    EXPECT_TRUE(HoldsLittleMoreThanItUses(merged.colors)) << merged.colors.capacity();
    EXPECT_TRUE(HoldsLittleMoreThanItUses(merged.triangles)) << merged.triangles.capacity();
    Engine::MeshBufferPool::Clear();
}

} // namespace
