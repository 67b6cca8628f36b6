#pragma once
// PhysicsWorld: the runtime system that owns the simulation. Before each fixed step it brings bodies and colliders
// in from the scene, steps once, writes the dynamic bodies back, then reports collisions and triggers.

#include "engine/core/Quaternion.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/ContactEvents.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/RaycastHit.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Collider;
class PhysicsBody;
class SceneObject;

class PhysicsWorld final : public RuntimeSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnPhase(FramePhase phase) override;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(PhysicsBody& body);
    void Unregister(PhysicsBody& body);

    // The contact reports of one object as callbacks; they live as long as the object.
    ContactEvents& Events(SceneObject& object);

    void SyncTransforms();
    std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                    bool hitTriggers, bool all);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
