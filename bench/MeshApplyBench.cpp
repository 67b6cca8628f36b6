// Hands writable mesh data over to a mesh: position/normal/colour float streams in separate buffers and 16- or 32-bit
// indices, filled like the voxel mesh job fills them. "FillAndApply" is the whole hand-over of a fresh build (page
// faults included); "Apply" times only the move into the mesh; "ApplyByteColors" takes the converting path.

#include "engine/core/Color.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Mesh.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

using namespace Engine;

// Each benchmark allocates a one-element writable mesh data array, lets Fill write it, and moves
// it into a Mesh that is reused across iterations. Fill picks one of the two vertex layouts,
// writes the vertices, then calls FillIndices, which sizes the index buffer and declares a single
// submesh. The last number of each layout entry is the stream, and Fill must ask for its spans by
// that same number and with a matching element type. Applying disposes of the array, so every
// iteration needs a fresh one.
constexpr std::array<VertexAttributeDescriptor, 3> floatLayout = {{
    {VertexAttribute::Position, VertexAttributeFormat::Float32, 3, 0},
    {VertexAttribute::Normal, VertexAttributeFormat::Float32, 3, 1},
    {VertexAttribute::Color, VertexAttributeFormat::Float32, 4, 2},
}};

// Position and normal share stream 0, so each vertex takes two Vector3 in a row there. The four
// colour bytes sit alone in stream 1 and are written as one 32-bit word.
constexpr std::array<VertexAttributeDescriptor, 3> byteColorLayout = {{
    {VertexAttribute::Position, VertexAttributeFormat::Float32, 3, 0},
    {VertexAttribute::Normal, VertexAttributeFormat::Float32, 3, 0},
    {VertexAttribute::Color, VertexAttributeFormat::UNorm8, 4, 1},
}};

// A strip of quads, two triangles each; 16-bit indices wrap so that every vertex count can be measured with them.
template <class Index>
void FillIndices(MeshData& data, int vertexCount, IndexFormat format) {
    // The division drops a remainder, so up to three trailing vertices would get no index. 10,000
    // vertices give 2,500 quads and 15,000 indices.
    const int quads = vertexCount / 4;
    data.SetIndexBufferParams(quads * 6, format);
    std::span<Index> indices = data.GetIndexData<Index>();
    std::size_t at = 0;
    // Quad 1 writes 4, 5, 7, 7, 6, 4. With 16-bit indices vertex 65,536 becomes 0, which still
    // lies inside the vertex buffer.
    for (int q = 0; q < quads; ++q)
        for (int k : {0, 1, 3, 3, 2, 0})
            indices[at++] = static_cast<Index>(4 * q + k);
    data.subMeshCount(1);
    SubMeshDescriptor sub;
    sub.indexCount = quads * 6;
    // The flags ask to leave out the index check and the bounds calculation, so that FillAndApply
    // measures the writing and the hand-over.
    data.SetSubMesh(0, sub, MeshUpdateFlags::DontValidateIndices | MeshUpdateFlags::DontRecalculateBounds);
}

void Fill(MeshData& data, int vertexCount, bool wide, bool byteColors) {
    if (byteColors) {
        data.SetVertexBufferParams(vertexCount, byteColorLayout);
        std::span<Vector3> interleaved = data.GetVertexData<Vector3>(0);
        std::span<std::uint32_t> colors = data.GetVertexData<std::uint32_t>(1);
        for (int v = 0; v < vertexCount; ++v) {
            // Vertex v owns elements 2v (position) and 2v + 1 (normal), so the span must hold
            // twice vertexCount.
            interleaved[2 * v] = Vector3(static_cast<float>(v >> 2), static_cast<float>(v & 1), 0.5f);
            interleaved[2 * v + 1] = Vector3(1, 0, 0);
            // On a little-endian machine the bytes lie in memory as c0 80 40 ff, which UNorm8
            // reads as about 0.75, 0.5, 0.25 and 1.
            colors[v] = 0xff4080c0u;
        }
    } else {
        data.SetVertexBufferParams(vertexCount, floatLayout);
        std::span<Vector3> positions = data.GetVertexData<Vector3>(0);
        std::span<Vector3> normals = data.GetVertexData<Vector3>(1);
        std::span<Color> colors = data.GetVertexData<Color>(2);
        for (int v = 0; v < vertexCount; ++v) {
            positions[v] = Vector3(static_cast<float>(v >> 2), static_cast<float>(v & 1), 0.5f);
            normals[v] = Vector3(1, 0, 0);
            colors[v] = Color(1, 0.5f, 0.25f, 1);
        }
    }
    if (wide)
        FillIndices<std::uint32_t>(data, vertexCount, IndexFormat::UInt32);
    else
        FillIndices<std::uint16_t>(data, vertexCount, IndexFormat::UInt16);
}

void Counters(benchmark::State& state) {
    // The value is the vertex count of one iteration; this flag multiplies it by the iterations
    // and divides by the measured time.
    state.counters["vertices/s"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FillAndApply(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    const bool wide = state.range(1) == 32;
    Mesh mesh;
    for (auto _ : state) {
        MeshDataArray data = Mesh::AllocateWritableMeshData(1);
        Fill(data[0], vertices, wide, false);
        Mesh::ApplyAndDisposeWritableMeshData(data, mesh);
        benchmark::DoNotOptimize(mesh.vertexCount());
    }
    Counters(state);
}

template <bool ByteColors>
void BM_Apply(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    const bool wide = state.range(1) == 32;
    Mesh mesh;
    for (auto _ : state) {
        // Allocating and filling must be repeated for each apply, but stay outside the measured
        // time.
        state.PauseTiming();
        MeshDataArray data = Mesh::AllocateWritableMeshData(1);
        Fill(data[0], vertices, wide, ByteColors);
        state.ResumeTiming();
        Mesh::ApplyAndDisposeWritableMeshData(data, mesh);
        benchmark::DoNotOptimize(mesh.vertexCount());
    }
    Counters(state);
}

// Three sizes times two index widths make six runs per benchmark; the second argument reaches the
// benchmark as state.range(1).
void Cases(benchmark::internal::Benchmark* b) {
    for (int vertices : {10'000, 100'000, 1'000'000})
        for (int bits : {16, 32})
            b->Args({vertices, bits});
    b->ArgNames({"vertices", "index"});
}

BENCHMARK(BM_FillAndApply)->Apply(Cases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Apply<false>)->Name("BM_Apply")->Apply(Cases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Apply<true>)->Name("BM_ApplyByteColors")->Apply(Cases)->Unit(benchmark::kMicrosecond);

} // namespace
