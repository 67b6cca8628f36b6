#include "engine/render/MeshData.hpp"

#include <algorithm>
#include <cstring>
#include <string>

namespace Engine {

void MeshData::SetVertexBufferParams(int vertexCount, std::span<const VertexAttributeDescriptor> attributes) {
    if (vertexCount < 0) throw std::invalid_argument("MeshData: negative vertex count");
    std::vector<Placement> placements;
    int strides[maxStreams] = {};
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const auto& attribute = attributes[i];
        if (attribute.dimension < 1 || attribute.dimension > 4)
            throw std::invalid_argument("MeshData: attribute dimension must be 1 to 4");
        const int stream = CheckedStream(attribute.stream);
        for (std::size_t j = 0; j < i; ++j)
            if (attributes[j].attribute == attribute.attribute)
                throw std::invalid_argument("MeshData: an attribute appears twice in the layout");
        placements.push_back({stream, strides[stream]});
        strides[stream] += attribute.dimension * FormatSize(attribute.format);
    }
    _vertexCount = vertexCount;
    _attributes.assign(attributes.begin(), attributes.end());
    _placements = std::move(placements);
    for (int s = 0; s < maxStreams; ++s) {
        _strides[s] = strides[s];
        _streams[s].assign(static_cast<std::size_t>(strides[s]) * static_cast<std::size_t>(vertexCount), std::byte{});
    }
}

bool MeshData::HasVertexAttribute(VertexAttribute attribute) const noexcept {
    return std::any_of(_attributes.begin(), _attributes.end(),
                       [&](const VertexAttributeDescriptor& d) { return d.attribute == attribute; });
}

int MeshData::GetVertexBufferStride(int stream) const {
    return _strides[CheckedStream(stream)];
}

void MeshData::SetIndexBufferParams(int indexCount, IndexFormat format) {
    if (indexCount < 0) throw std::invalid_argument("MeshData: negative index count");
    _indexFormat = format;
    _indexCount = indexCount;
    const std::size_t width = format == IndexFormat::UInt32 ? 4 : 2;
    _indices.assign(width * static_cast<std::size_t>(indexCount), std::byte{});
}

std::uint32_t MeshData::IndexAt(int i) const {
    if (i < 0 || i >= _indexCount) throw std::out_of_range("MeshData: index position out of range");
    if (_indexFormat == IndexFormat::UInt32) {
        std::uint32_t value;
        std::memcpy(&value, _indices.data() + 4 * static_cast<std::size_t>(i), 4);
        return value;
    }
    std::uint16_t value;
    std::memcpy(&value, _indices.data() + 2 * static_cast<std::size_t>(i), 2);
    return value;
}

void MeshData::subMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("MeshData: negative sub-mesh count");
    _subMeshes.resize(static_cast<std::size_t>(count));
}

void MeshData::SetSubMesh(int index, const SubMeshDescriptor& descriptor, MeshUpdateFlags flags) {
    const int slot = CheckedSubMesh(index);
    if (descriptor.indexStart < 0 || descriptor.indexCount < 0 ||
        static_cast<long long>(descriptor.indexStart) + descriptor.indexCount > _indexCount)
        throw std::out_of_range("MeshData: the sub-mesh reaches past the index buffer");
    SubMeshDescriptor stored = descriptor;
    if (!HasFlag(flags, MeshUpdateFlags::DontValidateIndices))
        for (int i = descriptor.indexStart; i < descriptor.indexStart + descriptor.indexCount; ++i)
            if (static_cast<long long>(IndexAt(i)) + descriptor.baseVertex >= _vertexCount)
                throw std::out_of_range("MeshData: index " + std::to_string(IndexAt(i)) + " is past the vertices");
    if (!HasFlag(flags, MeshUpdateFlags::DontRecalculateBounds)) {
        int dimension = 0;
        const auto positions = ReadAttribute(VertexAttribute::Position, dimension);
        bool any = false;
        int lo = _vertexCount, hi = -1;
        for (int i = descriptor.indexStart; i < descriptor.indexStart + descriptor.indexCount; ++i) {
            const long long v = static_cast<long long>(IndexAt(i)) + descriptor.baseVertex;
            if (v < 0 || v >= _vertexCount || dimension == 0) continue;
            const Vector3 p(positions[v * dimension], dimension > 1 ? positions[v * dimension + 1] : 0.f,
                            dimension > 2 ? positions[v * dimension + 2] : 0.f);
            if (!any) stored.bounds = Bounds(p, Vector3::zero);
            stored.bounds.Encapsulate(p);
            any = true;
            lo = std::min(lo, static_cast<int>(v));
            hi = std::max(hi, static_cast<int>(v));
        }
        stored.firstVertex = any ? lo : 0;
        stored.vertexCount = any ? hi - lo + 1 : 0;
    }
    _subMeshes[slot] = stored;
}

std::vector<float> MeshData::ReadAttribute(VertexAttribute attribute, int& dimension) const {
    dimension = 0;
    for (std::size_t a = 0; a < _attributes.size(); ++a) {
        if (_attributes[a].attribute != attribute) continue;
        const auto& d = _attributes[a];
        const auto& place = _placements[a];
        dimension = d.dimension;
        std::vector<float> values(static_cast<std::size_t>(_vertexCount) * d.dimension);
        const std::byte* base = _streams[place.stream].data();
        for (int v = 0; v < _vertexCount; ++v) {
            const std::byte* at = base + static_cast<std::size_t>(v) * _strides[place.stream] + place.offset;
            for (int c = 0; c < d.dimension; ++c) {
                float value;
                if (d.format == VertexAttributeFormat::Float32)
                    std::memcpy(&value, at + 4 * c, 4);
                else
                    value = static_cast<float>(std::to_integer<unsigned>(at[c])) / 255.f;
                values[static_cast<std::size_t>(v) * d.dimension + c] = value;
            }
        }
        return values;
    }
    return {};
}

int MeshData::CheckedStream(int stream) const {
    if (stream < 0 || stream >= maxStreams) throw std::out_of_range("MeshData: vertex stream out of range");
    return stream;
}

int MeshData::CheckedSubMesh(int index) const {
    if (index < 0 || index >= subMeshCount()) throw std::out_of_range("MeshData: sub-mesh index out of range");
    return index;
}

} // namespace Engine
