#pragma once
// The vocabulary of mesh buffers: vertex attributes and their formats, index widths, topologies, sub-mesh
// descriptors and the flags that switch off the checks and recalculations of a mesh update.

#include "engine/core/Bounds.hpp"

#include <cstdint>

namespace Engine {

enum class VertexAttribute {
    Position,
    Normal,
    Tangent,
    Color,
    TexCoord0,
    TexCoord1,
    TexCoord2,
    TexCoord3,
    TexCoord4,
    TexCoord5,
    TexCoord6,
    TexCoord7,
};

enum class VertexAttributeFormat { Float32, UNorm8 };

struct VertexAttributeDescriptor {
    VertexAttribute attribute = VertexAttribute::Position;
    VertexAttributeFormat format = VertexAttributeFormat::Float32;
    int dimension = 3;
    int stream = 0;
};

enum class IndexFormat { UInt16, UInt32 };

enum class MeshTopology { Triangles, Quads, Lines, LineStrip, Points };

struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
    int baseVertex = 0;
    int firstVertex = 0;
    int vertexCount = 0;
    Bounds bounds;
};

enum class MeshUpdateFlags : std::uint32_t {
    Default = 0,
    DontValidateIndices = 1,
    DontResetBoneBounds = 2,
    DontNotifyMeshUsers = 4,
    DontRecalculateBounds = 8,
};

constexpr MeshUpdateFlags operator|(MeshUpdateFlags a, MeshUpdateFlags b) noexcept {
    return static_cast<MeshUpdateFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(MeshUpdateFlags flags, MeshUpdateFlags flag) noexcept {
    return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(flag)) != 0;
}

// Bytes of one component of a vertex attribute in the given format.
constexpr int FormatSize(VertexAttributeFormat format) noexcept {
    return format == VertexAttributeFormat::Float32 ? 4 : 1;
}

} // namespace Engine
