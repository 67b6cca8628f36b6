/*
 * Checks the greedy meshing job against a slow, plain reference by comparing the bytes of whole
 * meshes. A test builds a voxel grid, walks it cell by cell into the expected lists, runs the job
 * over the same grid and compares vertices, triangles, normals and colours element by element.
 * Order counts as much as content, so the reference fixes the sequence of planes, quads, corners
 * and indices too. Both sides must use the same palette, scale and axis range. The last test sends
 * the same expected lists against the two mesher classes and also checks the index format they
 * choose.
 */
#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"
#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Mesher/GreedyMesher.hpp"
#include "voxel/Scripts/Jobs/Mesher/TripleGreedyMesher.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;
using Krumbel::GreedyMesherJob;
using Krumbel::Voxel;
using Krumbel::VoxelData;

// Five entries, shared by the grids built here and by the reference walk, which looks colours up
// in this constant and not in the data it is given. Valid indices are 0 to 4; the value 200 used
// further down lies past the end on purpose.
const std::vector<Vector4> palette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};

// The common form both sides are brought into before comparison: signed indices and four-component
// colours, whatever types the job or the mesh uses.
struct Lists {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<Vector4> colors;
};

// The greedy walk cell by cell over a voxel mask, as plainly as it can be written: the oracle for the job.
Lists ReferenceMesh(const VoxelData& data, float s, int startD, int endD) {
    // Sweeps each axis d in [startD, endD) plane by plane. Every plane first fills a mask with the
    // faces lying on it, then is cut into rectangles, each grown along u first and v second.
    Lists out;
    const Vector3Int size = data.length;
    auto cell = [&](const int x[3]) { return data.voxels[VoxelData::To1D(x[0], x[1], x[2], size)]; };
    for (int d = startD; d < endD; ++d) {
        // The other two axes in cyclic order, so d = 1 gives u = 2 and v = 0. Swapping them would
        // change which way quads grow first, and with it the order and shape of the output.
        const int u = (d + 1) % 3, v = (d + 2) % 3;
        std::vector<Voxel> mask(static_cast<std::size_t>(size[u]) * size[v]);
        int x[3] = {0, 0, 0};
        // x[d] names the cell below the plane, so it starts at -1 and a length of 3 gives four
        // planes: -1, 0, 1 and 2. The increment sits between the mask and the quads.
        for (x[d] = -1; x[d] < size[d];) {
            std::size_t n = 0;
            for (x[v] = 0; x[v] < size[v]; ++x[v])
                for (x[u] = 0; x[u] < size[u]; ++x[u], ++n) {
                    int next[3] = {x[0], x[1], x[2]};
                    ++next[d];
                    // Outside the grid counts as empty, which gives border cells their outer
                    // faces. The range tests also keep the lookup from running outside the voxel
                    // array.
                    const Voxel a = x[d] >= 0 ? cell(x) : Voxel::emptyVoxel;
                    const Voxel b = x[d] < size[d] - 1 ? cell(next) : Voxel::emptyVoxel;
                    Voxel face;
                    // Compares filled against empty, not the raw flags: two neighbours with flags
                    // 3 and 1 are both filled and have no face between them.
                    if ((a.active != 0) != (b.active != 0)) {
                        // The mask keeps just the colour and the side: 2 when the lower cell is
                        // filled and the face looks along +d, 1 when it looks along -d. The filled
                        // flag is not carried over.
                        face.color = a.active != 0 ? a.color : b.color;
                        face.normal = a.active != 0 ? 2 : 1;
                    }
                    mask[n] = face;
                }
            // From here x[d] is the upper cell, whose low side is the plane. A lone cell at 0 has
            // its faces at planes 0 and 1, which the half-cell shift below places at -0.5 and 0.5.
            ++x[d];
            n = 0;
            for (int j = 0; j < size[v]; ++j)
                for (int i = 0; i < size[u];) {
                    // n equals i + j * size[u] throughout, so both must advance by the same
                    // amount.
                    const Voxel face = mask[n];
                    if (face.normal == 0) {
                        ++i, ++n;
                        continue;
                    }
                    int w = 1, h = 1;
                    // The bound on i + w stops a run at the end of its row; without it the next
                    // row's first cell could be joined on.
                    while (i + w < size[u] && mask[n + w].Equals(face))
                        ++w;
                    // A row is added only if all w of its cells match. With w = 3 and a mismatch
                    // in the third cell of the next row, rowMatches turns false, h grows by 0 and
                    // the quad ends there.
                    for (bool rowMatches = true; rowMatches && j + h < size[v]; h += rowMatches)
                        for (int k = 0; k < w; ++k)
                            rowMatches = rowMatches && mask[n + k + h * size[u]].Equals(face);
                    // f flips the winding with the facing. For f = 1 the offsets are 0, 1, 3 and
                    // 3, 2, 0; for f = -1 they are 0, 3, 1 and 3, 0, 2, the same two triangles
                    // turned round.
                    const int f = face.normal == 2 ? -1 : 1;
                    const int vi = static_cast<int>(out.vertices.size());
                    for (int index : {vi, vi + 2 - f, vi + 2 + f, vi + 3, vi + 1 + f, vi + 1 - f})
                        out.triangles.push_back(index);
                    // Overwriting x[u] and x[v] is harmless, since the mask loops reset both for
                    // the next plane; x[d] must stay as it is.
                    x[u] = i, x[v] = j;
                    Vector3 bl(x[0] - 0.5f, x[1] - 0.5f, x[2] - 0.5f), du, dv, normal;
                    du[u] = static_cast<float>(w);
                    dv[v] = static_cast<float>(h);
                    for (const Vector3& corner : {bl, bl + dv, bl + du, bl + du + dv})
                        out.vertices.push_back(corner * s);
                    // Negating the integer before the cast gives exactly 1 or -1, and the other
                    // two components are left untouched, so no negative zero can arise.
                    normal[d] = static_cast<float>(-f);
                    for (int k = 0; k < 4; ++k) {
                        out.normals.push_back(normal);
                        out.colors.push_back(face.color < std::ssize(palette) ? palette[face.color]
                                                                              : GreedyMesherJob::missingColor);
                    }
                    // Clears the whole rectangle, so that later rows skip cells already covered
                    // instead of emitting them again.
                    for (int l = 0; l < h; ++l)
                        std::fill_n(mask.begin() + static_cast<std::ptrdiff_t>(n + l * size[u]), w, Voxel::emptyVoxel);
                    i += w, n += w;
                }
        }
    }
    return out;
}

// The span parameter keeps T from being deduced from a vector, so callers name it. Comparing bytes
// tells 0 from -0, which == would treat as equal.
template <class T>
::testing::AssertionResult SameBytes(const std::vector<T>& expected, std::span<const T> actual) {
    // Must come first: the loop indexes both lists by the expected length.
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << expected.size() << " expected, " << actual.size() << " written";
    for (std::size_t k = 0; k < expected.size(); ++k)
        if (std::memcmp(&expected[k], &actual[k], sizeof(T)) != 0)
            return ::testing::AssertionFailure() << "first difference at element " << k;
    return ::testing::AssertionSuccess();
}

// Runs the job itself over the data with its own lists.
class JobRig {
public:
    // Fills the job from the data and the rig's own lists, executes it, checks the vertex count,
    // the scratch bound and the extent, then returns copies, so a later run can refill the lists
    // without touching earlier results.
    Lists Run(const VoxelData& data, float s, int startD, int endD) {
        GreedyMesherJob job;
        job.inputVoxels = data.voxels;
        job.inputPalette = data.palette;
        job.inputSize = data.length;
        job.inputTargetSize = s;
        job.vertices = &_vertices;
        job.triangles = &_triangles;
        job.normals = &_normals;
        job.colors = &_colors;
        job.extent = _extent;
        job.scratch = &_scratch;
        job.startD = startD;
        job.endD = endD;
        job.Execute();
        EXPECT_EQ(job.vertIndex, std::ssize(_vertices));
        EXPECT_LE(_scratch.Bytes(), Krumbel::GreedyScratch::keptBytes);
        Lists out{_vertices, std::vector<int>(_triangles.begin(), _triangles.end()), _normals, {}};
        for (const Engine::Color& c : _colors)
            out.colors.emplace_back(c.r, c.g, c.b, c.a);
        ExpectExtentOf(out.vertices);
        return out;
    }

private:
    // The extent is the box of the positions, zero without any.
    void ExpectExtentOf(const std::vector<Vector3>& positions) const {
        // Seeded from the first position and not from zero, as a box that lies away from the
        // origin would otherwise be stretched to reach it.
        Vector3 lo, hi;
        if (!positions.empty()) lo = hi = positions[0];
        for (const Vector3& p : positions) {
            lo = Vector3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
            hi = Vector3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
        }
        EXPECT_EQ(std::memcmp(&_extent[0], &lo, sizeof(lo)), 0);
        EXPECT_EQ(std::memcmp(&_extent[1], &hi, sizeof(hi)), 0);
    }

    // Kept between runs as a mesher keeps them, so later runs refill lists and scratch used before.
    std::vector<Vector3> _vertices;
    std::vector<std::uint32_t> _triangles;
    std::vector<Vector3> _normals;
    std::vector<Engine::Color> _colors;
    // Two elements: the low corner at 0 and the high corner at 1.
    Engine::NativeArray<Vector3> _extent{2, Engine::Allocator::Persistent};
    Krumbel::GreedyScratch _scratch;
};

::testing::AssertionResult SameLists(const Lists& expected, const Lists& actual) {
    // All four comparisons run, and the first failure in the order vertices, triangles, normals,
    // colours is returned.
    for (const auto& check :
         {SameBytes<Vector3>(expected.vertices, actual.vertices), SameBytes<int>(expected.triangles, actual.triangles),
          SameBytes<Vector3>(expected.normals, actual.normals), SameBytes<Vector4>(expected.colors, actual.colors)})
        if (!check) return check;
    return ::testing::AssertionSuccess();
}

// Calls cell once per position with x running fastest, then y, then z. Callbacks that draw random
// numbers depend on this order to give the same grid for the same seed.
VoxelData Grid(Vector3Int length, const std::function<Voxel(int, int, int)>& cell) {
    std::vector<Voxel> cells(static_cast<std::size_t>(length.x) * length.y * length.z);
    for (int z = 0; z < length.z; ++z)
        for (int y = 0; y < length.y; ++y)
            for (int x = 0; x < length.x; ++x)
                cells[static_cast<std::size_t>(VoxelData::To1D(x, y, z, length))] = cell(x, y, z);
    return VoxelData(cells, palette, length);
}

// Filled with the given chance; colours come in blocks so faces merge in both directions, with a sprinkle of
// single odd cells, filled flags other than 1 and colours past the palette.
VoxelData PatchyGrid(Vector3Int length, std::mt19937& random, double fill, int colors) {
    // Block edges are 1 to 6 cells long. With block 3 and 4 colours, cell (7, 4, 1) gets (2 + 2 *
    // 1 + 3 * 0) % 4 = 0.
    const int block = 1 + static_cast<int>(random() % 6);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    VoxelData data = Grid(length, [&](int x, int y, int z) {
        // Draws lie in [0, 1), so a fill of 1.0 leaves no cell empty.
        if (chance(random) >= fill) return Voxel::emptyVoxel;
        int color = (x / block + 2 * (y / block) + 3 * (z / block)) % colors;
        if (chance(random) < 0.03) color = static_cast<int>(random() % palette.size());
        return Voxel(static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(chance(random) < 0.1 ? 3 : 1));
    });
    for (Voxel& cell : data.voxels)
        if (cell.active != 0 && chance(random) < 0.02) cell.color = 200;
    return data;
}

std::string Describe(Vector3Int size, int startD, int endD) {
    return std::to_string(size.x) + "x" + std::to_string(size.y) + "x" + std::to_string(size.z) + " axes [" +
           std::to_string(startD) + ", " + std::to_string(endD) + ")";
}

TEST(GreedyMesherJobTest, MatchesTheCellByCellWalkOnRandomGrids) {
    std::mt19937 random(2024);
    // Many lengths lie on or beside multiples of 64, along each axis in turn, and the flat and
    // single-row grids leave an axis with nothing to merge along.
    std::vector<Vector3Int> sizes = {{1, 1, 1},   {1, 1, 9},   {1, 13, 1},  {17, 1, 1},  {64, 1, 1},  {1, 64, 1},
                                     {1, 1, 64},  {65, 2, 3},  {3, 65, 2},  {2, 3, 65},  {63, 5, 4},  {70, 70, 1},
                                     {1, 70, 70}, {129, 2, 2}, {2, 130, 3}, {3, 2, 131}, {33, 40, 47}};
    for (int round = 0; round < 40; ++round)
        sizes.emplace_back(1 + random() % 20, 1 + random() % 20, 1 + random() % 20);
    // One rig serves all sizes, so small grids run on lists and scratch left by larger ones, and
    // leftovers would show up as differences.
    JobRig rig;
    const double fills[] = {0.08, 0.5, 0.85, 1.0};
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const Vector3Int size = sizes[k];
        const VoxelData data = PatchyGrid(size, random, fills[k % 4], 1 + static_cast<int>(k % 4));
        // Both scales are exact in binary, as are the half-cell positions, so the byte comparison
        // does not hinge on the order of the arithmetic.
        const float s = k % 2 ? 0.5f : 1.25f;
        EXPECT_TRUE(SameLists(ReferenceMesh(data, s, 0, 3), rig.Run(data, s, 0, 3))) << Describe(size, 0, 3);
        for (int d = 0; d < 3; ++d)
            EXPECT_TRUE(SameLists(ReferenceMesh(data, s, d, d + 1), rig.Run(data, s, d, d + 1)))
                << Describe(size, d, d + 1);
    }
}

TEST(GreedyMesherJobTest, LargeMergedAreasMatchTheCellByCellWalk) {
    // A filled box with a tunnel and a differently coloured slab, in a grid wider than one row word.
    const Vector3Int size(100, 67, 9);
    const VoxelData data = Grid(size, [](int x, int y, int z) {
        // The tunnel is 4 cells high and 1 deep and runs through the whole length in x, so it
        // opens both end faces and adds four inner walls.
        if (x < 2 || y < 3 || (y > 30 && y < 35 && z == 4)) return Voxel::emptyVoxel;
        return Voxel(static_cast<std::uint8_t>(x >= 60 && x < 70 ? 1 : 0), 1);
    });
    JobRig rig;
    const Lists expected = ReferenceMesh(data, 1.f, 0, 3);
    EXPECT_TRUE(SameLists(expected, rig.Run(data, 1.f, 0, 3)));
    // The walk gives 32 quads here, 128 vertices: 8 across x, where the tunnel mouth splits each
    // end into 4, and 12 each across y and z, where the slab cuts each area into 3.
    EXPECT_LT(expected.vertices.size(), 4u * 60); // merging happened, so the comparison covered wide quads
}

TEST(GreedyMesherJobTest, GridsWithAFaceInNearlyEverySlotMatchTheCellByCellWalk) {
    // A three-dimensional checkerboard: no two faces merge, so a first run writes as many quads as its lists are
    // first sized for on small grids, and grows past a chunk on the larger ones.
    for (const Vector3Int size : {Vector3Int(1, 1, 1), Vector3Int(2, 1, 1), Vector3Int(3, 3, 3), Vector3Int(4, 5, 6),
                                  Vector3Int(9, 9, 9), Vector3Int(17, 16, 15)}) {
        const VoxelData data = Grid(size, [](int x, int y, int z) {
            // Inside the grid every plane slot holds a face, but neighbouring ones look in
            // opposite directions, and that alone keeps them apart.
            return (x + y + z) % 2 == 0 ? Voxel(static_cast<std::uint8_t>(x % 2), 1) : Voxel::emptyVoxel;
        });
        for (const auto& [startD, endD] : {std::pair{0, 3}, {0, 1}, {1, 2}, {2, 3}}) {
            // A new rig for each run, so the lists start without capacity from an earlier mesh.
            JobRig fresh;
            EXPECT_TRUE(SameLists(ReferenceMesh(data, 1.f, startD, endD), fresh.Run(data, 1.f, startD, endD)))
                << Describe(size, startD, endD);
        }
    }
}

TEST(GreedyMesherJobTest, NormalsAreUnitStepsWithoutNegativeZeros) {
    // Byte-exact comparisons and hashes of meshes see the sign of a zero, though drawing does not.
    const VoxelData data = Grid({1, 1, 1}, [](int, int, int) { return Voxel(0, 1); });
    JobRig rig;
    const Lists mesh = rig.Run(data, 1.f, 0, 3);
    // Three axes with two faces each and four normals per face; k / 8 is therefore the axis and k
    // % 8 picks the face.
    ASSERT_EQ(mesh.normals.size(), 24u);
    for (std::size_t k = 0; k < mesh.normals.size(); ++k) {
        Vector3 n = mesh.normals[k];
        const int d = static_cast<int>(k / 8);
        const float toward = k % 8 < 4 ? -1.f : 1.f; // the cell's -d face comes first
        for (int c = 0; c < 3; ++c) {
            const float expected = c == d ? toward : 0.f;
            EXPECT_EQ(std::memcmp(&n[c], &expected, sizeof(float)), 0) << "normal " << k << " component " << c;
        }
    }
}

TEST(GreedyMesherJobTest, ScratchOverTheBoundIsGivenBackAfterTheRun) {
    // The rows along z alone take 512 * 512 words, past what a mesher keeps between runs.
    const VoxelData data = Grid({512, 512, 2}, [](int x, int y, int z) {
        return (x / 7 + y / 5 + z) % 3 == 0 ? Voxel(static_cast<std::uint8_t>(x % 2), 1) : Voxel::emptyVoxel;
    });
    JobRig rig;
    EXPECT_TRUE(SameLists(ReferenceMesh(data, 1.f, 0, 3), rig.Run(data, 1.f, 0, 3))); // the rig checks the bound
    // Reuses the rig after the large run, so the job must also work from scratch that has been
    // given back.
    const VoxelData small = Grid({5, 6, 7}, [](int x, int, int) { return x == 2 ? Voxel(1, 1) : Voxel::emptyVoxel; });
    EXPECT_TRUE(SameLists(ReferenceMesh(small, 1.f, 0, 3), rig.Run(small, 1.f, 0, 3)));
}

// Rows of cells alternating in colour, every other row filled: each full row of 62 gives 250 quads that never
// merge. 65 full rows give 65000 vertices; ending on 60 cells, a gap and a lone cell gives 64992.
VoxelData StripeGrid(bool full) {
    // A full row has 62 faces on each of four long sides and 2 ends: 250. The broken row has 60 *
    // 4 + 2 = 242 plus 6 for the lone cell, 248. The empty rows between keep the long sides
    // exposed.
    return Grid({62, 129, 1}, [full](int x, int y, int) {
        if (y % 2 != 0) return Voxel::emptyVoxel;
        if (!full && y == 128 && x == 60) return Voxel::emptyVoxel;
        return Voxel(static_cast<std::uint8_t>(x % 2), 1);
    });
}

TEST(GreedyMesherJobTest, MeshersMatchTheCellByCellWalkAcrossTheIndexWidthSwitch) {
    struct Case {
        bool full;
        std::size_t vertices;
        Engine::IndexFormat format;
    };
    // The two cases pin the switch to 32-bit indices between 64992 and 65000 vertices, so it comes
    // before the 16-bit range is used up.
    for (const Case& c :
         {Case{false, 64992, Engine::IndexFormat::UInt16}, Case{true, 65000, Engine::IndexFormat::UInt32}}) {
        const VoxelData data = StripeGrid(c.full);
        const Lists expected = ReferenceMesh(data, 1.f, 0, 3);
        // Guards the premise: if the stripes gave another count, the format check below would no
        // longer test the switch.
        ASSERT_EQ(expected.vertices.size(), c.vertices);
        Krumbel::GreedyMesher single(1.f, data);
        Krumbel::TripleGreedyMesher triple(1.f, data);
        for (Krumbel::MesherBase* mesher :
             {static_cast<Krumbel::MesherBase*>(&single), static_cast<Krumbel::MesherBase*>(&triple)}) {
            mesher->Prepare(data);
            const std::shared_ptr<Engine::Mesh> mesh = mesher->CreateMeshInstantly();
            const std::vector<Vector3> vertices = mesh->vertices(), normals = mesh->normals();
            const std::vector<int> triangles = mesh->triangles();
            std::vector<Vector4> colors;
            for (const Engine::Color& color : mesh->colors())
                colors.emplace_back(color.r, color.g, color.b, color.a);
            EXPECT_TRUE(SameLists(expected, Lists{vertices, triangles, normals, colors})) << c.vertices;
            EXPECT_EQ(mesh->indexFormat(), c.format) << c.vertices;
        }
    }
}

} // namespace
