#pragma once
// SceneObject: a named node of the scene with a tag, a layer, an active flag and the components it owns; the first
// component is always its Transform. Objects are owned by the runtime and belong to one scene (or the asset space,
// where templates wait to be instantiated and never run).

#include "engine/core/Component.hpp"
#include "engine/core/HideFlags.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;
class Transform;
struct SceneContent;

class SceneObject final : public Object {
public:
    // Creates an active root object in the active scene.
    static SceneObject& Create(std::string name = "New Object");
    ~SceneObject() override;

    const std::string& name() const override { return _name; }
    void name(std::string value) { _name = std::move(value); }
    const std::string& tag() const noexcept { return _tag; }
    void tag(std::string value) { _tag = std::move(value); }
    bool CompareTag(std::string_view tag) const noexcept { return _tag == tag; }
    int layer() const noexcept { return _layer; }
    void layer(int value) noexcept { _layer = value; }
    HideFlags hideFlags() const noexcept { return _hideFlags; }
    void hideFlags(HideFlags value) noexcept { _hideFlags = value; }

    bool activeSelf() const noexcept { return _activeSelf; }
    bool activeInHierarchy() const noexcept { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() const noexcept { return *_transform; }
    // The scene this object belongs to (invalid for templates).
    Scene scene() const;
    // Templates live in the asset space: they are never created, started or found by scene queries.
    bool isTemplate() const noexcept { return _isTemplate; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (auto& component : _components)
            if (auto* typed = As<T>(component.get()); typed && IsLive(*component)) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& component : _components)
            if (auto* typed = As<T>(component.get()); typed && IsLive(*component)) found.push_back(typed);
        return found;
    }
    // Depth-first from this object; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const noexcept { return _components; }
    Ref<SceneObject> ref() noexcept { return Ref<SceneObject>(this); }

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;

    SceneObject(std::string name, SceneContent* scene, bool isTemplate);
    // Lookups run for every collider at every step: a final type is told by its exact type, without a cast that
    // walks the bases of each component passed over.
    template <class T>
    static T* As(Component* component) noexcept {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }
    Component& Attach(std::unique_ptr<Component> component);
    // Recomputes the cached hierarchy activity of this object and everything below it.
    void RefreshHierarchyActivity() noexcept;
    static bool IsLive(const Component& component) noexcept;
    // Calls visit(object) depth-first until it answers false; answers false once stopped.
    template <class F>
    bool VisitDepthFirst(bool includeInactive, F& visit) const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    HideFlags _hideFlags = HideFlags::None;
    bool _activeSelf = true;
    bool _activeInHierarchy = true; // kept up to date by SetActive and re-parenting, read every frame
    bool _isTemplate = false;
    bool _destroyPending = false;
    SceneContent* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace Engine

#include "engine/core/Transform.hpp"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return _owner->GetComponents<T>();
}

template <class F>
bool SceneObject::VisitDepthFirst(bool includeInactive, F& visit) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (Transform* child : _transform->children())
        if (!child->sceneObject().VisitDepthFirst(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&](const SceneObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    };
    VisitDepthFirst(includeInactive, visit);
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto visit = [&](const SceneObject& object) {
        for (T* component : object.GetComponents<T>())
            found.push_back(component);
        return true;
    };
    VisitDepthFirst(includeInactive, visit);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object;) {
        if (includeInactive || object->activeInHierarchy())
            if (T* found = object->GetComponent<T>()) return found;
        Transform* parent = object->_transform->parent();
        object = parent ? &parent->sceneObject() : nullptr;
    }
    return nullptr;
}

} // namespace Engine
