/*
 * Keeps a mesh's geometry and vertex attributes behind a mutex and gives readers snapshots that
 * survive later edits. Vertices and indices sit in shared constant vectors: an edit builds a new
 * vector and swaps the pointer, so a reader keeps the one it took. Sub-meshes are ranges in one
 * index list, which is checked against the vertices, so vertices go in before indices. A global
 * registry finds live meshes by instance ID, and Release takes a mesh out and then tells the
 * listeners. ApplyAndDisposeWritableMeshData replaces the whole contents of a batch of meshes and
 * uses up its data.
 */
#include "engine/render/Mesh.hpp"

#include "engine/render/MeshBufferPool.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine {

namespace {

// The mutex guards both maps. The mesh pointers own nothing, so a mesh must leave the map before
// it dies; listeners are keyed by an address, one for each key.
struct MeshRegistry {
    std::mutex mutex;
    std::unordered_map<std::int32_t, const Mesh*> meshes;
    std::map<const void*, std::function<void(std::int32_t)>> listeners;
};

// Built on first use, inside the first mesh's constructor, so a mesh with static storage is
// destroyed before the registry it has to leave.
MeshRegistry& Registry() {
    static MeshRegistry registry;
    return registry;
}

// One empty vector shared by all meshes without vertices, which lets the other methods dereference
// _vertices without a null check.
const std::shared_ptr<const std::vector<Vector3>>& NoVertices() {
    static const auto none = std::make_shared<const std::vector<Vector3>>();
    return none;
}

const std::shared_ptr<const std::vector<std::uint32_t>>& NoIndices() {
    static const auto none = std::make_shared<const std::vector<std::uint32_t>>();
    return none;
}

// Snapshots may outlive the mesh on any thread; whoever lets go last gives the memory back for the next build.
template <class T>
std::shared_ptr<const std::vector<T>> Shared(std::vector<T>&& values) {
    // The const_cast is legal because the vector is created non-const here; only the pointer
    // handed out is const.
    return std::shared_ptr<const std::vector<T>>(new std::vector<T>(std::move(values)), [](const std::vector<T>* p) {
        auto* owned = const_cast<std::vector<T>*>(p);
        MeshBufferPool::Release(std::move(*owned));
        delete owned;
    });
}

} // namespace

Mesh::Mesh() : _vertices(NoVertices()), _indices(NoIndices()) {
    auto& registry = Registry();
    std::lock_guard lock(registry.mutex);
    registry.meshes[GetInstanceID()] = this;
    _registered = true;
}

// Delegating registers the mesh first. If setting the name throws, the destructor still runs and
// takes the entry out again.
Mesh::Mesh(std::string name) : Mesh() {
    this->name(std::move(name));
}

// Release comes first so that FindGeometry cannot reach a mesh that is being torn down. Vertices
// and indices are not recycled here because their shared pointers do that themselves.
Mesh::~Mesh() {
    Release();
    MeshBufferPool::Release(std::move(_normals));
    MeshBufferPool::Release(std::move(_colors));
    MeshBufferPool::Release(std::move(_uv));
}

// An explicit destroy unregisters the mesh while the object may still be held; the destructor's
// later Release then finds _registered false and does nothing.
void Mesh::OnDestroyRequested() {
    Release();
    Asset::OnDestroyRequested();
}

// Takes effect once per mesh: the flag is tested and cleared under the registry lock, so listeners
// hear of each mesh a single time. Being noexcept, it ends the program if a listener throws.
void Mesh::Release() noexcept {
    std::vector<std::function<void(std::int32_t)>> listeners;
    {
        auto& registry = Registry();
        std::lock_guard lock(registry.mutex);
        if (!_registered) return;
        _registered = false;
        registry.meshes.erase(GetInstanceID());
        for (auto& [key, listener] : registry.listeners)
            listeners.push_back(listener);
    }
    // Called from a copy with the lock released, because a listener that called FindGeometry or
    // AddReleaseListener would otherwise deadlock on the registry mutex.
    for (auto& listener : listeners)
        listener(GetInstanceID());
}

// Adding again under the same key replaces the earlier listener.
void Mesh::AddReleaseListener(const void* key, std::function<void(std::int32_t)> listener) {
    auto& registry = Registry();
    std::lock_guard lock(registry.mutex);
    registry.listeners[key] = std::move(listener);
}

// The registry lock is held while the mesh is read, so Release has to wait and the pointer stays
// valid. This fixes the lock order as registry first, then mesh; code holding a mesh's lock must
// not enter the registry.
std::optional<Mesh::Geometry> Mesh::FindGeometry(std::int32_t instanceId) {
    auto& registry = Registry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.meshes.find(instanceId);
    if (it == registry.meshes.end()) return std::nullopt;
    return it->second->geometry();
}

// Taken under one lock, so vertices, indices, sub-meshes and version belong together.
Mesh::Geometry Mesh::geometry() const {
    std::lock_guard lock(_mutex);
    return {_vertices, _indices, _subMeshes, _version};
}

int Mesh::vertexCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_vertices->size());
}

std::vector<Vector3> Mesh::vertices() const {
    std::lock_guard lock(_mutex);
    return *_vertices;
}

// 16-bit indices run from 0 to 65535, so exactly 65536 vertices still fit; for more, the index
// format must be changed first. Indices and bounds stay as they were.
void Mesh::vertices(std::vector<Vector3> values) {
    std::lock_guard lock(_mutex);
    if (_indexFormat == IndexFormat::UInt16 && values.size() > 65536)
        throw std::invalid_argument("Mesh: more than 65536 vertices need 32-bit indices");
    _vertices = Shared(std::move(values));
    ChangedGeometry();
}

std::vector<Vector3> Mesh::normals() const {
    std::lock_guard lock(_mutex);
    return _normals;
}

// Normals, colours and uv are not part of the Geometry snapshot, so their setters do not call
// ChangedGeometry.
void Mesh::normals(std::vector<Vector3> values) {
    std::lock_guard lock(_mutex);
    _normals = std::move(values);
}

std::vector<Color> Mesh::colors() const {
    std::lock_guard lock(_mutex);
    return _colors;
}

void Mesh::colors(std::vector<Color> values) {
    std::lock_guard lock(_mutex);
    _colors = std::move(values);
}

std::vector<Vector2> Mesh::uv() const {
    std::lock_guard lock(_mutex);
    return _uv;
}

void Mesh::uv(std::vector<Vector2> values) {
    std::lock_guard lock(_mutex);
    _uv = std::move(values);
}

// Returns the indices of all sub-meshes in one list, whatever their topology and without adding
// baseVertex.
std::vector<int> Mesh::triangles() const {
    std::lock_guard lock(_mutex);
    return std::vector<int>(_indices->begin(), _indices->end());
}

// Dropping to one sub-mesh first discards the indices of the others and makes sure that sub-mesh 0
// exists, even after Clear.
void Mesh::triangles(std::span<const int> indices) {
    subMeshCount(1);
    SetIndices(indices, MeshTopology::Triangles, 0);
}

// All checks come before the first change, so a refused call leaves the mesh as it was. Indices
// are stored as given, and baseVertex is kept in the descriptor for readers to add.
void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh, bool calculateBounds,
                      int baseVertex) {
    std::lock_guard lock(_mutex);
    if (subMesh < 0 || subMesh >= static_cast<int>(_subMeshes.size()))
        throw std::out_of_range("Mesh: sub-mesh index out of range");
    if (topology == MeshTopology::Triangles && indices.size() % 3 != 0)
        throw std::invalid_argument("Mesh: triangle indices must come in threes");
    // The sum is compared in 64 bits so that a large index plus baseVertex cannot overflow. Index
    // 5 with baseVertex 10 needs at least 16 vertices.
    const long long limit = static_cast<long long>(_vertices->size());
    for (int index : indices)
        if (index < 0 || index + static_cast<long long>(baseVertex) >= limit)
            throw std::out_of_range("Mesh: index " + std::to_string(index) + " is outside the vertices");
    // Sub-meshes are laid out back to back; the new range replaces the old one in place.
    auto merged = std::vector<std::uint32_t>(*_indices);
    auto& target = _subMeshes[static_cast<std::size_t>(subMesh)];
    const int oldCount = target.indexCount;
    merged.erase(merged.begin() + target.indexStart, merged.begin() + target.indexStart + oldCount);
    merged.insert(merged.begin() + target.indexStart, indices.begin(), indices.end());
    // Later ranges move by the change in length. With ranges of 6 and 3 indices, giving the first
    // one 9 makes delta 3, and the second then starts at 9 instead of 6.
    const int delta = static_cast<int>(indices.size()) - oldCount;
    for (std::size_t s = static_cast<std::size_t>(subMesh) + 1; s < _subMeshes.size(); ++s)
        _subMeshes[s].indexStart += delta;
    target.indexCount = static_cast<int>(indices.size());
    target.topology = topology;
    target.baseVertex = baseVertex;
    if (calculateBounds) {
        Bounds sub;
        bool any = false;
        for (int index : indices) {
            const Vector3& p = (*_vertices)[static_cast<std::size_t>(index + baseVertex)];
            // The first point seeds the box; growing a default one could wrongly take in the
            // origin.
            if (!any) sub = Bounds(p, Vector3::zero);
            sub.Encapsulate(p);
            any = true;
        }
        target.bounds = sub;
    }
    _indices = Shared(std::move(merged));
    ChangedGeometry();
    if (calculateBounds) _bounds = ComputeBounds();
}

std::vector<int> Mesh::GetIndices(int subMesh) const {
    std::lock_guard lock(_mutex);
    if (subMesh < 0 || subMesh >= static_cast<int>(_subMeshes.size()))
        throw std::out_of_range("Mesh: sub-mesh index out of range");
    const auto& d = _subMeshes[static_cast<std::size_t>(subMesh)];
    return std::vector<int>(_indices->begin() + d.indexStart, _indices->begin() + d.indexStart + d.indexCount);
}

IndexFormat Mesh::indexFormat() const {
    std::lock_guard lock(_mutex);
    return _indexFormat;
}

// The format only limits the vertex count here; indices are held as 32-bit values either way.
void Mesh::indexFormat(IndexFormat format) {
    std::lock_guard lock(_mutex);
    if (format == IndexFormat::UInt16 && _vertices->size() > 65536)
        throw std::invalid_argument("Mesh: 16-bit indices cannot address this many vertices");
    _indexFormat = format;
}

int Mesh::subMeshCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_subMeshes.size());
}

void Mesh::subMeshCount(int count) {
    std::lock_guard lock(_mutex);
    if (count < 0) throw std::invalid_argument("Mesh: negative sub-mesh count");
    if (count < static_cast<int>(_subMeshes.size())) {
        // The list is cut where the last remaining sub-mesh ends: going from ranges of 6, 3 and 3
        // indices to two sub-meshes keeps 6 + 3 = 9.
        const auto& kept = count == 0 ? SubMeshDescriptor{} : _subMeshes[static_cast<std::size_t>(count - 1)];
        auto trimmed = std::vector<std::uint32_t>(*_indices);
        trimmed.resize(static_cast<std::size_t>(kept.indexStart + kept.indexCount));
        _indices = Shared(std::move(trimmed));
        ChangedGeometry();
    }
    // Added sub-meshes start at the end of the index list, where SetIndices will insert their
    // indices.
    SubMeshDescriptor empty;
    empty.indexStart = static_cast<int>(_indices->size());
    _subMeshes.resize(static_cast<std::size_t>(count), empty);
}

SubMeshDescriptor Mesh::GetSubMesh(int index) const {
    std::lock_guard lock(_mutex);
    if (index < 0 || index >= static_cast<int>(_subMeshes.size()))
        throw std::out_of_range("Mesh: sub-mesh index out of range");
    return _subMeshes[static_cast<std::size_t>(index)];
}

Bounds Mesh::bounds() const {
    std::lock_guard lock(_mutex);
    return _bounds;
}

void Mesh::bounds(const Bounds& value) {
    std::lock_guard lock(_mutex);
    _bounds = value;
}

void Mesh::RecalculateBounds() {
    std::lock_guard lock(_mutex);
    _bounds = ComputeBounds();
}

// Takes no lock, so the caller must hold _mutex. Every vertex counts, whether or not an index uses
// it.
Bounds Mesh::ComputeBounds() const {
    if (_vertices->empty()) return Bounds();
    Vector3 lo = _vertices->front(), hi = lo;
    for (const auto& p : *_vertices) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds result;
    result.SetMinMax(lo, hi);
    return result;
}

// Each triangle adds its face vector to its three corners, so vertices shared between triangles
// get a blended normal and duplicated ones keep a hard edge.
void Mesh::RecalculateNormals() {
    std::lock_guard lock(_mutex);
    const auto& positions = *_vertices;
    std::vector<Vector3> sums(positions.size(), Vector3::zero);
    for (const auto& d : _subMeshes) {
        if (d.topology != MeshTopology::Triangles) continue;
        // One or two indices left over at the end are skipped.
        for (int i = d.indexStart; i + 2 < d.indexStart + d.indexCount; i += 3) {
            const std::size_t a = (*_indices)[i] + d.baseVertex, b = (*_indices)[i + 1] + d.baseVertex,
                              c = (*_indices)[i + 2] + d.baseVertex;
            // Vertices can be replaced after the indices were checked, so an index may now be too
            // high. A sum below zero wraps to a huge unsigned value and is caught here too.
            if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
            // Area-weighted: the unnormalised cross product; clockwise winding faces the viewer (left-handed).
            const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    for (auto& n : sums)
        n = n.normalized();
    _normals = std::move(sums);
}

// Leaves no sub-meshes, so subMeshCount must be set before SetIndices can be used again. The index
// format is kept.
void Mesh::Clear() {
    std::lock_guard lock(_mutex);
    _vertices = NoVertices();
    _indices = NoIndices();
    _normals.clear();
    _colors.clear();
    _uv.clear();
    _subMeshes.clear();
    _bounds = Bounds();
    ChangedGeometry();
}

// The data must hold exactly one entry, or the batch version throws.
void Mesh::ApplyAndDisposeWritableMeshData(MeshDataArray& data, Mesh& mesh, MeshUpdateFlags flags) {
    Mesh* meshes[] = {&mesh};
    ApplyAndDisposeWritableMeshData(data, meshes, flags);
}

void Mesh::ApplyAndDisposeWritableMeshData(MeshDataArray& data, std::span<Mesh* const> meshes, MeshUpdateFlags flags) {
    if (!data.IsCreated()) throw std::logic_error("Mesh: the writable mesh data was already disposed");
    if (static_cast<int>(meshes.size()) != data.Length())
        throw std::invalid_argument("Mesh: one mesh is needed for every entry of the writable mesh data");
    for (Mesh* mesh : meshes)
        if (!mesh) throw std::invalid_argument("Mesh: null mesh");
    // Every entry is checked before any is taken over, so a refused batch leaves meshes and data as they were.
    if (!HasFlag(flags, MeshUpdateFlags::DontValidateIndices))
        for (int i = 0; i < data.Length(); ++i)
            data[i].ValidateIndices();
    for (std::size_t i = 0; i < meshes.size(); ++i)
        meshes[i]->Apply(data[static_cast<int>(i)], flags);
    data.Dispose();
}

void Mesh::Apply(MeshData& data, MeshUpdateFlags flags) {
    // The new contents are gathered before locking, so readers wait only for the swaps and the
    // bounds.
    auto positions = data.Take(VertexAttribute::Position, Vector3::zero);
    auto normals = data.Take(VertexAttribute::Normal, Vector3::zero);
    auto colors = data.Take(VertexAttribute::Color, Color(0.f, 0.f, 0.f, 1.f));
    auto uvs = data.Take(VertexAttribute::TexCoord0, Vector2::zero);
    auto indices = Shared(data.TakeIndices());
    auto vertices = Shared(std::move(positions));
    std::vector<SubMeshDescriptor> subMeshes;
    subMeshes.reserve(static_cast<std::size_t>(data.subMeshCount()));
    for (int s = 0; s < data.subMeshCount(); ++s)
        subMeshes.push_back(data.GetSubMesh(s));

    {
        std::lock_guard lock(_mutex);
        // After the swaps the locals hold the old contents, which are therefore let go after the
        // lock is released.
        _vertices.swap(vertices);
        _indices.swap(indices);
        _normals.swap(normals);
        _colors.swap(colors);
        _uv.swap(uvs);
        _subMeshes.swap(subMeshes);
        _indexFormat = data.indexFormat();
        ChangedGeometry();
        if (!HasFlag(flags, MeshUpdateFlags::DontRecalculateBounds)) _bounds = ComputeBounds();
    }
    // The old buffers are recycled outside the lock; the old snapshot goes back once its last reader lets go.
    MeshBufferPool::Release(std::move(normals));
    MeshBufferPool::Release(std::move(colors));
    MeshBufferPool::Release(std::move(uvs));
}

} // namespace Engine
