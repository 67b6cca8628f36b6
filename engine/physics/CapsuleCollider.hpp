#pragma once
// CapsuleCollider: a capsule along one local axis (0 x, 1 y, 2 z); height is measured from end to end.

#include "engine/physics/Collider.hpp"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center = Vector3::zero;
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;
    ENGINE_FIELDS(Collider, center, radius, height, direction)

    ColliderShape shape() const override;
};

} // namespace Engine
