/*
 * Reaches the other object's transform through its Ref, giving nullptr when Get() does.
 */
#include "engine/physics/Collision.hpp"

#include "engine/core/SceneObject.hpp"

namespace Engine {

Transform* Collision::transform() const noexcept {
    SceneObject* object = otherObject.Get();
    return object ? &object->transform() : nullptr;
}

} // namespace Engine
