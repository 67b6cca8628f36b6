#pragma once
// ComponentExt, object members: the scene-object helpers applied to the object that carries a component, returning
// the component as its own type; plus the members only components have (HasBeenDestroyed, AddComponent, GetLayer).

#include "Scripts/Custom/Extension/ComponentExtTransform.hpp"
#include "Scripts/Custom/Extension/SceneObjectExt.hpp"
#include "Scripts/Custom/Extension/SceneObjectExtObject.hpp"

#include "engine/core/Objects.hpp"

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Vantor::ComponentExt {

// Runs the scene-object form of the same name on self's object and returns self.
#define VANTOR_COMPONENT_OBJECT(Name)                                                                                  \
    template <ComponentType T, class... A>                                                                             \
    T& Name(T& self, A&&... args) {                                                                                    \
        SceneObjectExt::Name(self.sceneObject(), std::forward<A>(args)...);                                            \
        return self;                                                                                                   \
    }

// Answers what the scene-object form of the same name answers for self's object.
#define VANTOR_COMPONENT_QUERY(Name)                                                                                   \
    template <ComponentType T, class... A>                                                                             \
    auto Name(const T& self, A&&... args) {                                                                            \
        return SceneObjectExt::Name(self.sceneObject(), std::forward<A>(args)...);                                     \
    }

VANTOR_COMPONENT_QUERY(HasParent)
VANTOR_COMPONENT_QUERY(GetParent)
VANTOR_COMPONENT_QUERY(ChildCount)
VANTOR_COMPONENT_QUERY(HasChild)
VANTOR_COMPONENT_OBJECT(SetParent)
VANTOR_COMPONENT_OBJECT(DetachChildren)
VANTOR_COMPONENT_OBJECT(LookAt)
VANTOR_COMPONENT_QUERY(GetSiblingIndex)
VANTOR_COMPONENT_OBJECT(SetSiblingIndex)
VANTOR_COMPONENT_OBJECT(SetAsFirstSibling)
VANTOR_COMPONENT_OBJECT(SetAsLastSibling)
VANTOR_COMPONENT_QUERY(Find)
VANTOR_COMPONENT_QUERY(GetChildren)
VANTOR_COMPONENT_QUERY(HasMissingScript)

// Sets the mask on the component's scene object, not on the component.
template <ComponentType T>
T& SetVisibilityFlags(T& self, Engine::HideFlags flags) noexcept {
    self.sceneObject().hideFlags(flags);
    return self;
}

VANTOR_COMPONENT_OBJECT(ReverseActive)
VANTOR_COMPONENT_OBJECT(ToggleActive)
VANTOR_COMPONENT_OBJECT(SetLayer)
VANTOR_COMPONENT_OBJECT(SetLayerRecursively)
VANTOR_COMPONENT_OBJECT(SetTag)
VANTOR_COMPONENT_OBJECT(SetName)
VANTOR_COMPONENT_OBJECT(KeepAcrossScenes)

#undef VANTOR_COMPONENT_QUERY
#undef VANTOR_COMPONENT_OBJECT

template <ComponentType T>
Engine::SceneObject* FindDeep(const T& self, std::string_view name, bool includeInactive) {
    return SceneObjectExt::FindDeep(self.sceneObject(), name, includeInactive);
}

// Entries are pointers to components of type T; the nearest or farthest by world position, null for an empty list.
template <std::ranges::input_range R>
auto FindNearObject(const Engine::Vector3& self, const R& list) {
    return SceneObjectExt::Detail::FindExtreme(self, list, [](float d, float best) { return d < best; });
}
template <std::ranges::input_range R>
auto FindFarObject(const Engine::Vector3& self, const R& list) {
    return SceneObjectExt::Detail::FindExtreme(self, list, [](float d, float best) { return d > best; });
}
template <ComponentType T>
std::vector<T*>& SortByDistance(std::vector<T*>& self, const Engine::Vector3& pos) {
    return SceneObjectExt::Detail::SortBy(self, pos, [](float a, float b) { return a < b; });
}
template <ComponentType T>
std::vector<T*>& SortDescendingByDistance(std::vector<T*>& self, const Engine::Vector3& pos) {
    return SceneObjectExt::Detail::SortBy(self, pos, [](float a, float b) { return a > b; });
}

// True when the component is null or destroyed, or its scene object is.
template <ComponentType T>
bool HasBeenDestroyed(const T* self) noexcept {
    return !self || !self->IsAlive() || !self->sceneObject().IsAlive();
}
// Accept null (or destroyed) receivers.
template <ComponentType T>
T* SetActiveIfNotNull(T* self, bool isActive) {
    if (!HasBeenDestroyed(self)) self->sceneObject().SetActive(isActive);
    return self;
}
template <ComponentType T>
bool IsNullOrInactive(const T* self) noexcept {
    return HasBeenDestroyed(self) || !self->sceneObject().activeInHierarchy();
}
template <ComponentType T>
bool IsNotNullOrInactive(const T* self) noexcept {
    return !IsNullOrInactive(self);
}

template <class C, ComponentType T>
C& GetOrAddComponent(const T& self) {
    return SceneObjectExt::GetOrAddComponent<C>(self.sceneObject());
}
template <ComponentType T>
Engine::Component& GetOrAddComponent(const T& self, const std::type_info& type) {
    return SceneObjectExt::GetOrAddComponent(self.sceneObject(), type);
}
// The new component, not the receiver.
template <class C, ComponentType T>
C& AddComponent(const T& self) {
    return self.sceneObject().template AddComponent<C>();
}
template <class C, ComponentType T>
bool HasComponent(const T& self) {
    return SceneObjectExt::HasComponent<C>(self.sceneObject());
}
template <class C, ComponentType T>
T& RemoveComponent(T& self) {
    SceneObjectExt::RemoveComponent<C>(self.sceneObject());
    return self;
}
template <class C, ComponentType T>
T& RemoveComponentImmediate(T& self) {
    SceneObjectExt::RemoveComponentImmediate<C>(self.sceneObject());
    return self;
}
template <class C, ComponentType T>
T& RemoveComponents(T& self) {
    SceneObjectExt::RemoveComponents<C>(self.sceneObject());
    return self;
}
template <class C, ComponentType T>
T& RemoveComponentsImmediate(T& self) {
    SceneObjectExt::RemoveComponentsImmediate<C>(self.sceneObject());
    return self;
}
template <class C, ComponentType T>
C* GetComponentInterface(const T& self) {
    return SceneObjectExt::GetComponentInterface<C>(self.sceneObject());
}
template <class C, ComponentType T>
std::vector<C*> GetComponentInterfaces(const T& self) {
    return SceneObjectExt::GetComponentInterfaces<C>(self.sceneObject());
}
template <class C, ComponentType T>
C* GetComponentInterfaceInChildren(const T& self, bool includeInactive = false) {
    return SceneObjectExt::GetComponentInterfaceInChildren<C>(self.sceneObject(), includeInactive);
}
template <class C, ComponentType T>
std::vector<C*> GetComponentInterfacesInChildren(const T& self, bool includeInactive = false) {
    return SceneObjectExt::GetComponentInterfacesInChildren<C>(self.sceneObject(), includeInactive);
}
template <class C, ComponentType T>
std::vector<C*> GetComponentsInChildrenWithoutSelf(const T& self, bool includeInactive) {
    return SceneObjectExt::GetComponentsInChildrenWithoutSelf<C>(self.sceneObject(), includeInactive);
}
template <class C, ComponentType T>
C* GetComponentInChildrenWithoutSelf(const T& self, bool includeInactive) {
    return SceneObjectExt::GetComponentInChildrenWithoutSelf<C>(self.sceneObject(), includeInactive);
}

template <ComponentType T>
int GetLayer(const T& self) noexcept {
    return self.sceneObject().layer();
}

// The component only: its scene object stays.
template <ComponentType T>
T& Destroy(T& self, float time = 0.f) {
    Engine::Destroy(self, time);
    return self;
}
// A component of a template (a stored asset) only when allowDestroyingAssets, else InvalidOperationError.
template <ComponentType T>
T& DestroyNow(T& self, bool allowDestroyingAssets = false) {
    if (self.sceneObject().isTemplate() && !allowDestroyingAssets)
        throw Engine::InvalidOperationError("Destroying assets is not permitted to avoid data loss.");
    Engine::DestroyImmediate(self);
    return self;
}
// self when it lives, else the matching component of a new copy of original's whole object.
template <ComponentType T>
T& IfNullInstantiate(T* self, const T& original) {
    if (!HasBeenDestroyed(self)) return *self;
    return Engine::Instantiate(original);
}

} // namespace Vantor::ComponentExt
