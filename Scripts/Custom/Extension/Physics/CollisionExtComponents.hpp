#pragma once
// CollisionExt, component members: component lookups on the other party of a contact report (its scene object), the
// engine's own and the scene-object helpers'. An other party that is gone raises NullReferenceError.

#include "Scripts/Custom/Extension/SceneObjectExt.hpp"
#include "Scripts/Custom/Extension/SceneObjectExtObject.hpp"

#include "engine/core/Errors.hpp"
#include "engine/physics/Collision.hpp"

#include <vector>

namespace Vantor::CollisionExt {

namespace Detail {
inline Engine::SceneObject& Other(const Engine::Collision& self) {
    Engine::SceneObject* other = self.sceneObject();
    if (!other) throw Engine::NullReferenceError("The contact report's other object is gone.");
    return *other;
}
} // namespace Detail

template <class T>
T* GetComponent(const Engine::Collision& self) {
    return Detail::Other(self).GetComponent<T>();
}
template <class T>
T* GetComponentInChildren(const Engine::Collision& self) {
    return Detail::Other(self).GetComponentInChildren<T>();
}
template <class T>
T* GetComponentInParent(const Engine::Collision& self) {
    return Detail::Other(self).GetComponentInParent<T>();
}
template <class T>
T* GetComponentInChildrenWithoutSelf(const Engine::Collision& self, bool includeInactive) {
    return SceneObjectExt::GetComponentInChildrenWithoutSelf<T>(Detail::Other(self), includeInactive);
}
template <class T>
std::vector<T*> GetComponentsInChildrenWithoutSelf(const Engine::Collision& self, bool includeInactive) {
    return SceneObjectExt::GetComponentsInChildrenWithoutSelf<T>(Detail::Other(self), includeInactive);
}
// May add a component to the other object.
template <class T>
T& GetOrAddComponent(const Engine::Collision& self) {
    return SceneObjectExt::GetOrAddComponent<T>(Detail::Other(self));
}
template <class T>
bool HasComponent(const Engine::Collision& self) {
    return SceneObjectExt::HasComponent<T>(Detail::Other(self));
}

} // namespace Vantor::CollisionExt
