/*
 * Reaches the hit object's transform through the collider reference, or null if that yields none.
 */
#include "engine/physics/RaycastHit.hpp"

#include "engine/physics/Collider.hpp"

namespace Engine {

Transform* RaycastHit::transform() const noexcept {
    Collider* hit = collider.Get();
    return hit ? &hit->transform() : nullptr;
}

} // namespace Engine
