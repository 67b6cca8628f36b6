/*
 * Gives scene objects a chainable set of calls for hierarchy, search, activation, components,
 * layers and lifetime, mostly by forwarding to the object's transform or to the engine. Deep
 * searches share Subtree, which lists the object and its descendants, and layer changes share
 * CheckedLayer, which rejects a bad number before anything is written. Functions that take a
 * pointer receiver treat a destroyed object like a null one, by testing IsAlive after the null
 * test.
 */
#include "Scripts/Custom/Extension/SceneObjectExtObject.hpp"

#include "engine/core/LayerMask.hpp"
#include "engine/core/MissingScript.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <stdexcept>

namespace Vantor::SceneObjectExt {
namespace {

// Whether the component's own type is `type` or derives from it, found at run time as a handler that catches
// `type` would find it; without the runtime's catch matching, only the exact type counts.
bool IsInstanceOf(const Engine::Component& component, const std::type_info& type) {
    // Applied to a reference to a polymorphic object, typeid yields the run-time type, not
    // Component.
    const std::type_info& own = typeid(component);
    if (own == type) return true;
#if defined(__GLIBCXX__)
    // The cast to void* gives the start of the most derived object, which the catch matching needs
    // as its starting address for the type in own. The matching may move this pointer to a base
    // subobject, so it gets a local variable. The const_cast only fits the signature.
    void* object = dynamic_cast<void*>(const_cast<Engine::Component*>(&component));
    return type.__do_catch(&own, &object, 1);
#else
    return false;
#endif
}

// Returns the value so that the check can sit inside the call that uses it: 31 passes, while 32
// and -1 throw.
int CheckedLayer(int layer) {
    if (layer < 0 || layer >= Engine::LayerMask::LayerCount)
        throw std::out_of_range("A layer lies in 0..31, got " + std::to_string(layer) + ".");
    return layer;
}

// Expects a layer that has already been checked, so a bad number cannot stop the walk with half
// the tree changed. Recursion goes as deep as the hierarchy.
void SetLayerOfSubtree(Engine::SceneObject& object, int layer) {
    object.layer(layer);
    for (Engine::Transform* child : object.transform().children())
        SetLayerOfSubtree(child->sceneObject(), layer);
}

// Every object has a transform, so collecting transforms enumerates the objects. The object itself
// can be in the list; GetChildren takes it out and FindDeep relies on it being there. The vector
// is a snapshot that does not follow later hierarchy changes.
std::vector<Engine::SceneObject*> Subtree(const Engine::SceneObject& self, bool includeInactive) {
    std::vector<Engine::SceneObject*> objects;
    for (Engine::Transform* transform : self.GetComponentsInChildren<Engine::Transform>(includeInactive))
        objects.push_back(&transform->sceneObject());
    return objects;
}

} // namespace

bool HasParent(const Engine::SceneObject& self) noexcept {
    return self.transform().parent() != nullptr;
}
Engine::Transform* GetParent(const Engine::SceneObject& self) noexcept {
    return self.transform().parent();
}
int ChildCount(const Engine::SceneObject& self) noexcept {
    return self.transform().childCount();
}
bool HasChild(const Engine::SceneObject& self) noexcept {
    return ChildCount(self) > 0;
}

Engine::SceneObject& SetParent(Engine::SceneObject& self, Engine::SceneObject* parent, bool worldPositionStays) {
    self.transform().SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
    return self;
}
Engine::SceneObject& SetParent(Engine::SceneObject& self, Engine::Component* parent, bool worldPositionStays) {
    self.transform().SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
    return self;
}
// A bare nullptr would fit both pointer overloads equally well and fail to compile; this exact
// match settles the call.
Engine::SceneObject& SetParent(Engine::SceneObject& self, std::nullptr_t, bool worldPositionStays) {
    self.transform().SetParent(nullptr, worldPositionStays);
    return self;
}
Engine::SceneObject& DetachChildren(Engine::SceneObject& self) {
    self.transform().DetachChildren();
    return self;
}

Engine::SceneObject& LookAt(Engine::SceneObject& self, const Engine::SceneObject* target,
                            const Engine::Vector3& worldUp) {
    // Must run before target->transform(), which would otherwise dereference the null pointer.
    if (!target || !target->IsAlive()) throw Engine::NullReferenceError("LookAt: the target is null.");
    return LookAt(self, target->transform(), worldUp);
}
Engine::SceneObject& LookAt(Engine::SceneObject& self, const Engine::Transform& target,
                            const Engine::Vector3& worldUp) {
    self.transform().LookAt(target, worldUp);
    return self;
}
Engine::SceneObject& LookAt(Engine::SceneObject& self, const Engine::Vector3& worldPoint,
                            const Engine::Vector3& worldUp) {
    self.transform().LookAt(worldPoint, worldUp);
    return self;
}

int GetSiblingIndex(const Engine::SceneObject& self) noexcept {
    return self.transform().GetSiblingIndex();
}
Engine::SceneObject& SetSiblingIndex(Engine::SceneObject& self, int index) {
    self.transform().SetSiblingIndex(index);
    return self;
}
Engine::SceneObject& SetAsFirstSibling(Engine::SceneObject& self) {
    self.transform().SetAsFirstSibling();
    return self;
}
Engine::SceneObject& SetAsLastSibling(Engine::SceneObject& self) {
    self.transform().SetAsLastSibling();
    return self;
}

Engine::Transform* Find(const Engine::SceneObject& self, std::string_view name) {
    return self.transform().Find(name);
}

Engine::SceneObject* FindDeep(Engine::SceneObject& self, std::string_view name, bool includeInactive) {
    for (Engine::SceneObject* object : Subtree(self, includeInactive))
        if (object->name() == name) return object;
    return nullptr;
}

std::vector<Engine::SceneObject*> GetChildren(const Engine::SceneObject& self, bool includeInactive) {
    std::vector<Engine::SceneObject*> objects = Subtree(self, includeInactive);
    // Removes by address, not by name, so a descendant that shares the object's name stays. If the
    // object was not listed, nothing is erased.
    std::erase(objects, &self);
    return objects;
}

// The comparison must stay strict, as std::sort requires; using <= would break its ordering rule.
// Distances are computed anew for each comparison, and a null entry throws only once it is
// compared, so a list of one never throws.
std::vector<Engine::SceneObject*>& SortByDistance(std::vector<Engine::SceneObject*>& self, const Engine::Vector3& pos) {
    return Detail::SortBy(self, pos, [](float a, float b) { return a < b; });
}
std::vector<Engine::SceneObject*>& SortDescendingByDistance(std::vector<Engine::SceneObject*>& self,
                                                            const Engine::Vector3& pos) {
    return Detail::SortBy(self, pos, [](float a, float b) { return a > b; });
}

// Hands back the pointer it was given, even when that is null or destroyed, so callers must still
// test it.
Engine::SceneObject* SetActiveIfNotNull(Engine::SceneObject* self, bool isActive) {
    if (self && self->IsAlive()) self->SetActive(isActive);
    return self;
}
bool IsNullOrInactive(const Engine::SceneObject* self) noexcept {
    return !self || !self->IsAlive() || !self->activeInHierarchy();
}
// Negates the whole of IsNullOrInactive: true only for an object that is alive and active in the
// hierarchy.
bool IsNotNullOrInactive(const Engine::SceneObject* self) noexcept {
    return !IsNullOrInactive(self);
}

// Flips the object's own flag, not its effective state, so under an inactive parent it may still
// stay inactive.
Engine::SceneObject& ReverseActive(Engine::SceneObject& self) {
    self.SetActive(!self.activeSelf());
    return self;
}
Engine::SceneObject& ToggleActive(Engine::SceneObject& self, bool isActive) {
    self.SetActive(!isActive);
    self.SetActive(isActive);
    return self;
}

Engine::Component& GetOrAddComponent(Engine::SceneObject& self, const std::type_info& type) {
    for (const auto& component : self.components())
        if (component && component->IsAlive() && IsInstanceOf(*component, type)) return *component;
    // An empty name means the type is not registered. That case and a failed creation both end in
    // the exception below, before the object gains anything.
    const std::string& name = Engine::TypeRegistry::NameOf(type);
    std::unique_ptr<Engine::Component> created = name.empty() ? nullptr : Engine::TypeRegistry::CreateComponent(name);
    if (!created) throw std::invalid_argument("GetOrAddComponent: the type is not a registered component type.");
    return self.AddComponent(std::move(created));
}

// An empty slot counts as missing, as does a MissingScript placeholder.
bool HasMissingScript(const Engine::SceneObject& self) noexcept {
    for (const auto& component : self.components())
        if (!component || dynamic_cast<const Engine::MissingScript*>(component.get())) return true;
    return false;
}

Engine::SceneObject& SetLayer(Engine::SceneObject& self, int layer) {
    self.layer(CheckedLayer(layer));
    return self;
}
Engine::SceneObject& SetLayer(Engine::SceneObject& self, std::string_view layerName) {
    return SetLayer(self, Engine::LayerMask::NameToLayer(layerName));
}
// Checks once, ahead of the walk, so a rejected layer leaves the whole subtree untouched.
Engine::SceneObject& SetLayerRecursively(Engine::SceneObject& self, int layer) {
    SetLayerOfSubtree(self, CheckedLayer(layer));
    return self;
}
Engine::SceneObject& SetLayerRecursively(Engine::SceneObject& self, std::string_view layerName) {
    return SetLayerRecursively(self, Engine::LayerMask::NameToLayer(layerName));
}
Engine::SceneObject& SetTag(Engine::SceneObject& self, std::string name) {
    self.tag(std::move(name));
    return self;
}
Engine::SceneObject& SetName(Engine::SceneObject& self, std::string name) {
    self.name(std::move(name));
    return self;
}

Engine::SceneObject& Destroy(Engine::SceneObject& self, float time) {
    Engine::Destroy(self, time);
    return self;
}
Engine::SceneObject& DestroyNow(Engine::SceneObject& self, bool allowDestroyingAssets) {
    // The guard comes before the destruction, so a refused template is left intact.
    if (self.isTemplate() && !allowDestroyingAssets)
        throw Engine::InvalidOperationError("Destroying assets is not permitted to avoid data loss.");
    Engine::DestroyImmediate(self);
    return self;
}
Engine::SceneObject& KeepAcrossScenes(Engine::SceneObject& self) {
    Engine::DontDestroyOnLoad(self);
    return self;
}
// A destroyed receiver also leads to a new instance. The caller should keep the returned
// reference, since the pointer passed in is not updated.
Engine::SceneObject& IfNullInstantiate(Engine::SceneObject* self, const Engine::SceneObject& original) {
    if (self && self->IsAlive()) return *self;
    return Engine::Instantiate(original);
}

} // namespace Vantor::SceneObjectExt
