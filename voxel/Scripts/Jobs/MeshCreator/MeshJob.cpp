#include "voxel/Scripts/Jobs/MeshCreator/MeshJob.hpp"

#include "engine/render/MeshTypes.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Krumbel {

namespace {

constexpr Engine::MeshUpdateFlags skipAll =
    Engine::MeshUpdateFlags::DontValidateIndices | Engine::MeshUpdateFlags::DontResetBoneBounds |
    Engine::MeshUpdateFlags::DontNotifyMeshUsers | Engine::MeshUpdateFlags::DontRecalculateBounds;

template <class Index>
void CopyIndices(Engine::MeshData& mesh, std::span<const MeshJob::Streams> sets) {
    std::span<Index> out = mesh.GetIndexData<Index>();
    std::size_t at = 0;
    int offset = 0;
    for (const MeshJob::Streams& set : sets) {
        for (int index : set.indices)
            out[at++] = static_cast<Index>(index + offset);
        offset += static_cast<int>(set.positions.size());
    }
}

} // namespace

void MeshJob::Execute() const {
    const Streams set{vert.AsSpan(), normals.AsSpan(), colors.AsSpan(), tris.AsSpan()};
    Write((*dataArray)[0], std::span<const Streams>(&set, 1), boundsValues);
}

void MeshJob::Write(Engine::MeshData& mesh, std::span<const Streams> sets,
                    Engine::NativeArray<Engine::Vector3>::View boundsValues) {
    std::size_t vertexCount = 0, indexCount = 0;
    for (const Streams& set : sets) {
        if (set.normals.size() != set.positions.size() || set.colors.size() != set.positions.size())
            throw std::invalid_argument("Mesh streams of one set must hold one entry per vertex");
        vertexCount += set.positions.size();
        indexCount += set.indices.size();
    }
    if (vertexCount > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        indexCount > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("A mesh holds at most 2^31 - 1 vertices and indices");

    using Engine::VertexAttribute, Engine::VertexAttributeFormat;
    const std::array<Engine::VertexAttributeDescriptor, 3> layout = {{
        {VertexAttribute::Position, VertexAttributeFormat::Float32, 3, 0},
        {VertexAttribute::Normal, VertexAttributeFormat::Float32, 3, 1},
        {VertexAttribute::Color, VertexAttributeFormat::Float32, 4, 2},
    }};
    mesh.SetVertexBufferParams(static_cast<int>(vertexCount), layout);
    std::span<Engine::Vector3> positions = mesh.GetVertexData<Engine::Vector3>(0);
    std::span<Engine::Vector3> normals = mesh.GetVertexData<Engine::Vector3>(1);
    std::span<Engine::Vector4> colors = mesh.GetVertexData<Engine::Vector4>(2);
    std::size_t at = 0;
    for (const Streams& set : sets) {
        std::copy(set.positions.begin(), set.positions.end(), positions.begin() + static_cast<std::ptrdiff_t>(at));
        std::copy(set.normals.begin(), set.normals.end(), normals.begin() + static_cast<std::ptrdiff_t>(at));
        std::copy(set.colors.begin(), set.colors.end(), colors.begin() + static_cast<std::ptrdiff_t>(at));
        at += set.positions.size();
    }

    const bool wide = vertexCount >= static_cast<std::size_t>(wideIndexVertexCount);
    mesh.SetIndexBufferParams(static_cast<int>(indexCount),
                              wide ? Engine::IndexFormat::UInt32 : Engine::IndexFormat::UInt16);
    if (wide)
        CopyIndices<std::uint32_t>(mesh, sets);
    else
        CopyIndices<std::uint16_t>(mesh, sets);

    mesh.subMeshCount(1);
    Engine::SubMeshDescriptor subMesh;
    subMesh.indexStart = 0;
    subMesh.indexCount = static_cast<int>(indexCount);
    subMesh.topology = Engine::MeshTopology::Triangles;
    mesh.SetSubMesh(0, subMesh, skipAll);

    // No vertex gives a zero box rather than one spanning the float range inside out.
    constexpr float largest = std::numeric_limits<float>::max();
    Engine::Vector3 min(largest, largest, largest), max(-largest, -largest, -largest);
    for (const Engine::Vector3& p : positions) {
        min = Engine::Vector3(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
        max = Engine::Vector3(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
    }
    if (positions.empty()) min = max = Engine::Vector3();
    boundsValues[0] = min + (max - min) * 0.5f;
    boundsValues[1] = max - min;
}

} // namespace Krumbel
