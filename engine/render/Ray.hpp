#pragma once
// Ray: an origin and a unit direction, as cameras cast them through the screen and physics queries take them.

#include "engine/core/Vector3.hpp"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) noexcept : origin(origin), direction(direction.normalized()) {}
    Vector3 GetPoint(float distance) const noexcept { return origin + direction * distance; }
};

} // namespace Engine
