#pragma once
// Physics: the scene-wide settings and queries of the physics world: gravity, the layer collision matrix, ray
// casts, sphere overlaps, and the thread-safe baking of mesh collision shapes ahead of their use.

#include "engine/core/Vector3.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/render/Ray.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {

class Collider;

class Physics {
public:
    static inline Vector3 gravity = Vector3(0.f, -9.81f, 0.f);
    static inline bool queriesHitTriggers = true;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    // Layers are 0..31; an ignored pair never touches or reports.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool LayersCollide(int layer1, int layer2) noexcept;

    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = DefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = DefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Builds the collision shape of a live mesh into the shared cache, on any thread; a mesh collider given the
    // same mesh, convexity and options then takes it as it is. False when no mesh has that id.
    static bool BakeMesh(std::int32_t meshInstanceId, bool convex,
                         MeshColliderCookingOptions options = MeshColliderCookingOptions::None);

    // Brings the world up to date with moved transforms and changed colliders without stepping.
    static void SyncTransforms();
};

} // namespace Engine
