#pragma once
// MeshShapeCache (private to the physics module): collision shapes baked from meshes, keyed by mesh, convexity and
// cooking options, each over its own copy of the geometry; entries die with their mesh.

#include "engine/physics/PhysicsTypes.hpp"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace Engine {

struct BakedMeshShape {
    std::uint64_t version = 0;
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
    std::vector<btVector3> hull;
    bool empty() const noexcept { return !bvh && hull.empty(); }
};

class MeshShapeCache {
public:
    static MeshShapeCache& Instance();

    // Bakes the mesh's current geometry (any thread); nullptr when the mesh is gone.
    std::shared_ptr<const BakedMeshShape> Bake(std::int32_t meshId, bool convex, MeshColliderCookingOptions options);
    // The cached shape when it was baked from this geometry version, else a fresh bake.
    std::shared_ptr<const BakedMeshShape> Get(std::int32_t meshId, std::uint64_t version, bool convex,
                                              MeshColliderCookingOptions options);
    void Drop(std::int32_t meshId);
    void Clear();
    std::size_t bakeCount() const;

private:
    MeshShapeCache();
    using Key = std::tuple<std::int32_t, bool, std::uint32_t>;
    mutable std::mutex _mutex;
    std::map<Key, std::shared_ptr<const BakedMeshShape>> _shapes;
    std::size_t _bakes = 0;
};

} // namespace Engine
