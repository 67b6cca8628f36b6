#include "engine/physics/Collision.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace Engine {

Transform* Collision::transform() const noexcept {
    SceneObject* object = otherObject.Get();
    return object ? &object->transform() : nullptr;
}

Transform* RaycastHit::transform() const noexcept {
    Collider* hit = collider.Get();
    return hit ? &hit->transform() : nullptr;
}

} // namespace Engine
