#pragma once
// CollisionExt: extension functions over contact reports, receiver first.

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collision.hpp"

#include <string_view>

namespace Vantor::CollisionExt {

// The tag test on the scene object the report names as the other party; false once that object is gone.
inline bool CompareTag(const Engine::Collision& self, std::string_view name) {
    const Engine::SceneObject* other = self.sceneObject();
    return other && other->CompareTag(name);
}

} // namespace Vantor::CollisionExt
