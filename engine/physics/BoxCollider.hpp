#pragma once
// BoxCollider: an axis-aligned box in its object's space, given by centre and size.

#include "engine/physics/Collider.hpp"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 center = Vector3::zero;
    Vector3 size = Vector3::one;
    ENGINE_FIELDS(Collider, center, size)

    ColliderShape shape() const override;
};

} // namespace Engine
