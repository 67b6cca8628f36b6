/*
 * Holds vertex streams and an index buffer in a layout chosen by the writer, then hands them over
 * as typed vectors, moving the memory where the layout allows and converting otherwise. The vertex
 * layout and index buffer have to be set before the sub-meshes, because SetSubMesh checks ranges
 * and indices against the current counts. Indices live in 32-bit elements in one of two forms: one
 * index per element, or 16-bit values packed two to an element; _indexFormat and _onePerElement
 * together tell which, and each reader tests both. Buffers come from and return to MeshBufferPool.
 */
#include "engine/render/MeshData.hpp"

#include "engine/render/MeshBufferPool.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace Engine {

namespace {

// Gather and Take write these types through float pointers, so they must be plain runs of floats
// without padding.
static_assert(sizeof(Vector2) == 2 * sizeof(float) && sizeof(Vector3) == 3 * sizeof(float) &&
              sizeof(Color) == 4 * sizeof(float));

template <class T>
constexpr int Components() noexcept {
    return static_cast<int>(sizeof(T) / sizeof(float));
}

// Streams are zeroed on every layout, in memory the stream already has or a recycled buffer.
template <class T, class Stream>
void Zeroed(Stream& stream, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    auto* held = std::get_if<std::vector<T>>(&stream);
    // A stream of another element type, or one too small, gives its buffer to the pool and is
    // replaced.
    if (!held || held->capacity() < count) {
        auto fresh = MeshBufferPool::Acquire<T>(count);
        std::visit([](auto& old) { MeshBufferPool::Release(std::move(old)); }, stream);
        held = &stream.template emplace<std::vector<T>>(std::move(fresh));
    }
    // Elements already there are cleared in one fill; only a new tail is constructed (as zeroes).
    const std::size_t kept = std::min(held->size(), count);
    held->resize(count);
    if (kept > 0) std::memset(static_cast<void*>(held->data()), 0, kept * sizeof(T));
}

// Every byte's value over 255, exactly as dividing gives it, without a division per component.
const std::array<float, 256>& UNorm8Values() noexcept {
    static const std::array<float, 256> values = [] {
        std::array<float, 256> table{};
        for (std::size_t b = 0; b < table.size(); ++b)
            table[b] = static_cast<float>(b) / 255.f;
        return table;
    }();
    return values;
}

// Copied is a template argument so that the copy has a constant size. memcpy also copes with bases
// and strides that are not aligned for float. fill is read only when Copied is below outDimension,
// so it may be null when they are equal.
template <int Copied>
void GatherFloats(const std::byte* base, int stride, int vertexCount, float* out, int outDimension,
                  const float* fill) noexcept {
    for (int v = 0; v < vertexCount; ++v, base += stride, out += outDimension) {
        std::memcpy(out, base, Copied * sizeof(float));
        for (int c = Copied; c < outDimension; ++c)
            out[c] = fill[c];
    }
}

// Returns 0 for an empty range, which looks the same as a real index 0, so callers skip empty
// ranges first.
template <class Index>
std::uint32_t MaxIndex(const Index* indices, int start, int count) noexcept {
    std::uint32_t largest = 0;
    for (int i = start; i < start + count; ++i)
        largest = std::max<std::uint32_t>(largest, indices[i]);
    return largest;
}

} // namespace

// Streams already moved out by Take have no capacity left, and Release ignores those.
MeshData::~MeshData() {
    for (Stream& stream : _streams)
        std::visit([](auto& values) { MeshBufferPool::Release(std::move(values)); }, stream);
    MeshBufferPool::Release(std::move(_indices));
}

// Every argument check works on locals before a member changes, so a rejected layout leaves the
// old one in place. Attributes in a stream are interleaved in the order given: a Float32 x3
// position followed by a Float32 x3 normal in one stream get offsets 0 and 12 and a stride of 24.
void MeshData::SetVertexBufferParams(int vertexCount, std::span<const VertexAttributeDescriptor> attributes) {
    if (vertexCount < 0) throw std::invalid_argument("MeshData: negative vertex count");
    std::vector<Placement> placements;
    int strides[maxStreams] = {};
    int members[maxStreams] = {};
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
        ++members[stream];
    }
    _vertexCount = vertexCount;
    _attributes.assign(attributes.begin(), attributes.end());
    _placements = std::move(placements);
    const auto count = static_cast<std::size_t>(vertexCount);
    for (int s = 0; s < maxStreams; ++s) {
        _strides[s] = strides[s];
        // A stream with a single attribute of 2, 3 or 4 floats in size is stored as a typed
        // vector, which Take can later move out whole. Shared, unused and other streams are stored
        // as bytes.
        const int floats = members[s] == 1 && strides[s] % 4 == 0 ? strides[s] / 4 : 0;
        if (floats == 2)
            Zeroed<Vector2>(_streams[s], count);
        else if (floats == 3)
            Zeroed<Vector3>(_streams[s], count);
        else if (floats == 4)
            Zeroed<Color>(_streams[s], count);
        else
            Zeroed<std::byte>(_streams[s], static_cast<std::size_t>(strides[s]) * count);
    }
}

void MeshData::SetVertexStreams(std::vector<Vector3>&& positions, std::vector<Vector3>&& normals,
                                std::vector<Color>&& colors) {
    if (normals.size() != positions.size() || colors.size() != positions.size())
        throw std::invalid_argument("MeshData: every stream needs one element per vertex");
    if (positions.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("MeshData: at most 2^31 - 1 vertices");
    const std::array<VertexAttributeDescriptor, 3> layout = {{
        {VertexAttribute::Position, VertexAttributeFormat::Float32, 3, 0},
        {VertexAttribute::Normal, VertexAttributeFormat::Float32, 3, 1},
        {VertexAttribute::Color, VertexAttributeFormat::Float32, 4, 2},
    }};
    // Laying out zero vertices sets attributes, offsets and strides without zeroing memory that
    // the adopted vectors replace at once. The real count is set afterwards, and the vector types
    // match what the layout itself would have chosen for these streams.
    SetVertexBufferParams(0, layout);
    _vertexCount = static_cast<int>(positions.size());
    const auto adopt = [](Stream& stream, auto&& values) {
        std::visit([](auto& old) { MeshBufferPool::Release(std::move(old)); }, stream);
        stream = std::move(values);
    };
    adopt(_streams[0], std::move(positions));
    adopt(_streams[1], std::move(normals));
    adopt(_streams[2], std::move(colors));
}

// The span points into the stream's vector, so a new layout or a Take of that stream invalidates
// it.
std::span<std::byte> MeshData::StreamBytes(int stream) noexcept {
    return std::visit([](auto& values) { return std::as_writable_bytes(std::span(values)); },
                      _streams[static_cast<std::size_t>(stream)]);
}

// Finds where an attribute's first value lies and how far apart its values are. A missing
// attribute yields an empty view, which callers recognise by its null base.
MeshData::AttributeView MeshData::View(VertexAttribute attribute) const noexcept {
    for (std::size_t a = 0; a < _attributes.size(); ++a) {
        if (_attributes[a].attribute != attribute) continue;
        const Placement& place = _placements[a];
        // The cast only reuses the non-const StreamBytes; the bytes are handed on as const.
        const std::byte* base = const_cast<MeshData*>(this)->StreamBytes(place.stream).data();
        return {base + place.offset, _strides[place.stream], _attributes[a].dimension, _attributes[a].format};
    }
    return {};
}

// Writes outDimension floats per vertex: the components both sides have are copied, the rest come
// from fill. A 3-component colour read into 4 floats takes its fourth from fill[3]; a 4-component
// one read into 3 loses its last.
void MeshData::Gather(const AttributeView& view, int vertexCount, float* out, int outDimension,
                      const float* fill) noexcept {
    const int copied = std::min(view.dimension, outDimension);
    if (view.format == VertexAttributeFormat::Float32) {
        switch (copied) {
        case 1:
            return GatherFloats<1>(view.base, view.stride, vertexCount, out, outDimension, fill);
        case 2:
            return GatherFloats<2>(view.base, view.stride, vertexCount, out, outDimension, fill);
        case 3:
            return GatherFloats<3>(view.base, view.stride, vertexCount, out, outDimension, fill);
        default:
            return GatherFloats<4>(view.base, view.stride, vertexCount, out, outDimension, fill);
        }
    }
    // Formats other than Float32 are read as one byte per component, scaled to 0 to 1: byte 51
    // becomes 0.2.
    const std::array<float, 256>& unorm = UNorm8Values();
    const std::byte* at = view.base;
    for (int v = 0; v < vertexCount; ++v, at += view.stride, out += outDimension) {
        for (int c = 0; c < copied; ++c)
            out[c] = unorm[std::to_integer<std::size_t>(at[c])];
        for (int c = copied; c < outDimension; ++c)
            out[c] = fill[c];
    }
}

// Hands an attribute over as a vector of T, giving an empty one when it is absent. The fast path
// consumes the stream, so a second Take of that attribute finds nothing; the converting path
// leaves the stream as it was.
template <class T>
std::vector<T> MeshData::Take(VertexAttribute attribute, const T& fill) {
    const AttributeView view = View(attribute);
    if (!view.base) return {};
    for (std::size_t a = 0; a < _attributes.size(); ++a) {
        // A stream holding a vector of T has this attribute as its sole member, so its memory is
        // already the result. The format test is needed because the element type was chosen by
        // size alone.
        auto* typed = std::get_if<std::vector<T>>(&_streams[static_cast<std::size_t>(_placements[a].stream)]);
        if (_attributes[a].attribute == attribute && typed && _attributes[a].format == VertexAttributeFormat::Float32)
            return std::move(*typed);
    }
    auto values = MeshBufferPool::Acquire<T>(static_cast<std::size_t>(_vertexCount));
    values.resize(static_cast<std::size_t>(_vertexCount));
    Gather(view, _vertexCount, reinterpret_cast<float*>(values.data()), Components<T>(),
           reinterpret_cast<const float*>(&fill));
    return values;
}

template std::vector<Vector2> MeshData::Take(VertexAttribute, const Vector2&);
template std::vector<Vector3> MeshData::Take(VertexAttribute, const Vector3&);
template std::vector<Color> MeshData::Take(VertexAttribute, const Color&);

// Gives one 32-bit index per element whatever the format. Full-width or unpacked indices are moved
// out without a copy; packed ones are widened into a pooled buffer, and _indices keeps its
// contents.
std::vector<std::uint32_t> MeshData::TakeIndices() {
    if (_indexFormat == IndexFormat::UInt32 || _onePerElement) return std::move(_indices);
    const auto* narrow = reinterpret_cast<const std::uint16_t*>(_indices.data());
    auto wide = MeshBufferPool::Acquire<std::uint32_t>(static_cast<std::size_t>(_indexCount));
    wide.assign(narrow, narrow + _indexCount);
    return wide;
}

void MeshData::ValidateIndices() const {
    // The sum is taken in 64 bits because start plus count can exceed the range of int.
    for (const SubMeshDescriptor& d : _subMeshes) {
        if (d.indexStart < 0 || d.indexCount < 0 || static_cast<long long>(d.indexStart) + d.indexCount > _indexCount)
            throw std::out_of_range("Mesh: a sub-mesh of the mesh data reaches past its indices");
        // Without this, an empty sub-mesh of a mesh with no vertices would be rejected, since
        // MaxIndex gives 0 and 0 >= 0.
        if (d.indexCount == 0) continue;
        const std::uint32_t largest =
            _indexFormat == IndexFormat::UInt32 || _onePerElement
                ? MaxIndex(_indices.data(), d.indexStart, d.indexCount)
                : MaxIndex(reinterpret_cast<const std::uint16_t*>(_indices.data()), d.indexStart, d.indexCount);
        // One base vertex applies to the whole range, so the largest index alone decides the upper
        // limit: index 9 with base 20 needs at least 30 vertices.
        if (static_cast<long long>(largest) + d.baseVertex >= _vertexCount)
            throw std::out_of_range("Mesh: an index of the mesh data is outside its vertices");
    }
}

bool MeshData::HasVertexAttribute(VertexAttribute attribute) const noexcept {
    return std::any_of(_attributes.begin(), _attributes.end(),
                       [&](const VertexAttributeDescriptor& d) { return d.attribute == attribute; });
}

int MeshData::GetVertexBufferStride(int stream) const {
    return _strides[CheckedStream(stream)];
}

// Makes a zeroed index buffer in the packed form for 16-bit indices, discarding earlier contents.
void MeshData::SetIndexBufferParams(int indexCount, IndexFormat format) {
    if (indexCount < 0) throw std::invalid_argument("MeshData: negative index count");
    _indexFormat = format;
    _indexCount = indexCount;
    _onePerElement = false;
    const std::size_t count = static_cast<std::size_t>(indexCount);
    // Two 16-bit indices share an element, rounded up: 5 indices take 3 elements, and the last
    // half stays unused.
    const std::size_t elements = format == IndexFormat::UInt32 ? count : (count + 1) / 2;
    if (_indices.capacity() < elements) {
        auto fresh = MeshBufferPool::Acquire<std::uint32_t>(elements);
        MeshBufferPool::Release(std::move(_indices));
        _indices = std::move(fresh);
    }
    // Only elements that existed before need clearing; resize makes the added ones zero.
    const std::size_t kept = std::min(_indices.size(), elements);
    _indices.resize(elements);
    if (kept > 0) std::memset(_indices.data(), 0, kept * sizeof(std::uint32_t));
}

// Adopts the caller's vector without copying. The values stay one per element even when the format
// is 16-bit, which _onePerElement records until PackIndices runs.
void MeshData::SetIndices(std::vector<std::uint32_t>&& indices, IndexFormat format) {
    if (indices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("MeshData: at most 2^31 - 1 indices");
    MeshBufferPool::Release(std::exchange(_indices, std::move(indices)));
    _indexFormat = format;
    _indexCount = static_cast<int>(_indices.size());
    _onePerElement = true;
}

// Turns adopted indices into the packed 16-bit form, so the format must be UInt16. Index 3 moves
// from byte 12 to byte 6, and going upwards never overwrites an unread value. Values above 65535
// would lose their high bits. The vector keeps its length, so what follows the packed values is
// left over.
void MeshData::PackIndices() noexcept {
    if (!_onePerElement) return;
    // Byte-wise, in place: narrow value k lands at or before the element it comes from, which was already read.
    auto* bytes = reinterpret_cast<unsigned char*>(_indices.data());
    for (std::size_t k = 0; k < static_cast<std::size_t>(_indexCount); ++k) {
        std::uint32_t value;
        std::memcpy(&value, bytes + 4 * k, sizeof(value));
        const auto narrow = static_cast<std::uint16_t>(value);
        std::memcpy(bytes + 2 * k, &narrow, sizeof(narrow));
    }
    _onePerElement = false;
}

std::uint32_t MeshData::IndexAt(int i) const {
    if (i < 0 || i >= _indexCount) throw std::out_of_range("MeshData: index position out of range");
    // Elements can be read directly in 32-bit format or before packing; otherwise the buffer is
    // viewed as 16-bit values.
    if (_indexFormat == IndexFormat::UInt32 || _onePerElement) return _indices[static_cast<std::size_t>(i)];
    return reinterpret_cast<const std::uint16_t*>(_indices.data())[i];
}

// Resizing keeps the descriptors below the new count. It has to come before SetSubMesh, which
// accepts only existing slots.
void MeshData::subMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("MeshData: negative sub-mesh count");
    _subMeshes.resize(static_cast<std::size_t>(count));
}

void MeshData::SetSubMesh(int index, const SubMeshDescriptor& descriptor, MeshUpdateFlags flags) {
    const int slot = CheckedSubMesh(index);
    if (descriptor.indexStart < 0 || descriptor.indexCount < 0 ||
        static_cast<long long>(descriptor.indexStart) + descriptor.indexCount > _indexCount)
        throw std::out_of_range("MeshData: the sub-mesh reaches past the index buffer");
    // All work is done on a copy that is stored at the end, so a throw leaves the slot unchanged.
    SubMeshDescriptor stored = descriptor;
    if (!HasFlag(flags, MeshUpdateFlags::DontValidateIndices))
        for (int i = descriptor.indexStart; i < descriptor.indexStart + descriptor.indexCount; ++i)
            if (static_cast<long long>(IndexAt(i)) + descriptor.baseVertex >= _vertexCount)
                throw std::out_of_range("MeshData: index " + std::to_string(IndexAt(i)) + " is past the vertices");
    // When bounds are not recalculated, the descriptor's own bounds, firstVertex and vertexCount
    // are stored as given.
    if (!HasFlag(flags, MeshUpdateFlags::DontRecalculateBounds)) {
        const AttributeView positions = View(VertexAttribute::Position);
        constexpr float origin[3] = {};
        bool any = false;
        int lo = _vertexCount, hi = -1;
        for (int i = descriptor.indexStart; i < descriptor.indexStart + descriptor.indexCount; ++i) {
            const long long v = static_cast<long long>(IndexAt(i)) + descriptor.baseVertex;
            // Index validation may have been switched off by the flags, so positions outside the
            // vertices are skipped here instead of being read.
            if (v < 0 || v >= _vertexCount || !positions.base) continue;
            AttributeView vertex = positions;
            vertex.base += v * positions.stride;
            Vector3 p;
            Gather(vertex, 1, reinterpret_cast<float*>(&p), 3, origin);
            // The first usable vertex replaces the caller's bounds with a zero-size box at that
            // point, so neither the old box nor the origin widens the result. If no vertex is
            // usable, the caller's bounds stay.
            if (!any) stored.bounds = Bounds(p, Vector3::zero);
            stored.bounds.Encapsulate(p);
            any = true;
            lo = std::min(lo, static_cast<int>(v));
            hi = std::max(hi, static_cast<int>(v));
        }
        // The span of vertices touched, gaps included: indices 4, 9 and 6 with base vertex 10 give
        // firstVertex 14 and vertexCount 19 - 14 + 1 = 6.
        stored.firstVertex = any ? lo : 0;
        stored.vertexCount = any ? hi - lo + 1 : 0;
    }
    _subMeshes[slot] = stored;
}

// Returns the attribute as floats in its own dimension, vertex after vertex, and reports that
// dimension. Nothing is moved out of the stream.
std::vector<float> MeshData::ReadAttribute(VertexAttribute attribute, int& dimension) const {
    const AttributeView view = View(attribute);
    dimension = view.dimension;
    if (!view.base) return {};
    std::vector<float> values(static_cast<std::size_t>(_vertexCount) * static_cast<std::size_t>(dimension));
    // A null fill is allowed because the output has exactly the attribute's dimension, leaving no
    // component to fill.
    Gather(view, _vertexCount, values.data(), dimension, nullptr);
    return values;
}

// Returns the index it was given so that callers can check and use it in one expression; the same
// goes for CheckedSubMesh.
int MeshData::CheckedStream(int stream) const {
    if (stream < 0 || stream >= maxStreams) throw std::out_of_range("MeshData: vertex stream out of range");
    return stream;
}

int MeshData::CheckedSubMesh(int index) const {
    if (index < 0 || index >= subMeshCount()) throw std::out_of_range("MeshData: sub-mesh index out of range");
    return index;
}

} // namespace Engine
