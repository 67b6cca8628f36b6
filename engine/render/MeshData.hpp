#pragma once
// MeshData: the writable buffers of one mesh (vertex streams, index buffer, sub-meshes) in plain memory, so that a
// worker job can fill them; Mesh::ApplyAndDisposeWritableMeshData moves them into a mesh on the main thread.

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/MeshTypes.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

class MeshData {
public:
    static constexpr int maxStreams = 4;

    MeshData() = default;
    MeshData(const MeshData&) = default;
    MeshData(MeshData&&) noexcept = default;
    MeshData& operator=(const MeshData&) = default;
    MeshData& operator=(MeshData&&) noexcept = default;
    // Buffers not taken by a mesh are kept for the next build.
    ~MeshData();

    // Lays out vertexCount vertices: attributes of one stream are interleaved in the order given; streams are
    // separate buffers. Zeroes the vertex memory.
    void SetVertexBufferParams(int vertexCount, std::span<const VertexAttributeDescriptor> attributes);
    // Takes over finished buffers as streams 0, 1 and 2 (positions, normals, colours, 32-bit floats) instead of
    // laying out zeroed ones: nothing is copied or cleared. All three hold one element per vertex.
    void SetVertexStreams(std::vector<Vector3>&& positions, std::vector<Vector3>&& normals,
                          std::vector<Color>&& colors);
    int vertexCount() const noexcept { return _vertexCount; }
    const std::vector<VertexAttributeDescriptor>& attributes() const noexcept { return _attributes; }
    bool HasVertexAttribute(VertexAttribute attribute) const noexcept;
    // Bytes from one vertex to the next in a stream (0 for an unused stream).
    int GetVertexBufferStride(int stream) const;

    // A typed view of a whole stream; T must tile the stream's stride exactly.
    template <class T>
    std::span<T> GetVertexData(int stream = 0) {
        const std::span<std::byte> bytes = StreamBytes(CheckedStream(stream));
        if (sizeof(T) == 0 || bytes.size() % sizeof(T) != 0)
            throw std::invalid_argument("MeshData: the element type does not tile the vertex stream");
        return {reinterpret_cast<T*>(bytes.data()), bytes.size() / sizeof(T)};
    }
    template <class T>
    std::span<const T> GetVertexData(int stream = 0) const {
        return const_cast<MeshData*>(this)->GetVertexData<T>(stream);
    }

    void SetIndexBufferParams(int indexCount, IndexFormat format);
    // Takes over finished indices, one value per index whatever the format (each below 65536 for 16-bit ones), so
    // that a mesh keeps them as they are.
    void SetIndices(std::vector<std::uint32_t>&& indices, IndexFormat format);
    IndexFormat indexFormat() const noexcept { return _indexFormat; }
    int indexCount() const noexcept { return _indexCount; }
    // A typed view of the index buffer: std::uint16_t for 16-bit, std::uint32_t for 32-bit indices.
    template <class T>
    std::span<T> GetIndexData() {
        static_assert(std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::uint32_t>);
        const bool wide = std::is_same_v<T, std::uint32_t>;
        if (wide != (_indexFormat == IndexFormat::UInt32))
            throw std::invalid_argument("MeshData: the index type does not match the index format");
        if (!wide) PackIndices();
        return {reinterpret_cast<T*>(_indices.data()), static_cast<std::size_t>(_indexCount)};
    }
    // Index i widened to 32 bits, whatever the format.
    std::uint32_t IndexAt(int i) const;

    int subMeshCount() const noexcept { return static_cast<int>(_subMeshes.size()); }
    void subMeshCount(int count);
    void SetSubMesh(int index, const SubMeshDescriptor& descriptor, MeshUpdateFlags flags = MeshUpdateFlags::Default);
    const SubMeshDescriptor& GetSubMesh(int index) const { return _subMeshes.at(CheckedSubMesh(index)); }

    // Gathers one attribute of every vertex as floats (dimension values per vertex; UNorm8 scaled to 0..1).
    std::vector<float> ReadAttribute(VertexAttribute attribute, int& dimension) const;

private:
    friend class Mesh;

    // A stream holding one float attribute of 2, 3 or 4 components is kept in the vector type a mesh stores, so a
    // mesh takes it over instead of converting it; any other stream is plain bytes.
    using Stream = std::variant<std::vector<std::byte>, std::vector<Vector2>, std::vector<Vector3>, std::vector<Color>>;
    struct Placement {
        int stream = 0;
        int offset = 0;
    };
    struct AttributeView {
        const std::byte* base = nullptr;
        int stride = 0;
        int dimension = 0;
        VertexAttributeFormat format = VertexAttributeFormat::Float32;
    };

    int CheckedStream(int stream) const;
    int CheckedSubMesh(int index) const;
    std::span<std::byte> StreamBytes(int stream) noexcept;
    // base is null when the layout has no such attribute.
    AttributeView View(VertexAttribute attribute) const noexcept;
    // Writes outDimension floats per vertex: the attribute's first components, then fill for those it lacks.
    static void Gather(const AttributeView& view, int vertexCount, float* out, int outDimension,
                       const float* fill) noexcept;
    // Throws unless every sub-mesh lies in the index buffer and addresses only existing vertices.
    void ValidateIndices() const;
    // The attribute as the mesh stores it (empty if absent), moved out when its stream already has that form: the
    // data is left to be disposed.
    template <class T>
    std::vector<T> Take(VertexAttribute attribute, const T& fill);
    std::vector<std::uint32_t> TakeIndices();
    // Puts 16-bit indices held one per element two to an element, in place.
    void PackIndices() noexcept;

    int _vertexCount = 0;
    std::vector<VertexAttributeDescriptor> _attributes;
    std::vector<Placement> _placements;
    int _strides[maxStreams] = {};
    Stream _streams[maxStreams];
    IndexFormat _indexFormat = IndexFormat::UInt16;
    int _indexCount = 0;
    // 16-bit indices are packed two to an element, so that 32-bit ones can be handed to a mesh as they are; those
    // given by SetIndices stay one per element (as a mesh keeps them) until read as 16-bit values.
    std::vector<std::uint32_t> _indices;
    bool _onePerElement = false;
    std::vector<SubMeshDescriptor> _subMeshes;
};

} // namespace Engine
