#pragma once
// SceneObjectExt: extension functions over scene objects, receiver first. Here: fetching a component of the object
// itself, adding one when it has none.

#include "engine/core/SceneObject.hpp"

#include <type_traits>

namespace Vantor::SceneObjectExt {

// The object's own first live component of type T (children are not searched), else a new one added to it.
template <class T>
requires std::is_base_of_v<Engine::Component, T> T& GetOrAddComponent(Engine::SceneObject& self) {
    if (T* existing = self.GetComponent<T>()) return *existing;
    return self.AddComponent<T>();
}

} // namespace Vantor::SceneObjectExt
