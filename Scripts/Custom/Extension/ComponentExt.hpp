#pragma once
// ComponentExt: extension functions over components, receiver first. Here: switching the carrying scene object on and
// off while keeping the call chainable.

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

#include <type_traits>

namespace Vantor::ComponentExt {

// Sets the active flag of the component's scene object (not the component's enabled flag); returns the component.
template <class T>
requires std::is_base_of_v<Engine::Component, T> T& SetActive(T& self, bool value) {
    self.sceneObject().SetActive(value);
    return self;
}

} // namespace Vantor::ComponentExt
