/*
 * Describes the sphere in two ways: shape() hands over the local, unscaled values, while bounds()
 * applies the transform itself to get a world-space box.
 */
#include "engine/physics/SphereCollider.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(SphereCollider);

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

Bounds SphereCollider::bounds() const {
    const Vector3 scale = transform().lossyScale();
    // Absolute values let a mirrored axis count by its size: radius 0.5 at scale (1, -3, 2) gives
    // a box with edges of 3.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return Bounds(transform().TransformPoint(center), Vector3::one * (2.f * std::abs(radius) * largest));
}

} // namespace Engine
