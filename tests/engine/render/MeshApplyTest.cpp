/*
 * Checks how vertex and index data written through MeshData become a mesh. Most tests fill a
 * writable array with a known pattern, apply it, and compare the mesh with values that can be
 * worked out again from the vertex number. They cover different vertex layouts and index widths,
 * filled-in and missing attributes, refused input, and buffers handed over or recycled through the
 * pool. The last test rebuilds a mesh on one thread while another reads snapshots of it. The pool
 * is shared by the whole process, so tests that depend on its contents clear it first.
 */
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshBufferPool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using Layout = std::vector<VertexAttributeDescriptor>;

constexpr auto Float32 = VertexAttributeFormat::Float32;
constexpr auto UNorm8 = VertexAttributeFormat::UNorm8;

// Vertex 7 is at (7, 1, -7). No two vertices share an x, so a mix-up of vertices shows.
Vector3 PositionOf(int v) {
    return Vector3(static_cast<float>(v), static_cast<float>(v % 5) * 0.5f, static_cast<float>(-v));
}
// Alternates between the x and y axis, so reading one vertex too far changes the result.
Vector3 NormalOf(int v) {
    return Vector3(v % 2 ? 1.f : 0.f, v % 2 ? 0.f : 1.f, 0.f);
}
// Multiples of 1/255 survive the byte format exactly.
Color ColorOf(int v) {
    return Color(static_cast<float>(v % 256) / 255.f, 51.f / 255.f, 102.f / 255.f, 1.f);
}
Vector2 UvOf(int v) {
    return Vector2(static_cast<float>(v) * 0.25f, 1.f);
}

// Writes as many components as the descriptor asks for, so values must hold at least that many;
// Fill passes arrays of four.
void Put(const VertexAttributeDescriptor& d, std::byte* at, const float* values) {
    for (int c = 0; c < d.dimension; ++c) {
        if (d.format == Float32) {
            // Copied bytewise, because a byte pointer into an interleaved vertex need not be
            // aligned for float.
            std::memcpy(at + 4 * c, &values[c], 4);
        } else {
            // Adding 0.5 before the cut rounds to the nearest step: 51 / 255 comes back as 51 even
            // if the product falls slightly short of it.
            at[c] = static_cast<std::byte>(static_cast<int>(values[c] * 255.f + 0.5f));
        }
    }
}

// Writes the same vertices, triangle fan indices and two sub-meshes whatever the layout.
void Fill(MeshData& data, const Layout& layout, int vertexCount, IndexFormat format) {
    // The stream sizes and strides follow from this call, so it must come before any vertex is
    // written. At least three vertices are needed for the fan and its two sub-meshes to make
    // sense.
    data.SetVertexBufferParams(vertexCount, layout);
    // Running byte offset in each stream: attributes that share a stream follow one another in
    // layout order. In the interleaved layout they start at 0, 12, 24 and 40 of a 48-byte vertex.
    int offsets[MeshData::maxStreams] = {};
    for (const auto& d : layout) {
        const int stride = data.GetVertexBufferStride(d.stream);
        auto bytes = data.GetVertexData<std::byte>(d.stream);
        for (int v = 0; v < vertexCount; ++v) {
            std::byte* at = bytes.data() + static_cast<std::size_t>(v) * stride + offsets[d.stream];
            const Vector3 p = PositionOf(v), n = NormalOf(v);
            const Color c = ColorOf(v);
            const Vector2 uv = UvOf(v);
            // Filled up to four values so that layouts wider than the attribute have something to
            // write in the extra components.
            const float position[] = {p.x, p.y, p.z, 1.f}, normal[] = {n.x, n.y, n.z, 0.f};
            const float color[] = {c.r, c.g, c.b, c.a}, texture[] = {uv.x, uv.y, 0.f, 0.f};
            switch (d.attribute) {
            case VertexAttribute::Position:
                Put(d, at, position);
                break;
            case VertexAttribute::Normal:
                Put(d, at, normal);
                break;
            case VertexAttribute::Color:
                Put(d, at, color);
                break;
            // Texture coordinates, the one remaining attribute in these layouts.
            default:
                Put(d, at, texture);
                break;
            }
        }
        offsets[d.stream] += d.dimension * FormatSize(d.format);
    }
    // A fan around vertex 0: 300 vertices make 298 triangles and 894 indices, the last triangle
    // being 0, 298, 299.
    const int triangles = vertexCount - 2;
    data.SetIndexBufferParams(triangles * 3, format);
    std::vector<std::uint32_t> indices;
    for (int t = 0; t < triangles; ++t)
        indices.insert(indices.end(), {0u, static_cast<std::uint32_t>(t + 1), static_cast<std::uint32_t>(t + 2)});
    // The element type asked for must agree with the format. Narrowing loses nothing here, as the
    // vertex numbers used stay well below 65536.
    if (format == IndexFormat::UInt32)
        std::copy(indices.begin(), indices.end(), data.GetIndexData<std::uint32_t>().begin());
    else
        std::transform(indices.begin(), indices.end(), data.GetIndexData<std::uint16_t>().begin(),
                       [](std::uint32_t i) { return static_cast<std::uint16_t>(i); });
    data.subMeshCount(2);
    SubMeshDescriptor first, second;
    // The first sub-mesh holds one triangle and the second the rest, so for 300 vertices they take
    // 3 and 891 indices and together cover the whole buffer.
    first.indexCount = 3;
    second.indexStart = 3;
    second.indexCount = (triangles - 1) * 3;
    data.SetSubMesh(0, first);
    data.SetSubMesh(1, second);
}

// Applying also disposes of the array, so each call allocates a new one.
void Apply(Mesh& mesh, const Layout& layout, int vertexCount, IndexFormat format) {
    auto array = Mesh::AllocateWritableMeshData(1);
    Fill(array[0], layout, vertexCount, format);
    Mesh::ApplyAndDisposeWritableMeshData(array, mesh);
}

struct LayoutCase {
    std::string name;
    Layout layout;
};

class MeshApplyLayouts : public ::testing::TestWithParam<LayoutCase> {};

// The common layout moves its buffers into the mesh; every other one is converted: both must give the same mesh.
TEST_P(MeshApplyLayouts, GiveTheSameMeshAsTheSeparateFloatStreams) {
    // The reference layout: each attribute in a stream of its own, as floats, with just the
    // components the mesh keeps.
    const Layout common = {{VertexAttribute::Position, Float32, 3, 0},
                           {VertexAttribute::Normal, Float32, 3, 1},
                           {VertexAttribute::Color, Float32, 4, 2},
                           {VertexAttribute::TexCoord0, Float32, 2, 3}};
    for (const auto format : {IndexFormat::UInt16, IndexFormat::UInt32}) {
        SCOPED_TRACE(format == IndexFormat::UInt16 ? "16-bit" : "32-bit");
        Mesh expected, actual;
        Apply(expected, common, 300, format);
        Apply(actual, GetParam().layout, 300, format);
        EXPECT_EQ(actual.vertices(), expected.vertices());
        EXPECT_EQ(actual.normals(), expected.normals());
        EXPECT_EQ(actual.colors(), expected.colors());
        EXPECT_EQ(actual.uv(), expected.uv());
        EXPECT_EQ(actual.triangles(), expected.triangles());
        EXPECT_EQ(actual.indexFormat(), format);
        ASSERT_EQ(actual.subMeshCount(), 2);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(actual.GetSubMesh(s).indexStart, expected.GetSubMesh(s).indexStart);
            EXPECT_EQ(actual.GetSubMesh(s).indexCount, expected.GetSubMesh(s).indexCount);
            EXPECT_EQ(actual.GetSubMesh(s).bounds.min(), expected.GetSubMesh(s).bounds.min());
            EXPECT_EQ(actual.GetSubMesh(s).bounds.max(), expected.GetSubMesh(s).bounds.max());
        }
        // Compared exactly: converting a layout must not change the positions the bounds are taken
        // from.
        EXPECT_EQ(actual.bounds().min(), expected.bounds().min());
        EXPECT_EQ(actual.bounds().max(), expected.bounds().max());
        // Checked against the source pattern as well, since two meshes with the same mistake would
        // still agree with each other.
        EXPECT_EQ(actual.vertices().back(), PositionOf(299));
        EXPECT_EQ(actual.colors()[7], ColorOf(7));
    }
}

// Between them the cases share one stream, change the format and the stream order, carry
// components to be dropped, and leave alpha to be filled in. The last can match the reference only
// because the pattern's alpha is 1, the value a missing alpha gets.
INSTANTIATE_TEST_SUITE_P(WritableMeshData, MeshApplyLayouts,
                         ::testing::Values(LayoutCase{"Interleaved",
                                                      {{VertexAttribute::Position, Float32, 3, 0},
                                                       {VertexAttribute::Normal, Float32, 3, 0},
                                                       {VertexAttribute::Color, Float32, 4, 0},
                                                       {VertexAttribute::TexCoord0, Float32, 2, 0}}},
                                           LayoutCase{"ByteColoursAndReorderedStreams",
                                                      {{VertexAttribute::Color, UNorm8, 4, 0},
                                                       {VertexAttribute::TexCoord0, Float32, 2, 1},
                                                       {VertexAttribute::Normal, Float32, 3, 2},
                                                       {VertexAttribute::Position, Float32, 3, 3}}},
                                           LayoutCase{"WiderThanTheMeshKeeps",
                                                      {{VertexAttribute::Position, Float32, 4, 0},
                                                       {VertexAttribute::Normal, Float32, 4, 1},
                                                       {VertexAttribute::Color, Float32, 4, 2},
                                                       {VertexAttribute::TexCoord0, Float32, 4, 3}}},
                                           LayoutCase{"ColourWithoutAlpha",
                                                      {{VertexAttribute::Position, Float32, 3, 0},
                                                       {VertexAttribute::Normal, Float32, 3, 1},
                                                       {VertexAttribute::Color, Float32, 3, 2},
                                                       {VertexAttribute::TexCoord0, Float32, 2, 3}}}),
                         [](const auto& info) { return info.param.name; });

TEST(WritableMeshData, MissingComponentsAreFilledAndMissingAttributesLeftEmpty) {
    const Layout layout = {{VertexAttribute::Position, Float32, 2, 0}, {VertexAttribute::Color, UNorm8, 2, 1}};
    Mesh mesh;
    // Given beforehand to show that applying data without normals clears the old ones and does not
    // keep them.
    mesh.normals({Vector3::up});
    Apply(mesh, layout, 4, IndexFormat::UInt16);
    // Only x and y were stored, so z is filled with 0. For the colour below, blue becomes 0 but
    // alpha 1.
    EXPECT_EQ(mesh.vertices()[3], Vector3(3.f, 1.5f, 0.f));
    EXPECT_EQ(mesh.colors()[3], Color(3.f / 255.f, 51.f / 255.f, 0.f, 1.f));
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_TRUE(mesh.uv().empty());
}

TEST(WritableMeshData, ReadAttributeGathersEachLayout) {
    // Both attributes share a stream, 12 bytes of normal and then 4 of colour, so reading must
    // step by the 16-byte stride.
    const Layout layout = {{VertexAttribute::Normal, Float32, 3, 0}, {VertexAttribute::Color, UNorm8, 4, 0}};
    MeshData data;
    Fill(data, layout, 5, IndexFormat::UInt16);
    int dimension = 0;
    const auto colors = data.ReadAttribute(VertexAttribute::Color, dimension);
    ASSERT_EQ(dimension, 4);
    ASSERT_EQ(colors.size(), 20u);
    // The values come out flat, four for each vertex, so index 16 is the red of vertex 4. The byte
    // is turned back into a fraction.
    EXPECT_FLOAT_EQ(colors[4 * 4], 4.f / 255.f);
    EXPECT_FLOAT_EQ(colors[4 * 4 + 3], 1.f);
    const auto normals = data.ReadAttribute(VertexAttribute::Normal, dimension);
    ASSERT_EQ(dimension, 3);
    EXPECT_EQ(Vector3(normals[3], normals[4], normals[5]), NormalOf(1));
    // An attribute the layout lacks gives no values and resets the dimension, which still held 3
    // from the call before.
    EXPECT_TRUE(data.ReadAttribute(VertexAttribute::Position, dimension).empty());
    EXPECT_EQ(dimension, 0);
}

TEST(WritableMeshData, ARefusedBatchLeavesEveryMeshAsItWas) {
    const Layout layout = {{VertexAttribute::Position, Float32, 3, 0}};
    auto array = Mesh::AllocateWritableMeshData(2);
    Fill(array[0], layout, 10, IndexFormat::UInt32);
    Fill(array[1], layout, 10, IndexFormat::UInt32);
    // Valid indices are 0 to 9, so this one is just past the end. It sits in the second entry, so
    // the first, which is fine in itself, would already be applied if checking and applying went
    // entry by entry.
    array[1].GetIndexData<std::uint32_t>()[5] = 10;
    Mesh first, second;
    first.vertices({Vector3::one});
    Mesh* meshes[] = {&first, &second};
    EXPECT_THROW(Mesh::ApplyAndDisposeWritableMeshData(array, meshes), std::out_of_range);
    EXPECT_EQ(first.vertices(), std::vector<Vector3>{Vector3::one});
    // The refused array keeps its data, so the caller still has it after the exception.
    ASSERT_TRUE(array.IsCreated());
    EXPECT_EQ(array[0].GetVertexData<Vector3>()[9], PositionOf(9));
}

TEST(WritableMeshData, ASubMeshLeftPastAShrunkIndexBufferIsRefused) {
    auto array = Mesh::AllocateWritableMeshData(1);
    Fill(array[0], {{VertexAttribute::Position, Float32, 3, 0}}, 10, IndexFormat::UInt16);
    // Ten vertices gave 24 indices, and the second sub-mesh still spans 3 to 23 after the buffer
    // shrinks to 6.
    array[0].SetIndexBufferParams(6, IndexFormat::UInt16);
    Mesh mesh;
    EXPECT_THROW(Mesh::ApplyAndDisposeWritableMeshData(array, mesh), std::out_of_range);
}

TEST(WritableMeshData, RecycledBuffersStartZeroed) {
    // Empties the pool, so what it holds later can only come from the mesh below.
    MeshBufferPool::Clear();
    const Layout layout = {{VertexAttribute::Position, Float32, 3, 0}, {VertexAttribute::Color, Float32, 4, 1}};
    constexpr int vertices = 20'000;
    {
        Mesh mesh;
        Apply(mesh, layout, vertices, IndexFormat::UInt32);
    }
    // Without retained memory the check below would only look at fresh buffers and prove nothing
    // about recycled ones.
    ASSERT_GT(MeshBufferPool::retainedBytes(), 0u);
    MeshData data;
    // The same sizes as before, so the retained buffers fit this request.
    data.SetVertexBufferParams(vertices, layout);
    data.SetIndexBufferParams(3 * (vertices - 2), IndexFormat::UInt32);
    const auto zero = [](auto span) { return std::all_of(span.begin(), span.end(), [](auto b) { return b == 0; }); };
    EXPECT_TRUE(zero(data.GetVertexData<float>(0)));
    EXPECT_TRUE(zero(data.GetVertexData<float>(1)));
    EXPECT_TRUE(zero(data.GetIndexData<std::uint32_t>()));
}

// Finished buffers go into the data and on into the mesh as they are: the mesh ends up with the very same memory.
TEST(WritableMeshData, TakenOverStreamsAndIndicesReachTheMeshWithoutACopy) {
    for (const IndexFormat format : {IndexFormat::UInt16, IndexFormat::UInt32}) {
        std::vector<Vector3> positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        std::vector<Vector3> normals(4, Vector3(0, 0, -1));
        std::vector<Color> colors(4, Color(1, 0, 0, 1));
        std::vector<std::uint32_t> indices = {0, 1, 3, 3, 2, 0};
        // Noted before the moves below; moving a vector hands over its buffer, so the address can
        // be followed through to the mesh.
        const void* positionMemory = positions.data();
        const void* indexMemory = indices.data();
        auto array = Mesh::AllocateWritableMeshData(1);
        MeshData& data = array[0];
        data.SetVertexStreams(std::move(positions), std::move(normals), std::move(colors));
        data.SetIndices(std::move(indices), format);
        data.subMeshCount(1);
        SubMeshDescriptor subMesh;
        subMesh.indexCount = 6;
        // The flag asks for the bounds to be left alone, as this test looks only at the buffers.
        data.SetSubMesh(0, subMesh, MeshUpdateFlags::DontRecalculateBounds);
        EXPECT_EQ(data.vertexCount(), 4);
        EXPECT_EQ(data.indexFormat(), format);
        EXPECT_EQ(data.IndexAt(2), 3u);
        // Stream 2 holds the colours, four floats of 4 bytes each.
        EXPECT_EQ(data.GetVertexBufferStride(2), 16);
        Mesh mesh;
        Mesh::ApplyAndDisposeWritableMeshData(array, mesh);
        const Mesh::Geometry geometry = mesh.geometry();
        // Equal addresses prove that nothing was copied; equal values alone would not.
        EXPECT_EQ(static_cast<const void*>(geometry.vertices->data()), positionMemory);
        EXPECT_EQ(static_cast<const void*>(geometry.indices->data()), indexMemory);
        EXPECT_EQ(mesh.indexFormat(), format);
        EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 3, 3, 2, 0}));
        EXPECT_EQ(mesh.normals()[3], Vector3(0, 0, -1));
        EXPECT_EQ(mesh.colors()[3], Color(1, 0, 0, 1));
    }
}

TEST(WritableMeshData, TakenOverSixteenBitIndicesReadBackAsSixteenBitValues) {
    MeshData data;
    // Seventy vertices, so the highest index used below, 69, is still in range.
    data.SetVertexStreams(std::vector<Vector3>(70), std::vector<Vector3>(70), std::vector<Color>(70));
    data.SetIndices({0, 65, 7, 69, 1}, IndexFormat::UInt16);
    // Asking for 16-bit elements packs the indices that were handed over as 32-bit values.
    const std::span<std::uint16_t> narrow = data.GetIndexData<std::uint16_t>();
    EXPECT_EQ(std::vector<std::uint16_t>(narrow.begin(), narrow.end()), (std::vector<std::uint16_t>{0, 65, 7, 69, 1}));
    EXPECT_EQ(data.IndexAt(3), 69u); // still readable once packed
    // The element type must match the declared format, even though the indices came in as 32-bit
    // ones.
    EXPECT_THROW(data.GetIndexData<std::uint32_t>(), std::invalid_argument);
    // Two normals for three positions are refused, as the streams must agree on the vertex count.
    EXPECT_THROW(data.SetVertexStreams(std::vector<Vector3>(3), std::vector<Vector3>(2), std::vector<Color>(3)),
                 std::invalid_argument);
}

// A snapshot taken before a rebuild keeps its values even though the rebuild recycles memory.
TEST(MeshGeometry, SnapshotsStayWholeWhileTheMeshIsRebuiltElsewhere) {
    MeshBufferPool::Clear();
    const Layout layout = {{VertexAttribute::Position, Float32, 3, 0}};
    constexpr int vertices = 5'000;
    Mesh mesh;
    // Gives every vertex of one rebuild the same value, so a snapshot that mixes two rebuilds
    // shows up as vertices that differ.
    const auto Rebuild = [&](float value) {
        auto array = Mesh::AllocateWritableMeshData(1);
        MeshData& data = array[0];
        data.SetVertexBufferParams(vertices, layout);
        for (Vector3& p : data.GetVertexData<Vector3>())
            p = Vector3(value, value, value);
        data.SetIndexBufferParams(vertices, IndexFormat::UInt32);
        auto indices = data.GetIndexData<std::uint32_t>();
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<std::uint32_t>(i);
        data.subMeshCount(1);
        SubMeshDescriptor sub;
        sub.indexCount = vertices;
        // Points need no multiple of three, so each of the 5000 vertices can have exactly one
        // index.
        sub.topology = MeshTopology::Points;
        data.SetSubMesh(0, sub, MeshUpdateFlags::DontRecalculateBounds);
        Mesh::ApplyAndDisposeWritableMeshData(array, mesh, MeshUpdateFlags::DontRecalculateBounds);
    };
    Rebuild(0.f);
    // Held over all later rebuilds; its buffers must not be recycled while it lives.
    const Mesh::Geometry kept = mesh.geometry();

    std::atomic<bool> done = false;
    std::atomic<int> torn = 0, seen = 0;
    // Takes a new snapshot on each pass, while the main thread keeps replacing the geometry, and
    // counts those with a wrong size or mixed values.
    std::thread reader([&] {
        while (!done.load()) {
            const auto g = mesh.geometry();
            const Vector3 first = g.vertices->front();
            if (g.vertices->size() != vertices || g.indices->size() != vertices ||
                std::any_of(g.vertices->begin(), g.vertices->end(), [&](const Vector3& p) { return p != first; }))
                ++torn;
            ++seen;
        }
    });
    // At least 200 rounds, and more if the reader is slow to start: it must have taken 20
    // snapshots, or the test could pass without any overlap.
    for (int round = 1; round <= 200 || seen.load() < 20; ++round)
        Rebuild(static_cast<float>(round));
    // Set before the join, as the reader loops until it sees the flag.
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    // Every vertex still holds the 0 of the first rebuild, although at least 200 more have passed
    // since.
    EXPECT_TRUE(
        std::all_of(kept.vertices->begin(), kept.vertices->end(), [](const Vector3& p) { return p == Vector3::zero; }));
    EXPECT_EQ(kept.indices->back(), static_cast<std::uint32_t>(vertices - 1));
}

} // namespace
} // namespace Engine
