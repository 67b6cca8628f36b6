/*
 * Registers the box component and builds its collision shape by value from center and size.
 */
#include "engine/physics/BoxCollider.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

} // namespace Engine
