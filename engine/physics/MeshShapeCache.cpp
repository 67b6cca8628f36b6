/*
 * Turns mesh geometry into Bullet collision shapes and keeps the results for reuse. Get returns an
 * entry of the wanted version or falls through to Bake, which fetches the current geometry, has
 * Build turn it into a hull or a triangle BVH, and stores the result. Building runs outside the
 * mutex, which guards just the map and the counter, so a slow bake does not hold up other threads.
 * Entries leave when their mesh is released or the runtime resets, but a shape already handed out
 * lives on through its shared pointer.
 */
#include "engine/physics/MeshShapeCache.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/render/Mesh.hpp"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <cstring>
#include <unordered_map>

namespace Engine {

namespace {

// Hashes the bit patterns of the coordinates for the weld map, with a different multiplier per
// axis so that swapped coordinates such as (1, 2, 0) and (2, 1, 0) tend to land apart.
struct PositionHash {
    std::size_t operator()(const Vector3& p) const noexcept {
        const auto bits = [](float f) {
            std::uint32_t u;
            std::memcpy(&u, &f, 4);
            return u;
        };
        return (static_cast<std::size_t>(bits(p.x)) * 73856093u) ^ (static_cast<std::size_t>(bits(p.y)) * 19349663u) ^
               (static_cast<std::size_t>(bits(p.z)) * 83492791u);
    }
};

// Triangles of every triangle and quad sub-mesh with the base vertex applied; triangles that reach past the
// vertices are dropped, so damaged index data never reads outside the copy.
std::vector<int> CollectTriangles(const Mesh::Geometry& geometry) {
    const auto& indices = *geometry.indices;
    // Index arithmetic is 64-bit, so adding the base vertex cannot wrap around before Add checks
    // the range.
    const long long vertexCount = static_cast<long long>(geometry.vertices->size());
    std::vector<int> triangles;
    auto Add = [&](long long a, long long b, long long c) {
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) return;
        triangles.insert(triangles.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
    };
    for (const auto& sub : geometry.subMeshes) {
        // Clips the sub-mesh to the index buffer: start 6 and count 12 over 15 indices end at 15,
        // giving triangles at 6, 9 and 12. An incomplete last triangle or quad is skipped by the
        // loop conditions.
        const long long end = std::min<long long>(sub.indexStart + static_cast<long long>(sub.indexCount),
                                                  static_cast<long long>(indices.size()));
        auto At = [&](long long i) {
            return static_cast<long long>(indices[static_cast<std::size_t>(i)]) + sub.baseVertex;
        };
        if (sub.topology == MeshTopology::Triangles)
            for (long long i = sub.indexStart; i + 2 < end; i += 3)
                Add(At(i), At(i + 1), At(i + 2));
        else if (sub.topology == MeshTopology::Quads)
            for (long long i = sub.indexStart; i + 3 < end; i += 4) {
                // A quad 0, 1, 2, 3 becomes (0, 1, 2) and (0, 2, 3), which keeps its winding.
                Add(At(i), At(i + 1), At(i + 2));
                Add(At(i), At(i + 2), At(i + 3));
            }
    }
    return triangles;
}

// Bakes one geometry snapshot without touching the cache, so it needs no lock. The result may be
// empty, with neither hull nor BVH, when too little usable geometry remains.
std::unique_ptr<BakedMeshShape> Build(const Mesh::Geometry& geometry, bool convex, MeshColliderCookingOptions options) {
    auto baked = std::make_unique<BakedMeshShape>();
    baked->version = geometry.version;
    const auto& source = *geometry.vertices;
    std::vector<int> triangles = CollectTriangles(geometry);
    std::vector<int> remap(source.size());
    // remap leads from a source vertex to its baked one. With welding, positions P, Q, P store two
    // vertices and give remap 0, 1, 0; without it, the numbering stays as it was.
    if (HasFlag(options, MeshColliderCookingOptions::WeldColocatedVertices)) {
        std::unordered_map<Vector3, int, PositionHash> seen;
        seen.reserve(source.size());
        for (std::size_t v = 0; v < source.size(); ++v) {
            auto [it, inserted] = seen.try_emplace(source[v], static_cast<int>(baked->vertices.size()));
            if (inserted) baked->vertices.emplace_back(source[v].x, source[v].y, source[v].z);
            remap[v] = it->second;
        }
    } else {
        baked->vertices.reserve(source.size());
        for (std::size_t v = 0; v < source.size(); ++v) {
            baked->vertices.emplace_back(source[v].x, source[v].y, source[v].z);
            remap[v] = static_cast<int>(v);
        }
    }
    baked->indices.reserve(triangles.size());
    const bool clean = HasFlag(options, MeshColliderCookingOptions::EnableMeshCleaning);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = remap[triangles[t]], b = remap[triangles[t + 1]], c = remap[triangles[t + 2]];
        if (clean) {
            const btVector3 area =
                (baked->vertices[b] - baked->vertices[a]).cross(baked->vertices[c] - baked->vertices[a]);
            // Drops triangles that welding collapsed or that have practically no area: corners at
            // x = 0, 1 and 2 on one line give a zero cross product. The squared length is compared
            // with the squared epsilon to avoid a square root.
            if (a == b || b == c || a == c || area.length2() <= SIMD_EPSILON * SIMD_EPSILON) continue;
        }
        baked->indices.insert(baked->indices.end(), {a, b, c});
    }
    if (convex) {
        // Fewer than four points cannot enclose a volume, so the shape stays empty. The hull is
        // taken from the vertices alone and ignores the triangle list.
        if (baked->vertices.size() < 4) return baked;
        btConvexHullShape raw(&baked->vertices[0].x(), static_cast<int>(baked->vertices.size()), sizeof(btVector3));
        btShapeHull reducer(&raw);
        reducer.buildHull(raw.getMargin());
        for (int i = 0; i < reducer.numVertices(); ++i)
            baked->hull.push_back(reducer.getVertexPointer()[i]);
        return baked;
    }
    if (baked->indices.empty()) return baked;
    // Bullet reads these arrays in place instead of copying them, so vertices and indices must not
    // change or reallocate from here on. The BVH in turn points at this array, and being declared
    // after it in BakedMeshShape, is destroyed first.
    baked->triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(baked->indices.size() / 3), baked->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(baked->vertices.size()), &baked->vertices[0][0], static_cast<int>(sizeof(btVector3)));
    baked->bvh = std::make_unique<btBvhTriangleMeshShape>(baked->triangles.get(), true, true);
    return baked;
}

} // namespace

MeshShapeCache::MeshShapeCache() {
    Mesh::AddReleaseListener(this, [this](std::int32_t id) { Drop(id); });
    Runtime::RegisterReset(this, [this] { Clear(); });
}

MeshShapeCache& MeshShapeCache::Instance() {
    static MeshShapeCache cache;
    return cache;
}

std::shared_ptr<const BakedMeshShape> MeshShapeCache::Bake(std::int32_t meshId, bool convex,
                                                           MeshColliderCookingOptions options) {
    const auto geometry = Mesh::FindGeometry(meshId);
    if (!geometry) return nullptr;
    std::shared_ptr<const BakedMeshShape> baked = Build(*geometry, convex, options);
    std::lock_guard lock(_mutex);
    // A mesh destroyed while it baked keeps no entry.
    if (!Mesh::FindGeometry(meshId)) return baked;
    auto& slot = _shapes[Key(meshId, convex, static_cast<std::uint32_t>(options))];
    // Two threads may bake the same key at once. If version 4 is stored before version 3 finishes,
    // the older one does not replace it, though its caller still receives it.
    if (!slot || slot->version <= baked->version) slot = baked;
    ++_bakes;
    return baked;
}

std::shared_ptr<const BakedMeshShape> MeshShapeCache::Get(std::int32_t meshId, std::uint64_t version, bool convex,
                                                          MeshColliderCookingOptions options) {
    {
        // The inner scope releases the mutex before Bake, which locks it again; holding it across
        // that call would deadlock.
        std::lock_guard lock(_mutex);
        auto it = _shapes.find(Key(meshId, convex, static_cast<std::uint32_t>(options)));
        if (it != _shapes.end() && it->second->version == version) return it->second;
    }
    return Bake(meshId, convex, options);
}

// One mesh can own several entries, one per convexity and option set, so the whole map is walked.
void MeshShapeCache::Drop(std::int32_t meshId) {
    std::lock_guard lock(_mutex);
    for (auto it = _shapes.begin(); it != _shapes.end();)
        it = std::get<0>(it->first) == meshId ? _shapes.erase(it) : std::next(it);
}

void MeshShapeCache::Clear() {
    std::lock_guard lock(_mutex);
    _shapes.clear();
    _bakes = 0;
}

// Counts bakes that finished while their mesh still existed; cache hits add nothing.
std::size_t MeshShapeCache::bakeCount() const {
    std::lock_guard lock(_mutex);
    return _bakes;
}

} // namespace Engine
