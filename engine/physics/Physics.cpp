/*
 * Holds the layer collision matrix and forwards scene queries to the PhysicsWorld of the current
 * runtime. Layer changes pass a range check and write both halves of the matrix, so LayersCollide
 * can answer from a single row. Queries first settle whether triggers count, then hand everything
 * to the world. Mesh baking goes to the shared MeshShapeCache instead and needs no world.
 */
#include "engine/physics/Physics.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/physics/MeshShapeCache.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <array>
#include <stdexcept>

namespace Engine {

namespace {

// Row i holds a bit for every layer that layer i ignores; kept symmetric.
std::array<std::uint32_t, 32>& IgnoredLayers() {
    // Being local to the function, the matrix is created at first use, so the static initializer
    // below can rely on it. All zeros means that every pair of layers collides.
    static std::array<std::uint32_t, 32> rows{};
    return rows;
}

int CheckedLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("Physics: layers are 0 to 31");
    return layer;
}

// UseGlobal reads the setting at the time of the query, so changing it affects later queries at
// once.
bool HitTriggers(QueryTriggerInteraction triggers) noexcept {
    return triggers == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                          : triggers == QueryTriggerInteraction::Collide;
}

// Registers the reset during static initialization; the comma expression merely gives the constant
// a value. The reset must repeat the defaults given in the header, so change both together.
const bool physicsReset = (Runtime::RegisterReset(&IgnoredLayers(),
                                                  [] {
                                                      IgnoredLayers().fill(0);
                                                      Physics::gravity = Vector3(0.f, -9.81f, 0.f);
                                                      Physics::queriesHitTriggers = true;
                                                  }),
                           true);

} // namespace

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before either row is written, so a throw leaves the matrix
    // unchanged.
    const int a = CheckedLayer(layer1), b = CheckedLayer(layer2);
    auto& rows = IgnoredLayers();
    if (ignore) {
        // Ignoring layers 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return (IgnoredLayers()[CheckedLayer(layer1)] >> CheckedLayer(layer2)) & 1u;
}

bool Physics::LayersCollide(int layer1, int layer2) noexcept {
    // Being noexcept, this cannot use CheckedLayer, which throws; layers out of range count as
    // colliding.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return true;
    return !((IgnoredLayers()[layer1] >> layer2) & 1u);
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
    // The final false asks for a single hit, where RaycastAll passes true.
    auto hits = Runtime::Current().System<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask,
                                                                  HitTriggers(triggers), false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return Runtime::Current().System<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask,
                                                             HitTriggers(triggers), true);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return Runtime::Current().System<PhysicsWorld>().OverlapSphere(center, radius, layerMask, HitTriggers(triggers));
}

// The options are part of the cache key. Their default here is None while MeshCollider starts with
// four flags set, so pass the collider's own options for it to find this bake. True means the mesh
// was found, even if its shape came out empty.
bool Physics::BakeMesh(std::int32_t meshInstanceId, bool convex, MeshColliderCookingOptions options) {
    return MeshShapeCache::Instance().Bake(meshInstanceId, convex, options) != nullptr;
}

void Physics::SyncTransforms() {
    Runtime::Current().System<PhysicsWorld>().SyncTransforms();
}

} // namespace Engine
