#include "voxel/Scripts/Jobs/MeshCreator/MeshJob.hpp"
#include "voxel/Scripts/Jobs/MeshCreator/TripleMeshJob.hpp"

#include "engine/jobs/JobSystem.hpp"
#include "engine/render/Mesh.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Engine::IndexFormat;
using Engine::MeshDataArray;
using Engine::NativeArray;
using Engine::NativeList;
using Engine::Vector3;
using Engine::Vector4;

// One set of greedy-style output lists.
struct Lists {
    NativeList<Vector3> vert{Engine::Allocator::Persistent};
    NativeList<int> tris{Engine::Allocator::Persistent};
    NativeList<Vector4> colors{Engine::Allocator::Persistent};
    NativeList<Vector3> normals{Engine::Allocator::Persistent};

    // `vertices` vertices along x, with the indices of the given triangles.
    Lists(int vertices, std::vector<int> indices) {
        for (int i = 0; i < vertices; ++i) {
            vert.Add(Vector3(static_cast<float>(i), 0, 0));
            colors.Add(Vector4(0, 0, 1, 1));
            normals.Add(Vector3(0, 1, 0));
        }
        for (int index : indices)
            tris.Add(index);
    }
};

TEST(MeshJobTest, IndexWidthSwitchesAtSixtyFiveThousandVertices) {
    for (const auto& [vertices, format] :
         {std::pair{4, IndexFormat::UInt16}, std::pair{64999, IndexFormat::UInt16},
          std::pair{65000, IndexFormat::UInt32}, std::pair{70000, IndexFormat::UInt32}}) {
        Lists lists(vertices, {0, 1, vertices - 1});
        MeshDataArray data = Engine::Mesh::AllocateWritableMeshData(1);
        NativeArray<Vector3> bounds(2, Engine::Allocator::Persistent);
        Engine::JobSystem::Run(Krumbel::MeshJob{lists.vert, lists.tris, lists.colors, lists.normals, &data, bounds});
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
        EXPECT_EQ(mesh.GetVertexData<Vector3>(1)[0], Vector3(0, 1, 0));
        EXPECT_EQ(mesh.GetVertexData<Vector4>(2)[0], Vector4(0, 0, 1, 1));
    }
}

TEST(MeshJobTest, BoundsSpanEveryPosition) {
    Lists lists(0, {});
    for (const Vector3& p : {Vector3(-0.5f, -0.5f, -0.5f), Vector3(1.5f, 0.5f, 0.5f), Vector3(0, 0, 0)}) {
        lists.vert.Add(p);
        lists.colors.Add(Vector4());
        lists.normals.Add(Vector3());
    }
    MeshDataArray data = Engine::Mesh::AllocateWritableMeshData(1);
    NativeArray<Vector3> bounds(2, Engine::Allocator::Persistent);
    Engine::JobSystem::Run(Krumbel::MeshJob{lists.vert, lists.tris, lists.colors, lists.normals, &data, bounds});
    EXPECT_EQ(bounds[0], Vector3(0.5f, 0, 0));
    EXPECT_EQ(bounds[1], Vector3(2, 1, 1));
}

TEST(MeshJobTest, ThreeSetsJoinWithShiftedIndicesAndOneIndexRule) {
    Lists x(4, {0, 1, 3}), y(8, {0, 7, 2}), z(4, {3, 2, 0});
    MeshDataArray data = Engine::Mesh::AllocateWritableMeshData(1);
    NativeArray<Vector3> bounds(2, Engine::Allocator::Persistent);
    Krumbel::TripleMeshJob job{x.vert,   y.vert,   z.vert,    x.tris,    y.tris,    z.tris, x.colors,
                               y.colors, z.colors, x.normals, y.normals, z.normals, &data,  bounds};
    Engine::JobSystem::Run(job);
    Engine::MeshData& mesh = data[0];
    ASSERT_EQ(mesh.vertexCount(), 16);
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < mesh.indexCount(); ++i)
        indices.push_back(mesh.IndexAt(i));
    EXPECT_EQ(indices, (std::vector<std::uint32_t>{0, 1, 3, 4, 11, 6, 15, 14, 12}));
    EXPECT_EQ(mesh.GetVertexData<Vector3>(0)[4], Vector3(0, 0, 0)); // the y set starts again at x 0
    EXPECT_EQ(mesh.GetVertexData<Vector3>(0)[11], Vector3(7, 0, 0));
    EXPECT_EQ(bounds[1], Vector3(7, 0, 0));

    // The wide-index rule counts the vertices of all three sets.
    Lists a(30000, {}), b(30000, {}), c(4999, {0});
    for (int extra : {0, 1}) {
        if (extra) c.vert.Add(Vector3()), c.colors.Add(Vector4()), c.normals.Add(Vector3());
        MeshDataArray joined = Engine::Mesh::AllocateWritableMeshData(1);
        Krumbel::TripleMeshJob big{a.vert,   b.vert,   c.vert,    a.tris,    b.tris,    c.tris,  a.colors,
                                   b.colors, c.colors, a.normals, b.normals, c.normals, &joined, bounds};
        Engine::JobSystem::Run(big);
        EXPECT_EQ(joined[0].indexFormat(), extra ? IndexFormat::UInt32 : IndexFormat::UInt16);
        EXPECT_EQ(joined[0].IndexAt(0), 60000u);
    }
}

} // namespace
