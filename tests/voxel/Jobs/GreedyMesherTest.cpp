/*
 * Checks that two voxel meshers turn a grid of coloured cells into the same merged quads. Helpers
 * build a grid from a callable or a seeded generator, create either mesher behind the shared base
 * class, and drive it through Prepare, StartBuildMesh and CompleteMeshBuilding in that order. The
 * mesh is then compared with hand-counted faces, with the other mesher's output byte by byte, or
 * with an area count taken straight from the cells. Further tests cover empty grids, repeated
 * requests, refused input and the release of native storage while a job may still be in flight.
 */
#include "voxel/Scripts/Jobs/Mesher/GreedyMesher.hpp"
#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Mesher/TripleGreedyMesher.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using Engine::Mesh;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;
using Krumbel::GreedyMesher;
using Krumbel::IVoxMesher;
using Krumbel::TripleGreedyMesher;
using Krumbel::Voxel;
using Krumbel::VoxelData;

enum class Kind { Single, Triple };
constexpr Kind kinds[] = {Kind::Single, Kind::Triple};
const char* NameOf(Kind kind) {
    return kind == Kind::Single ? "single" : "triple";
}

// Returns the base type so that one test body can run against both meshers. The mesher is tied to
// the size of the data given here; a later Prepare with other dimensions throws.
std::unique_ptr<Krumbel::MesherBase> MakeMesher(Kind kind, float voxelSize, const VoxelData& data) {
    if (kind == Kind::Single) return std::make_unique<GreedyMesher>(voxelSize, data);
    return std::make_unique<TripleGreedyMesher>(voxelSize, data);
}

// Valid colour indices are 0 to 3; a test that wants an index outside the palette has to go beyond
// that.
const std::vector<Vector4> palette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};

// Calls the callable once per cell with x running fastest, then y, then z. That fixed order
// matters when the callable draws random numbers, because it decides which cell gets which draw.
VoxelData Grid(Vector3Int length, const std::function<Voxel(int, int, int)>& cell) {
    std::vector<Voxel> cells(static_cast<std::size_t>(length.x * length.y * length.z));
    for (int z = 0; z < length.z; ++z)
        for (int y = 0; y < length.y; ++y)
            for (int x = 0; x < length.x; ++x)
                cells[static_cast<std::size_t>(VoxelData::To1D(x, y, z, length))] = cell(x, y, z);
    return VoxelData(cells, palette, length);
}

// Equal seeds give equal grids, which lets a test rebuild a grid it has changed. About half the
// cells are filled, with a filled flag of 1 to 3, so the meshers meet differing nonzero flags. The
// colour count must be at least 1 because it is used as a divisor.
VoxelData RandomGrid(Vector3Int length, unsigned seed, int colors = 2) {
    std::mt19937 random(seed);
    return Grid(length, [&](int, int, int) {
        return random() % 2
                   ? Voxel(static_cast<std::uint8_t>(random() % colors), static_cast<std::uint8_t>(1 + random() % 3))
                   : Voxel::emptyVoxel;
    });
}

// The three calls must come in this order. Running the whole sequence again on one mesher is
// allowed and picks up the cells as they are at that moment.
std::shared_ptr<Mesh> BuildInSteps(IVoxMesher& mesher, const VoxelData& data) {
    mesher.Prepare(data);
    mesher.StartBuildMesh();
    return mesher.CompleteMeshBuilding();
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // The empty check comes first because data() of an empty vector may be null, which memcmp must
    // not be given. Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as
    // different here.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

void ExpectIdentical(const Mesh& a, const Mesh& b, const char* what) {
    EXPECT_TRUE(SameBytes(a.vertices(), b.vertices())) << what;
    EXPECT_TRUE(SameBytes(a.normals(), b.normals())) << what;
    EXPECT_TRUE(SameBytes(a.colors(), b.colors())) << what;
    EXPECT_TRUE(SameBytes(a.triangles(), b.triangles())) << what;
    EXPECT_EQ(a.indexFormat(), b.indexFormat()) << what;
    EXPECT_EQ(a.subMeshCount(), b.subMeshCount()) << what;
    // The bounds are copied into locals because memcmp needs an address to read from.
    const Engine::Bounds ab = a.bounds(), bb = b.bounds();
    EXPECT_EQ(std::memcmp(&ab, &bb, sizeof(ab)), 0) << what;
}

// Works because quads do not share vertices: a lone voxel has 6 quads and so 24 vertices, not 8.
int QuadCount(const Mesh& mesh) {
    return mesh.vertexCount() / 4;
}

// Pins the exact layout of the output: 6 faces with 4 vertices and 6 indices each give 24 and 36.
// Any change to the face order, corner order or winding shows up here first.
TEST(GreedyMesherTest, SingleVoxelGivesSixFacesInAxisOrder) {
    const float s = 0.5f;
    VoxelData data = Grid({1, 1, 1}, [](int, int, int) { return Voxel(2, 1); });
    for (Kind kind : kinds) {
        auto mesher = MakeMesher(kind, s, data);
        const std::shared_ptr<Mesh> mesh = BuildInSteps(*mesher, data);
        ASSERT_TRUE(mesh) << NameOf(kind);
        const std::vector<Vector3> v = mesh->vertices();
        const std::vector<Vector3> n = mesh->normals();
        const std::vector<int> t = mesh->triangles();
        ASSERT_EQ(v.size(), 24u) << NameOf(kind);
        ASSERT_EQ(t.size(), 36u) << NameOf(kind);
        // Corners of the -x face in cell units, with z changing before y. Scaled by s they lie at
        // -0.25 and 0.25, so cell 0 is centred on the origin instead of starting there.
        const Vector3 firstCorners[] = {
            {-0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(v[static_cast<std::size_t>(i)], firstCorners[i] * s) << NameOf(kind) << " corner " << i;
            EXPECT_EQ(n[static_cast<std::size_t>(i)], Vector3(-1, 0, 0)) << NameOf(kind);
            EXPECT_EQ(n[static_cast<std::size_t>(4 + i)], Vector3(1, 0, 0)) << NameOf(kind);
        }
        // The two x quads wind in opposite directions. Less its base of 4, the second quad reads
        // 0, 3, 1, 3, 0, 2 against 0, 1, 3, 3, 2, 0 for the first, which turns both outward.
        EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 12), (std::vector<int>{0, 1, 3, 3, 2, 0, 4, 7, 5, 7, 4, 6}))
            << NameOf(kind);
        // Then the y faces (-y, +y) and the z faces (-z, +z).
        const Vector3 sides[] = {{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(n[static_cast<std::size_t>(8 + 4 * q)], sides[q]) << NameOf(kind) << " quad " << q + 2;
        for (const Engine::Color& c : mesh->colors())
            EXPECT_EQ(c, Engine::Color(0, 0, 1, 1)) << NameOf(kind);
        EXPECT_EQ(mesh->indexFormat(), Engine::IndexFormat::UInt16);
        EXPECT_EQ(mesh->bounds().center, Vector3(0, 0, 0));
        EXPECT_EQ(mesh->bounds().size(), Vector3(s, s, s));
    }
}

// One box needs 6 quads. With two colours the four long sides split in two while the end caps stay
// whole, so 4 * 2 + 2 = 10. Flags 1 and 2 both mean filled and must not split a face.
TEST(GreedyMesherTest, NeighbouringFacesMergeByColourAndFilledFlag) {
    struct Case {
        const char* what;
        Voxel left, right;
        int quads;
    };
    for (const Case& c :
         {Case{"one colour", Voxel(0, 1), Voxel(0, 1), 6}, Case{"two colours", Voxel(0, 1), Voxel(1, 1), 10},
          Case{"filled flags 1 and 2", Voxel(3, 1), Voxel(3, 2), 6}}) {
        VoxelData data = Grid({2, 1, 1}, [&](int x, int, int) { return x == 0 ? c.left : c.right; });
        for (Kind kind : kinds) {
            auto mesher = MakeMesher(kind, 1.f, data);
            const std::shared_ptr<Mesh> mesh = BuildInSteps(*mesher, data);
            EXPECT_EQ(QuadCount(*mesh), c.quads) << c.what << " " << NameOf(kind);
            // No face may lie on the plane between the two cells.
            const std::vector<Vector3> v = mesh->vertices(), n = mesh->normals();
            // Steps from quad to quad and looks at the first vertex, which is enough because the
            // four corners of an x face share one x. Cell 0 spans -0.5 to 0.5, so the shared plane
            // is at 0.5.
            for (std::size_t q = 0; q < v.size(); q += 4)
                EXPECT_FALSE(n[q].x != 0.f && v[q].x == 0.5f) << c.what << ": a face between the cells";
        }
    }
}

// Separates two kinds of empty. A grid with cells but none filled yields a mesh with no vertices,
// while a grid of size zero sets isEmpty and yields a null mesh.
TEST(GreedyMesherTest, GridWithoutFilledCellsGivesAnEmptyMeshWithFiniteBounds) {
    VoxelData cleared = Grid({3, 2, 4}, [](int, int, int) { return Voxel::emptyVoxel; });
    VoxelData none(std::vector<Voxel>{}, palette, {0, 0, 0});
    for (Kind kind : kinds) {
        auto mesher = MakeMesher(kind, 1.f, cleared);
        // Braced lists are evaluated from left to right, so the stepwise build has finished and
        // been taken before the instant request is made.
        for (const std::shared_ptr<Mesh>& mesh : {BuildInSteps(*mesher, cleared), mesher->CreateMeshInstantly()}) {
            ASSERT_TRUE(mesh) << NameOf(kind);
            EXPECT_EQ(mesh->vertexCount(), 0) << NameOf(kind);
            // Bounds gathered over no vertices could easily stay at infinite starting values,
            // hence the check for finite numbers.
            EXPECT_TRUE(std::isfinite(mesh->bounds().center.x) && std::isfinite(mesh->bounds().extents.x))
                << NameOf(kind);
        }
        EXPECT_TRUE(mesher->IsMeshJobFinished());
        auto forNone = MakeMesher(kind, 1.f, none);
        forNone->Prepare(none);
        EXPECT_TRUE(forNone->isEmpty);
        forNone->StartBuildMesh();
        EXPECT_EQ(forNone->CompleteMeshBuilding(), nullptr) << NameOf(kind);
    }
}

// The sizes include flat, thin and uneven grids, where a mix-up of axes would show; a cube alone
// could hide it.
TEST(GreedyMesherTest, BothMeshersGiveByteIdenticalMeshes) {
    const Vector3Int sizes[] = {{1, 7, 3}, {2, 9, 3}, {5, 1, 1}, {33, 17, 9}, {4, 4, 4}};
    for (Engine::ExecutorKind executor : {Engine::ExecutorKind::Inline, Engine::ExecutorKind::ThreadPool}) {
        Engine::JobExecutorScope scope(executor);
        // Starts again for each executor, so both of them mesh the same five grids, made from
        // seeds 12 to 16.
        unsigned seed = 11;
        for (const Vector3Int& size : sizes) {
            VoxelData data = RandomGrid(size, ++seed, 3);
            GreedyMesher single(0.25f, data);
            TripleGreedyMesher triple(0.25f, data);
            const std::shared_ptr<Mesh> a = BuildInSteps(single, data);
            const std::shared_ptr<Mesh> b = BuildInSteps(triple, data);
            // Two empty meshes would compare equal and prove nothing, so the grid must have
            // produced some vertices.
            ASSERT_GT(a->vertexCount(), 0);
            const std::string what =
                std::to_string(size.x) + "x" + std::to_string(size.y) + "x" + std::to_string(size.z);
            ExpectIdentical(*a, *b, what.c_str());
            // The triple mesher's first mesh has been taken by now, so this also checks that an
            // instant request after that still gives the full result.
            ExpectIdentical(*a, *triple.CreateMeshInstantly(), what.c_str());
        }
    }
}

TEST(GreedyMesherTest, MeshingAgainGivesTheSameMeshAndFollowsChangedCells) {
    VoxelData data = RandomGrid({6, 5, 7}, 3);
    for (Kind kind : kinds) {
        auto mesher = MakeMesher(kind, 1.f, data);
        const std::shared_ptr<Mesh> first = BuildInSteps(*mesher, data);
        const std::shared_ptr<Mesh> second = BuildInSteps(*mesher, data);
        ExpectIdentical(*first, *second, NameOf(kind));
        // Here the mesh is requested right after Prepare, without StartBuildMesh, and must still
        // match the stepwise one.
        mesher->Prepare(data);
        ExpectIdentical(*first, *mesher->CreateMeshInstantly(), NameOf(kind));

        // The cells are changed in place, in the same storage, so a mesher that kept results from
        // its earlier Prepare would fail here. One filled cell is left, which gives 6 quads.
        for (Voxel& cell : data.voxels)
            cell = Voxel::emptyVoxel;
        data.voxels[0] = Voxel(1, 1);
        const std::shared_ptr<Mesh> changed = BuildInSteps(*mesher, data);
        EXPECT_EQ(QuadCount(*changed), 6) << NameOf(kind);
        // Puts the original grid back from the same seed, since the next kind starts from this
        // shared variable.
        data = RandomGrid({6, 5, 7}, 3);
    }
}

// The single mesher hands its lists to the mesh; asking again for a mesh of the same cells still gives one, and
// taking the built mesh twice is still refused.
TEST(GreedyMesherTest, MeshTakenFromTheListsCanBeBuiltAgainButNotTakenTwice) {
    const VoxelData data = RandomGrid({9, 4, 6}, 11);
    for (Kind kind : kinds) {
        auto mesher = MakeMesher(kind, 1.f, data);
        mesher->Prepare(data);
        mesher->StartBuildMesh();
        const std::shared_ptr<Mesh> built = mesher->CompleteMeshBuilding();
        ASSERT_GT(QuadCount(*built), 0) << NameOf(kind);
        // Taking the mesh uses it up; a second take needs a new StartBuildMesh before it.
        EXPECT_THROW(mesher->CompleteMeshBuilding(), Engine::InvalidOperationError) << NameOf(kind);
        ExpectIdentical(*built, *mesher->CreateMeshInstantly(), NameOf(kind));
        // Asked twice on purpose: the first instant request must not use up what the second one
        // needs.
        ExpectIdentical(*built, *mesher->CreateMeshInstantly(), NameOf(kind));
        // A mesh built in steps but not yet taken is what an instant request gives.
        mesher->Prepare(data);
        mesher->StartBuildMesh();
        ExpectIdentical(*built, *mesher->CreateMeshInstantly(), NameOf(kind));
    }
}

// Faces of filled cells whose neighbour along the direction is empty or outside, per direction (-x, +x, -y, ...).
std::array<long long, 6> ExposedFaces(const VoxelData& data) {
    std::array<long long, 6> faces{};
    const Vector3Int l = data.length;
    // The range tests come before the lookup and short-circuit, so a neighbour at -1 or at the
    // grid's length counts as empty and is never used as an index.
    auto filled = [&](int x, int y, int z) {
        return x >= 0 && y >= 0 && z >= 0 && x < l.x && y < l.y && z < l.z &&
               data.voxels[VoxelData::To1D(x, y, z, l)].active != 0;
    };
    for (int z = 0; z < l.z; ++z)
        for (int y = 0; y < l.y; ++y)
            for (int x = 0; x < l.x; ++x) {
                if (!filled(x, y, z)) continue;
                const int p[3] = {x, y, z};
                for (int d = 0; d < 3; ++d)
                    for (int side = 0; side < 2; ++side) {
                        int q[3] = {p[0], p[1], p[2]};
                        q[d] += side ? 1 : -1;
                        // Index 2 * d + side puts -x at 0, +x at 1, -y at 2 and so on. In a filled
                        // 2x1x1 grid, cell 0 adds nothing for +x and one for each other direction.
                        faces[static_cast<std::size_t>(2 * d + side)] += !filled(q[0], q[1], q[2]);
                    }
            }
    return faces;
}

// Merging changes the number of quads but not the surface they cover, so the area per direction
// must equal the count of exposed cell faces whatever way the mesher merges.
TEST(GreedyMesherTest, QuadsCoverEveryExposedFaceAndWindOutward) {
    std::mt19937 random(99);
    for (int round = 0; round < 12; ++round) {
        const Vector3Int size(1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 12),
                              1 + static_cast<int>(random() % 12));
        const float s = 0.5f;
        VoxelData data = RandomGrid(size, random(), 1 + static_cast<int>(random() % 4));
        GreedyMesher mesher(s, data);
        const std::shared_ptr<Mesh> mesh = BuildInSteps(mesher, data);
        const std::vector<Vector3> v = mesh->vertices();
        const std::vector<Vector3> n = mesh->normals();
        const std::vector<int> t = mesh->triangles();
        std::array<double, 6> area{};
        for (std::size_t q = 0; q < v.size(); q += 4) {
            const Vector3 normal = n[q];
            int d = 0;
            // Finds the axis the face looks along. It relies on the normal having a nonzero
            // component, otherwise the loop would not stop within the three axes.
            while (normal[d] == 0.f)
                ++d;
            // Vertices 0 and 3 are opposite corners, so their difference holds both side lengths
            // of the quad.
            const Vector3 diagonal = v[q + 3] - v[q];
            // Dividing by s * s turns area into cell faces: a quad of 2 by 3 cells has sides 1.0
            // and 1.5, and 1.5 / 0.25 = 6. With s at 0.5 these values are exact in binary, which
            // is why the totals can be compared with EXPECT_EQ.
            area[static_cast<std::size_t>(2 * d + (normal[d] > 0))] +=
                std::fabs(static_cast<double>(diagonal[(d + 1) % 3]) * diagonal[(d + 2) % 3]) / (s * s);
        }
        for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
            const Vector3 a = v[static_cast<std::size_t>(t[k])], b = v[static_cast<std::size_t>(t[k + 1])],
                          c = v[static_cast<std::size_t>(t[k + 2])];
            // The cross product of two edges points to the side from which the triangle is wound,
            // so a positive dot product with the normal means it faces outward.
            EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), n[static_cast<std::size_t>(t[k])]), 0.f)
                << "triangle " << k / 3 << " of round " << round;
        }
        const std::array<long long, 6> exposed = ExposedFaces(data);
        for (std::size_t dir = 0; dir < 6; ++dir)
            EXPECT_EQ(area[dir], static_cast<double>(exposed[dir])) << "direction " << dir << " of round " << round;
    }
}

TEST(GreedyMesherTest, ColourIndexOutsideThePaletteIsDrawnInTheStandIn) {
    VoxelData data = Grid({2, 1, 1}, [](int, int, int) { return Voxel(0, 1); });
    // Index 200 is far past the four palette entries. The other cell keeps colour 0, so no face of
    // the two can merge and the count below stays exact.
    data.voxels[1] = Voxel(200, 1);
    for (Kind kind : kinds) {
        auto mesher = MakeMesher(kind, 1.f, data);
        const std::shared_ptr<Mesh> mesh = BuildInSteps(*mesher, data);
        int standIns = 0;
        for (const Engine::Color& c : mesh->colors())
            standIns += c == Engine::Color(1, 0, 1, 1);
        EXPECT_EQ(standIns, 5 * 4) << NameOf(kind); // the second cell's five own faces
    }
}

// Both grids hold 24 cells, so comparing volumes would let the wrong one through; the lengths must
// be compared axis by axis.
TEST(GreedyMesherTest, DataOfAnotherSizeIsRefused) {
    VoxelData data = RandomGrid({4, 3, 2}, 5);
    VoxelData other = RandomGrid({2, 3, 4}, 5);
    for (Kind kind : kinds) {
        auto mesher = MakeMesher(kind, 1.f, data);
        EXPECT_THROW(mesher->Prepare(other), std::invalid_argument) << NameOf(kind);
        // The refusal must leave the mesher usable with data of its own size.
        EXPECT_GT(BuildInSteps(*mesher, data)->vertexCount(), 0) << NameOf(kind);
    }
}

TEST(GreedyMesherTest, DisposedMesherIgnoresWorkAndReleasesEverythingOnce) {
    Engine::JobExecutorScope scope(Engine::ExecutorKind::ThreadPool);
    VoxelData data = RandomGrid({20, 20, 20}, 8);
    // The baseline is taken after the grid exists, so the grid's own storage is part of it and any
    // difference comes from the meshers.
    const std::int64_t live = Engine::NativeLeakCounter::Live();
    for (Kind kind : kinds) {
        auto mesher = MakeMesher(kind, 1.f, data);
        mesher->Prepare(data);
        mesher->StartBuildMesh(); // a mesh job in flight, its result never taken
        mesher->Dispose();
        EXPECT_EQ(Engine::NativeLeakCounter::Live(), live) << NameOf(kind);
        EXPECT_NO_THROW(mesher->Prepare(data));
        EXPECT_NO_THROW(mesher->StartBuildMesh());
        // After Dispose an instant request still returns a mesh object, with no vertices, so
        // callers need no null check here.
        EXPECT_EQ(mesher->CreateMeshInstantly()->vertexCount(), 0) << NameOf(kind);
        EXPECT_TRUE(mesher->IsGreedyJobFinished() && mesher->IsMeshJobFinished());
        // The destructor now runs on a mesher that was already disposed. A count below the
        // baseline would mean something was released twice.
        mesher.reset();
        EXPECT_EQ(Engine::NativeLeakCounter::Live(), live) << NameOf(kind);
    }
    {
        GreedyMesher dropped(1.f, data); // destroyed mid-build without an explicit Dispose
        dropped.Prepare(data);
    }
    // Stands after the inner block so that the destructor of the dropped mesher has already run.
    EXPECT_EQ(Engine::NativeLeakCounter::Live(), live);
}

// A mesher that leaves GetMeshFromJob to the base.
class IncompleteMesher final : public Krumbel::MesherBase {
public:
    ~IncompleteMesher() override { Dispose(); }
    void StartBuildMesh() override {}
    std::shared_ptr<Mesh> CreateMeshInstantly() override { return nullptr; }
    bool IsGreedyJobFinished() const noexcept override { return true; }
    bool IsMeshJobFinished() const noexcept override { return true; }
};

TEST(GreedyMesherTest, BaseMesherCannotProduceAMesh) {
    VoxelData data = RandomGrid({2, 2, 2}, 1);
    IncompleteMesher mesher;
    mesher.Prepare(data);
    // Opened before the failing call so that the message logged on the way to the exception is
    // counted.
    Engine::LogCapture log;
    EXPECT_THROW(mesher.CompleteMeshBuilding(), std::logic_error);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Get Mesh method not implemented!"), 1);
}

} // namespace
