#pragma once
// SceneObjectExt, object members: hierarchy queries and moves, searches by name and by distance, the active flag,
// component queries and removal, layer, tag and name, and lifetime. Setters return the object for chaining.

#include "engine/core/Component.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Vantor::SceneObjectExt {

bool HasParent(const Engine::SceneObject& self) noexcept;
Engine::Transform* GetParent(const Engine::SceneObject& self) noexcept;
int ChildCount(const Engine::SceneObject& self) noexcept;
bool HasChild(const Engine::SceneObject& self) noexcept;
// A null parent detaches to the scene root; by default the world pose stays.
Engine::SceneObject& SetParent(Engine::SceneObject& self, Engine::SceneObject* parent, bool worldPositionStays = true);
Engine::SceneObject& SetParent(Engine::SceneObject& self, Engine::Component* parent, bool worldPositionStays = true);
Engine::SceneObject& SetParent(Engine::SceneObject& self, std::nullptr_t, bool worldPositionStays = true);
Engine::SceneObject& DetachChildren(Engine::SceneObject& self);
// A null target object raises NullReferenceError.
Engine::SceneObject& LookAt(Engine::SceneObject& self, const Engine::SceneObject* target,
                            const Engine::Vector3& worldUp = Engine::Vector3::up);
Engine::SceneObject& LookAt(Engine::SceneObject& self, const Engine::Transform& target,
                            const Engine::Vector3& worldUp = Engine::Vector3::up);
Engine::SceneObject& LookAt(Engine::SceneObject& self, const Engine::Vector3& worldPoint,
                            const Engine::Vector3& worldUp = Engine::Vector3::up);
int GetSiblingIndex(const Engine::SceneObject& self) noexcept;
Engine::SceneObject& SetSiblingIndex(Engine::SceneObject& self, int index);
Engine::SceneObject& SetAsFirstSibling(Engine::SceneObject& self);
Engine::SceneObject& SetAsLastSibling(Engine::SceneObject& self);

// The engine's child lookup by name; null when none matches.
Engine::Transform* Find(const Engine::SceneObject& self, std::string_view name);
// The object itself, then its descendants depth first (inactive ones only when asked); exact name match, else null.
Engine::SceneObject* FindDeep(Engine::SceneObject& self, std::string_view name, bool includeInactive);
// Every descendant depth first, without the object itself.
std::vector<Engine::SceneObject*> GetChildren(const Engine::SceneObject& self, bool includeInactive);

namespace Detail {

// Single-precision Euclidean distance from point to the entry's world position; a null or destroyed entry raises
// NullReferenceError.
template <class E>
float DistanceTo(const Engine::Vector3& point, const E* entry) {
    if (!entry || !entry->IsAlive()) throw Engine::NullReferenceError("The distance search met a null entry.");
    const Engine::Vector3 d = point - entry->transform().position();
    return std::sqrt(d.z * d.z + (d.x * d.x + d.y * d.y));
}

// The first entry at the extreme distance (ties never replace); null for an empty list.
template <class R, class Better>
auto FindExtreme(const Engine::Vector3& point, const R& list, Better better) {
    std::remove_cvref_t<std::ranges::range_value_t<R>> best = nullptr;
    float bestDistance = 0.f;
    for (const auto& entry : list) {
        const float d = DistanceTo(point, entry);
        if (!best || better(d, bestDistance)) {
            best = entry;
            bestDistance = d;
        }
    }
    return best;
}

template <class List, class Order>
List& SortBy(List& self, const Engine::Vector3& pos, Order order) {
    std::sort(std::begin(self), std::end(self),
              [&](const auto* a, const auto* b) { return order(DistanceTo(pos, a), DistanceTo(pos, b)); });
    return self;
}

} // namespace Detail

// Entries are scene-object pointers; an indexable or a read-only list.
template <std::ranges::input_range R>
Engine::SceneObject* FindNearObject(const Engine::Vector3& self, const R& list) {
    return Detail::FindExtreme(self, list, [](float d, float best) { return d < best; });
}
template <std::ranges::input_range R>
Engine::SceneObject* FindFarObject(const Engine::Vector3& self, const R& list) {
    return Detail::FindExtreme(self, list, [](float d, float best) { return d > best; });
}
// In place by ascending distance from pos; not stable.
std::vector<Engine::SceneObject*>& SortByDistance(std::vector<Engine::SceneObject*>& self, const Engine::Vector3& pos);
std::vector<Engine::SceneObject*>& SortDescendingByDistance(std::vector<Engine::SceneObject*>& self,
                                                            const Engine::Vector3& pos);

// Accept null (or destroyed) receivers.
Engine::SceneObject* SetActiveIfNotNull(Engine::SceneObject* self, bool isActive);
bool IsNullOrInactive(const Engine::SceneObject* self) noexcept;
bool IsNotNullOrInactive(const Engine::SceneObject* self) noexcept;

Engine::SceneObject& ReverseActive(Engine::SceneObject& self);
// Passes through the opposite state first, so the deactivation and activation steps always run.
Engine::SceneObject& ToggleActive(Engine::SceneObject& self, bool isActive);

// The object's first component of that type, of a type derived from it or implementing it (an interface), else a
// new one made by the type registry; a type the registry cannot make raises std::invalid_argument.
Engine::Component& GetOrAddComponent(Engine::SceneObject& self, const std::type_info& type);

template <class T>
bool HasComponent(const Engine::SceneObject& self) {
    return self.GetComponent<T>() != nullptr;
}
// Deferred destruction of the first component of type T, if any.
template <class T>
Engine::SceneObject& RemoveComponent(Engine::SceneObject& self) {
    if (T* found = self.GetComponent<T>()) Engine::Destroy(*found);
    return self;
}
template <class T>
Engine::SceneObject& RemoveComponentImmediate(Engine::SceneObject& self) {
    if (T* found = self.GetComponent<T>()) Engine::DestroyImmediate(*found);
    return self;
}
template <class T>
Engine::SceneObject& RemoveComponents(Engine::SceneObject& self) {
    for (T* found : self.GetComponents<T>())
        Engine::Destroy(*found);
    return self;
}
template <class T>
Engine::SceneObject& RemoveComponentsImmediate(Engine::SceneObject& self) {
    for (T* found : self.GetComponents<T>())
        Engine::DestroyImmediate(*found);
    return self;
}

// T may be any type, an interface in particular: a component matches when it derives from T.
template <class T>
T* GetComponentInterface(const Engine::SceneObject& self) {
    return self.GetComponent<T>();
}
template <class T>
std::vector<T*> GetComponentInterfaces(const Engine::SceneObject& self) {
    return self.GetComponents<T>();
}
template <class T>
T* GetComponentInterfaceInChildren(const Engine::SceneObject& self, bool includeInactive = false) {
    return self.GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> GetComponentInterfacesInChildren(const Engine::SceneObject& self, bool includeInactive = false) {
    return self.GetComponentsInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> GetComponentsInChildrenWithoutSelf(const Engine::SceneObject& self, bool includeInactive) {
    std::vector<T*> found = self.GetComponentsInChildren<T>(includeInactive);
    std::erase_if(found, [&](const T* component) {
        return &dynamic_cast<const Engine::Component*>(component)->sceneObject() == &self;
    });
    return found;
}
template <class T>
T* GetComponentInChildrenWithoutSelf(const Engine::SceneObject& self, bool includeInactive) {
    const std::vector<T*> found = GetComponentsInChildrenWithoutSelf<T>(self, includeInactive);
    return found.empty() ? nullptr : found.front();
}
// Some entry of the component list is empty or the mark of a component whose type failed to load.
bool HasMissingScript(const Engine::SceneObject& self) noexcept;

// Layers lie in 0..31; anything else (a name that names no layer is -1) raises std::out_of_range before any change.
Engine::SceneObject& SetLayer(Engine::SceneObject& self, int layer);
Engine::SceneObject& SetLayer(Engine::SceneObject& self, std::string_view layerName);
// The object, then each child's whole subtree in child order; inactive objects included.
Engine::SceneObject& SetLayerRecursively(Engine::SceneObject& self, int layer);
Engine::SceneObject& SetLayerRecursively(Engine::SceneObject& self, std::string_view layerName);
Engine::SceneObject& SetTag(Engine::SceneObject& self, std::string name);
Engine::SceneObject& SetName(Engine::SceneObject& self, std::string name);

// Deferred destruction of the object after time seconds.
Engine::SceneObject& Destroy(Engine::SceneObject& self, float time = 0.f);
// Destroys at once; a template (a stored asset) only when allowDestroyingAssets, else InvalidOperationError.
Engine::SceneObject& DestroyNow(Engine::SceneObject& self, bool allowDestroyingAssets = false);
Engine::SceneObject& KeepAcrossScenes(Engine::SceneObject& self);
// self when it lives, else a new instance of original (not stored anywhere).
Engine::SceneObject& IfNullInstantiate(Engine::SceneObject* self, const Engine::SceneObject& original);

} // namespace Vantor::SceneObjectExt
