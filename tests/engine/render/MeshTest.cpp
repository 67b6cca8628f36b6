/*
 * Checks mesh geometry written in two ways: through typed vertex and index streams in a MeshData,
 * and through plain arrays set on a Mesh. FillStrip writes a whole strip into the streams, and
 * ExpectRoundTrip applies it to a Mesh, which also disposes the array, then reads the result back
 * for either index width. The other tests pin down refusals of bad types, indices and formats, how
 * bounds and sub-mesh ranges are derived, and lookup of geometry by instance id for as long as its
 * mesh lives.
 */
#include "engine/render/Mesh.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>

namespace Engine {
namespace {

// The last number of an entry is its stream, so the attributes lie in three separate buffers. With
// 4-byte floats the strides come to 12, 12 and 16 bytes.
const std::array<VertexAttributeDescriptor, 3> kLayout = {{
    {VertexAttribute::Position, VertexAttributeFormat::Float32, 3, 0},
    {VertexAttribute::Normal, VertexAttributeFormat::Float32, 3, 1},
    {VertexAttribute::Color, VertexAttributeFormat::Float32, 4, 2},
}};

// Fills a strip of quads whose vertex i sits at (i, i % 7, -i), with indices that reach the last vertex.
template <class Index>
void FillStrip(MeshData& data, int vertexCount, IndexFormat format) {
    data.SetVertexBufferParams(vertexCount, kLayout);
    auto positions = data.GetVertexData<Vector3>(0);
    auto normals = data.GetVertexData<Vector3>(1);
    auto colors = data.GetVertexData<Color>(2);
    for (int i = 0; i < vertexCount; ++i) {
        // The remainder keeps y between 0 and 6, so the expected top of the bounds is 6 for any
        // strip of at least seven vertices, while x and z grow with i in opposite directions.
        positions[i] = Vector3(static_cast<float>(i), static_cast<float>(i % 7), static_cast<float>(-i));
        normals[i] = Vector3::up;
        colors[i] = Color(0.25f, 0.5f, 0.75f, 1.f);
    }
    // Triangle t uses vertices t, t + 1 and t + 2, so n vertices give n - 2 triangles and the last
    // index is (n - 3) + 2 = n - 1.
    const int triangles = vertexCount - 2;
    data.SetIndexBufferParams(triangles * 3, format);
    auto indices = data.GetIndexData<Index>();
    for (int t = 0; t < triangles; ++t)
        for (int k = 0; k < 3; ++k)
            indices[t * 3 + k] = static_cast<Index>(t + k);
    data.subMeshCount(1);
    SubMeshDescriptor sub;
    sub.indexCount = triangles * 3;
    // The indices are in range by construction, so checking them here would add nothing.
    // ExpectRoundTrip also relies on the skipped bounds to show that applying computes them.
    data.SetSubMesh(0, sub, MeshUpdateFlags::DontRecalculateBounds | MeshUpdateFlags::DontValidateIndices);
}

template <class Index>
void ExpectRoundTrip(int vertexCount, IndexFormat format) {
    auto array = Mesh::AllocateWritableMeshData(1);
    FillStrip<Index>(array[0], vertexCount, format);
    Mesh mesh;
    Mesh::ApplyAndDisposeWritableMeshData(array, mesh);
    EXPECT_FALSE(array.IsCreated());
    // A failed ASSERT returns from this helper, which keeps the back() and fixed-position reads
    // below from touching a mesh that came out empty or short.
    ASSERT_EQ(mesh.vertexCount(), vertexCount);
    EXPECT_EQ(mesh.indexFormat(), format);
    const auto vertices = mesh.vertices();
    const auto colors = mesh.colors();
    const auto indices = mesh.GetIndices(0);
    ASSERT_EQ(indices.size(), static_cast<std::size_t>((vertexCount - 2) * 3));
    EXPECT_EQ(indices.back(), vertexCount - 1);
    EXPECT_EQ(vertices.back(), Vector3(static_cast<float>(vertexCount - 1), static_cast<float>((vertexCount - 1) % 7),
                                       static_cast<float>(-(vertexCount - 1))));
    EXPECT_EQ(colors[vertexCount / 2], Color(0.25f, 0.5f, 0.75f, 1.f));
    EXPECT_EQ(mesh.normals()[1], Vector3::up);
    // Bounds were recalculated on apply.
    EXPECT_EQ(mesh.bounds().min(), Vector3(0.f, 0.f, static_cast<float>(-(vertexCount - 1))));
    EXPECT_EQ(mesh.bounds().max(), Vector3(static_cast<float>(vertexCount - 1), 6.f, 0.f));
}

TEST(WritableMeshData, SixteenBitIndicesRoundTrip) {
    // With 65535 vertices the highest index is 65534, close to the 16-bit maximum of 65535.
    ExpectRoundTrip<std::uint16_t>(65535, IndexFormat::UInt16);
}

TEST(WritableMeshData, ThirtyTwoBitIndicesRoundTripPastSixteenBits) {
    // The highest index is 70000, which would wrap to 4464 if any step narrowed it to 16 bits, and
    // the check on the last index would then fail.
    ExpectRoundTrip<std::uint32_t>(70001, IndexFormat::UInt32);
}

TEST(WritableMeshData, StreamsAreSeparateAndStrideFollowsLayout) {
    MeshData data;
    data.SetVertexBufferParams(10, kLayout);
    EXPECT_EQ(data.GetVertexBufferStride(0), 12);
    EXPECT_EQ(data.GetVertexBufferStride(1), 12);
    EXPECT_EQ(data.GetVertexBufferStride(2), 16);
    // Asking for the stride of a stream outside the layout yields zero and does not throw.
    EXPECT_EQ(data.GetVertexBufferStride(3), 0);
    EXPECT_EQ(data.GetVertexData<Color>(2).size(), 10u);
    // Stream 0 has 12-byte elements, so viewing it as 16-byte Color values must be refused.
    EXPECT_THROW(data.GetVertexData<Color>(0), std::invalid_argument);
}

TEST(WritableMeshData, RefusesAMismatchedIndexType) {
    MeshData data;
    data.SetIndexBufferParams(6, IndexFormat::UInt16);
    EXPECT_THROW(data.GetIndexData<std::uint32_t>(), std::invalid_argument);
    EXPECT_EQ(data.GetIndexData<std::uint16_t>().size(), 6u);
}

TEST(WritableMeshData, ValidatesIndicesUnlessTold) {
    auto array = Mesh::AllocateWritableMeshData(1);
    auto& data = array[0];
    data.SetVertexBufferParams(3, std::span(kLayout).first(1));
    data.SetIndexBufferParams(3, IndexFormat::UInt16);
    auto indices = data.GetIndexData<std::uint16_t>();
    indices[0] = 0;
    indices[1] = 1;
    // Three vertices allow indices 0 to 2, so 3 is the first value out of range.
    indices[2] = 3;
    data.subMeshCount(1);
    SubMeshDescriptor sub;
    sub.indexCount = 3;
    EXPECT_THROW(data.SetSubMesh(0, sub), std::out_of_range);
    // With the flag set the bad index gets past this call, which leaves it for the apply step
    // below to catch.
    data.SetSubMesh(0, sub, MeshUpdateFlags::DontValidateIndices | MeshUpdateFlags::DontRecalculateBounds);
    Mesh mesh;
    EXPECT_THROW(Mesh::ApplyAndDisposeWritableMeshData(array, mesh), std::out_of_range);
}

TEST(WritableMeshData, SubMeshBoundsCoverItsVertices) {
    MeshData data;
    data.SetVertexBufferParams(4, std::span(kLayout).first(1));
    auto positions = data.GetVertexData<Vector3>();
    positions[0] = Vector3(-0.5f, -0.5f, -0.5f);
    positions[1] = Vector3(1.5f, 0.5f, 0.5f);
    positions[2] = Vector3(0.f, 0.f, 0.f);
    // No index refers to this vertex, so it must not stretch the bounds. The three used ones span
    // x from -0.5 to 1.5, giving center 0.5 and size 2.
    positions[3] = Vector3(9.f, 9.f, 9.f);
    data.SetIndexBufferParams(3, IndexFormat::UInt32);
    auto indices = data.GetIndexData<std::uint32_t>();
    std::iota(indices.begin(), indices.end(), 0u);
    data.subMeshCount(1);
    SubMeshDescriptor sub;
    sub.indexCount = 3;
    data.SetSubMesh(0, sub);
    EXPECT_EQ(data.GetSubMesh(0).bounds.center, Vector3(0.5f, 0.f, 0.f));
    EXPECT_EQ(data.GetSubMesh(0).bounds.size(), Vector3(2.f, 1.f, 1.f));
    EXPECT_EQ(data.GetSubMesh(0).vertexCount, 3);
}

TEST(WritableMeshData, DisposedArrayIsRefused) {
    auto array = Mesh::AllocateWritableMeshData(1);
    array.Dispose();
    // Disposing twice must be harmless; only applying the disposed array is an error.
    array.Dispose();
    Mesh mesh;
    EXPECT_THROW(Mesh::ApplyAndDisposeWritableMeshData(array, mesh), std::logic_error);
}

TEST(MeshArrays, TrianglesBoundsAndNormals) {
    Mesh mesh;
    mesh.vertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    const int tris[] = {0, 1, 2};
    mesh.triangles(tris);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.triangles(), std::vector<int>({0, 1, 2}));
    for (const auto& n : mesh.normals())
        EXPECT_NEAR(n.y, 1.f, 1e-6f); // clockwise seen from above faces up
    EXPECT_EQ(mesh.bounds().size(), Vector3(1.f, 0.f, 1.f));
    const int bad[] = {0, 1, 3};
    EXPECT_THROW(mesh.triangles(bad), std::out_of_range);
    // The refused assignment must leave the earlier triangles in place, not a partly written list.
    EXPECT_EQ(mesh.triangles(), std::vector<int>({0, 1, 2}));
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(mesh.subMeshCount(), 0);
}

TEST(MeshArrays, SubMeshesKeepTheirRanges) {
    Mesh mesh;
    mesh.vertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}});
    mesh.subMeshCount(2);
    const int first[] = {0, 1, 2};
    const int second[] = {1, 3, 2};
    // The second sub-mesh is filled first, while the first is still empty. Setting the first one's
    // three indices afterwards must push the second's start to 3 without changing its contents.
    mesh.SetIndices(second, MeshTopology::Triangles, 1);
    mesh.SetIndices(first, MeshTopology::Triangles, 0);
    EXPECT_EQ(mesh.GetIndices(0), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(mesh.GetIndices(1), std::vector<int>({1, 3, 2}));
    EXPECT_EQ(mesh.GetSubMesh(1).indexStart, 3);
}

TEST(MeshArrays, SixteenBitFormatRefusesTooManyVertices) {
    Mesh mesh;
    // A new mesh uses 16-bit indices, which cannot address 70000 vertices. The format has to be
    // widened before the vertices are set, and cannot be narrowed again while they remain.
    EXPECT_THROW(mesh.vertices(std::vector<Vector3>(70000)), std::invalid_argument);
    mesh.indexFormat(IndexFormat::UInt32);
    mesh.vertices(std::vector<Vector3>(70000));
    EXPECT_THROW(mesh.indexFormat(IndexFormat::UInt16), std::invalid_argument);
}

TEST(MeshRegistry, GeometryIsFoundByIdUntilTheMeshDies) {
    // Declared outside the block so that the id can still be looked up after the mesh is
    // destroyed.
    std::int32_t id;
    {
        Mesh mesh;
        id = mesh.GetInstanceID();
        mesh.vertices({{1, 2, 3}});
        const auto geometry = Mesh::FindGeometry(id);
        ASSERT_TRUE(geometry.has_value());
        EXPECT_EQ(geometry->vertices->front(), Vector3(1, 2, 3));
        const auto version = geometry->version;
        mesh.vertices({{4, 5, 6}});
        EXPECT_GT(Mesh::FindGeometry(id)->version, version);
        // The snapshot taken earlier is unchanged by the later write.
        EXPECT_EQ(geometry->vertices->front(), Vector3(1, 2, 3));
    }
    EXPECT_FALSE(Mesh::FindGeometry(id).has_value());
}

} // namespace
} // namespace Engine
