#pragma once
// The object operations system code calls by name: Instantiate (deep copy with references remapped), Destroy
// (deferred to the end of the frame, or after a delay), DestroyImmediate, DontDestroyOnLoad and the scene queries.

#include "engine/core/Component.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

#include <type_traits>
#include <vector>

namespace Engine {

// Copies a hierarchy as a new root of the active scene; the copy's name ends in "(Clone)".
SceneObject& Instantiate(const SceneObject& original);
// As a child of parent: the local pose is kept, or the world pose with worldPositionStays.
SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays = false);
// At a world pose, optionally under a parent.
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

namespace Detail {
// The component of the copy that sits where original sits in its hierarchy.
Component& Counterpart(const Component& original, SceneObject& copy);
} // namespace Detail

// For a component template: the matching component of the copy.
template <class T, class... A, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original, A&&... args) {
    SceneObject& copy = Instantiate(original.sceneObject(), std::forward<A>(args)...);
    return static_cast<T&>(Detail::Counterpart(original, copy));
}

inline void Destroy(Object& target, float delaySeconds = 0.f) {
    Runtime::Current().Destroy(target, delaySeconds);
}
inline void DestroyImmediate(Object& target) {
    Runtime::Current().DestroyImmediate(target);
}
inline void DontDestroyOnLoad(SceneObject& object) {
    Runtime::Current().DontDestroyOnLoad(object);
}
inline void MoveObjectToScene(SceneObject& object, const Scene& scene) {
    Runtime::Current().MoveObjectToScene(object, scene);
}

// Components of type T in the loaded scenes, in creation order; inactive objects only when asked for.
namespace Detail {
// A live scene component of type T (templates and dead components excluded), else nullptr.
template <class T>
T* Matching(Component* component, bool includeInactive) {
    if (!component->IsAlive()) return nullptr;
    const SceneObject& object = component->sceneObject();
    if (object.isTemplate() || !(includeInactive || object.activeInHierarchy())) return nullptr;
    return dynamic_cast<T*>(component);
}
} // namespace Detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Component* component : Runtime::Current().ComponentRegistry())
        if (T* typed = Detail::Matching<T>(component, includeInactive)) found.push_back(typed);
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* component : Runtime::Current().ComponentRegistry())
        if (T* typed = Detail::Matching<T>(component, includeInactive)) return typed;
    return nullptr;
}

} // namespace Engine
