/*
 * Registers the capsule component and copies its fields, still unscaled, into the ColliderShape
 * that Collider's LocalBounds measures.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider);

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

} // namespace Engine
