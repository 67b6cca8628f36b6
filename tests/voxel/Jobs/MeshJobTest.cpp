/*
 * Runs the two mesh jobs on small hand-built lists and compares what lands in the writable mesh
 * data and in a two-element bounds array with known values. Lists produces the input, Lists::Job
 * wires one set into a MeshJob, and Joined wires three sets into a TripleMeshJob. Both jobs hold
 * pointers to the lists and the mesh data, so these must outlive the run. The results are read
 * straight after JobSystem::Run returns.
 */
#include "voxel/Scripts/Jobs/MeshCreator/MeshJob.hpp"
#include "voxel/Scripts/Jobs/MeshCreator/TripleMeshJob.hpp"

#include "engine/core/Vector4.hpp"
#include "engine/jobs/JobSystem.hpp"
#include "engine/render/Mesh.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Engine::Color;
using Engine::IndexFormat;
using Engine::MeshDataArray;
using Engine::NativeArray;
using Engine::Vector3;
using Engine::Vector4;

// One set of greedy-style output lists.
struct Lists {
    // Positions, colours and normals grow together through Add, one entry per vertex. The indices
    // are set once by the constructor and are not checked against the vertex count.
    std::vector<Vector3> vert;
    std::vector<std::uint32_t> tris;
    std::vector<Color> colors;
    std::vector<Vector3> normals;

    // `vertices` vertices along x, with the indices of the given triangles.
    Lists(int vertices, std::vector<std::uint32_t> indices) : tris(std::move(indices)) {
        // Vertex i sits at x = i, so a position read back from a mesh tells which vertex it was.
        for (int i = 0; i < vertices; ++i)
            Add(Vector3(static_cast<float>(i), 0, 0));
    }
    void Add(const Vector3& p) {
        vert.push_back(p);
        colors.emplace_back(0, 0, 1, 1);
        normals.emplace_back(0, 1, 0);
    }
    // The job points into this object, which must stay in place until the job has run. A MeshJob
    // run leaves the lists empty, so each run needs a fresh Lists.
    Krumbel::MeshJob Job(MeshDataArray& data, NativeArray<Vector3>& bounds) {
        return {&vert, &tris, &colors, &normals, &data, bounds, {}};
    }
};

// Takes the sets as const and only points at them, which lets the last test below run the same
// sets twice.
Krumbel::TripleMeshJob Joined(const Lists& x, const Lists& y, const Lists& z, MeshDataArray& data,
                              NativeArray<Vector3>& bounds) {
    Krumbel::TripleMeshJob job;
    job.vert1 = &x.vert, job.vert2 = &y.vert, job.vert3 = &z.vert;
    job.tris1 = &x.tris, job.tris2 = &y.tris, job.tris3 = &z.tris;
    job.colors1 = &x.colors, job.colors2 = &y.colors, job.colors3 = &z.colors;
    job.normals1 = &x.normals, job.normals2 = &y.normals, job.normals3 = &z.normals;
    job.dataArray = &data;
    job.boundsValues = bounds;
    return job;
}

TEST(MeshJobTest, IndexWidthSwitchesAtSixtyFiveThousandVertices) {
    for (const auto& [vertices, format] :
         {std::pair{4, IndexFormat::UInt16}, std::pair{64999, IndexFormat::UInt16},
          std::pair{65000, IndexFormat::UInt32}, std::pair{70000, IndexFormat::UInt32}}) {
        // The third index names the last vertex. With 70000 vertices it is 69999, which 16 bits
        // would wrap to 4463, so reading it back proves the width as well as the format flag.
        Lists lists(vertices, {0, 1, static_cast<std::uint32_t>(vertices - 1)});
        MeshDataArray data = Engine::Mesh::AllocateWritableMeshData(1);
        NativeArray<Vector3> bounds(2, Engine::Allocator::Persistent);
        Engine::JobSystem::Run(lists.Job(data, bounds));
        Engine::MeshData& mesh = data[0];
        EXPECT_EQ(mesh.indexFormat(), format) << vertices;
        EXPECT_EQ(mesh.vertexCount(), vertices);
        ASSERT_EQ(mesh.indexCount(), 3);
        EXPECT_EQ(mesh.IndexAt(2), static_cast<std::uint32_t>(vertices - 1)) << vertices;
        ASSERT_EQ(mesh.subMeshCount(), 1);
        EXPECT_EQ(mesh.GetSubMesh(0).indexCount, 3);
        EXPECT_EQ(mesh.GetSubMesh(0).topology, Engine::MeshTopology::Triangles);
        EXPECT_EQ(mesh.GetVertexData<Vector3>(0)[static_cast<std::size_t>(vertices - 1)],
                  Vector3(static_cast<float>(vertices - 1), 0, 0));
        // Stream 0 holds positions, stream 1 normals and stream 2 colours, the last read as four
        // floats.
        EXPECT_EQ(mesh.GetVertexData<Vector3>(1)[0], Vector3(0, 1, 0));
        EXPECT_EQ(mesh.GetVertexData<Vector4>(2)[0], Vector4(0, 0, 1, 1));
        // The lists went into the mesh data as they were.
        EXPECT_TRUE(lists.vert.empty() && lists.tris.empty() && lists.colors.empty() && lists.normals.empty());
    }
}

TEST(MeshJobTest, BoundsSpanEveryPosition) {
    // Scanned from the positions, or taken from the extent the greedy job found: the same box.
    NativeArray<Vector3> extent(2, Engine::Allocator::Persistent);
    extent[0] = Vector3(-0.5f, -0.5f, -0.5f);
    extent[1] = Vector3(1.5f, 0.5f, 0.5f);
    for (bool known : {false, true}) {
        Lists lists(0, {});
        for (const Vector3& p : {Vector3(-0.5f, -0.5f, -0.5f), Vector3(1.5f, 0.5f, 0.5f), Vector3(0, 0, 0)})
            lists.Add(p);
        MeshDataArray data = Engine::Mesh::AllocateWritableMeshData(1);
        NativeArray<Vector3> bounds(2, Engine::Allocator::Persistent);
        Krumbel::MeshJob job = lists.Job(data, bounds);
        if (known) job.extent = extent;
        Engine::JobSystem::Run(job);
        // The result is centre and size, while extent holds minimum and maximum. For x from -0.5
        // to 1.5 the centre is 0.5 and the size 2.
        EXPECT_EQ(bounds[0], Vector3(0.5f, 0, 0)) << known;
        EXPECT_EQ(bounds[1], Vector3(2, 1, 1)) << known;
    }
    // No vertex gives a zero box.
    Lists none(0, {});
    MeshDataArray data = Engine::Mesh::AllocateWritableMeshData(1);
    NativeArray<Vector3> bounds(2, Engine::Allocator::Persistent);
    Engine::JobSystem::Run(none.Job(data, bounds));
    EXPECT_EQ(bounds[0], Vector3());
    EXPECT_EQ(bounds[1], Vector3());
}

TEST(MeshJobTest, ThreeSetsJoinWithShiftedIndicesAndOneIndexRule) {
    Lists x(4, {0, 1, 3}), y(8, {0, 7, 2}), z(4, {3, 2, 0});
    MeshDataArray data = Engine::Mesh::AllocateWritableMeshData(1);
    NativeArray<Vector3> bounds(2, Engine::Allocator::Persistent);
    Engine::JobSystem::Run(Joined(x, y, z, data, bounds));
    Engine::MeshData& mesh = data[0];
    ASSERT_EQ(mesh.vertexCount(), 16);
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < mesh.indexCount(); ++i)
        indices.push_back(mesh.IndexAt(i));
    // Each set's indices move up by the vertices before it: y by 4, so 0, 7, 2 become 4, 11, 6,
    // and z by 4 + 8 = 12, so 3, 2, 0 become 15, 14, 12.
    EXPECT_EQ(indices, (std::vector<std::uint32_t>{0, 1, 3, 4, 11, 6, 15, 14, 12}));
    EXPECT_EQ(mesh.GetVertexData<Vector3>(0)[4], Vector3(0, 0, 0)); // the y set starts again at x 0
    EXPECT_EQ(mesh.GetVertexData<Vector3>(0)[11], Vector3(7, 0, 0));
    EXPECT_EQ(bounds[1], Vector3(7, 0, 0));

    // The wide-index rule counts the vertices of all three sets.
    Lists a(30000, {}), b(30000, {}), c(4999, {0});
    // The first pass joins 30000 + 30000 + 4999 = 64999 vertices and stays narrow; the second adds
    // one to c and reaches 65000. No single set comes near the limit. The only index, 0 in c,
    // becomes 60000 in both passes.
    for (int extra : {0, 1}) {
        if (extra) c.Add(Vector3());
        MeshDataArray joined = Engine::Mesh::AllocateWritableMeshData(1);
        Engine::JobSystem::Run(Joined(a, b, c, joined, bounds));
        EXPECT_EQ(joined[0].indexFormat(), extra ? IndexFormat::UInt32 : IndexFormat::UInt16);
        EXPECT_EQ(joined[0].IndexAt(0), 60000u);
    }
}

} // namespace
