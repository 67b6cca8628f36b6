/*
 * Ties a collider's enabled state to its registration with the physics world, when there is one,
 * and derives its world box from shape(): LocalBounds gives an unscaled local box, which bounds()
 * carries through the transform.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Mesh.hpp"

namespace Engine {

PhysicsBody* Collider::attachedBody() const {
    return sceneObject().GetComponentInParent<PhysicsBody>(true);
}

void Collider::OnComponentEnabled() {
    if (auto* world = Runtime::Current().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void Collider::OnComponentDisabled() {
    if (auto* world = Runtime::Current().GetSystem<PhysicsWorld>()) world->Unregister(*this);
}

Bounds Collider::LocalBounds() const {
    const ColliderShape s = shape();
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        return Bounds(s.center, s.size);
    case ColliderShape::Kind::Sphere:
        return Bounds(s.center, Vector3::one * (2.f * s.radius));
    case ColliderShape::Kind::Capsule: {
        Vector3 size = Vector3::one * (2.f * s.radius);
        // A height below the diameter counts as the diameter: radius 0.5 with height 0.4 gives
        // length 1, a sphere's box.
        const float length = std::max(s.height, 2.f * s.radius);
        (s.direction == 0 ? size.x : s.direction == 2 ? size.z : size.y) = length;
        return Bounds(s.center, size);
    }
    case ColliderShape::Kind::Mesh:
        // A null or dead mesh gives a default Bounds.
        return s.mesh && s.mesh->IsAlive() ? s.mesh->bounds() : Bounds();
    }
    return Bounds();
}

Bounds Collider::bounds() const {
    const Bounds local = LocalBounds();
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    Bounds world(toWorld.MultiplyPoint3x4(local.center), Vector3::zero);
    // Bits 0, 1 and 2 pick the signs of x, y and z, so corner 5 is (+x, -y, +z). Rotation can make
    // any corner outermost, so all eight are tried.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset((corner & 1) ? local.extents.x : -local.extents.x,
                             (corner & 2) ? local.extents.y : -local.extents.y,
                             (corner & 4) ? local.extents.z : -local.extents.z);
        world.Encapsulate(toWorld.MultiplyPoint3x4(local.center + offset));
    }
    return world;
}

} // namespace Engine
