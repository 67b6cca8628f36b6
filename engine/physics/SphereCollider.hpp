#pragma once
// SphereCollider: a sphere in its object's space; the largest axis of the object's scale scales the radius.

#include "engine/physics/Collider.hpp"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vector3 center = Vector3::zero;
    float radius = 0.5f;
    ENGINE_FIELDS(Collider, center, radius)

    ColliderShape shape() const override;
    Bounds bounds() const override;
};

} // namespace Engine
