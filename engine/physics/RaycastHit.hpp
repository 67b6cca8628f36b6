#pragma once
// RaycastHit: where a ray met a collider: the collider, its body, the point, the surface normal and the distance.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector3.hpp"

namespace Engine {

class Collider;
class PhysicsBody;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<PhysicsBody> body;
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;

    Transform* transform() const noexcept;
};

} // namespace Engine
