/*
 * Manages a node's components and its cached activity, and tells the runtime when something has to
 * start or stop. SetActive refreshes the cache down the subtree before it compares old and new
 * state. Attach registers a component and starts it only on an active object that is no template,
 * outside a build.
 */
#include "engine/core/SceneObject.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Transform.hpp"

namespace Engine {

SceneObject::SceneObject(std::string name, SceneContent* scene, bool isTemplate)
    : _name(std::move(name)), _isTemplate(isTemplate), _scene(scene) {}

SceneObject::~SceneObject() {
    // Components go first, the transform (always the first component) last, so none sees a dead transform.
    while (_components.size() > 1)
        _components.pop_back();
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name) {
    return Runtime::Current().CreateObject(std::move(name));
}

Scene SceneObject::scene() const {
    return _scene && !_isTemplate ? _scene->scene : Scene();
}

// Trusts the parent's cached flag, so it has to run from the top of the changed subtree downwards.
void SceneObject::RefreshHierarchyActivity() noexcept {
    const Transform* parent = _transform ? _transform->parent() : nullptr;
    _activeInHierarchy = _activeSelf && (!parent || parent->sceneObject()._activeInHierarchy);
    if (!_transform) return;
    for (Transform* child : _transform->children())
        child->sceneObject().RefreshHierarchyActivity();
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    // Only a change in the hierarchy counts: enabling an object under an inactive parent gives
    // false before and after, so nothing is activated.
    const bool wasActive = activeInHierarchy();
    _activeSelf = active;
    RefreshHierarchyActivity();
    const bool nowActive = activeInHierarchy();
    if (_isTemplate || !Runtime::HasCurrent()) return;
    Runtime& runtime = Runtime::Current();
    if (runtime.isBuilding()) return;
    if (wasActive && !nowActive) runtime.DeactivateSubtree(*this);
    if (!wasActive && nowActive) runtime.ActivateSubtree(*this);
}

bool SceneObject::IsLive(const Component& component) noexcept {
    return component.IsAlive() && !component._destroyed;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._owner = this;
    Runtime& runtime = Runtime::Current();
    if (auto* transform = dynamic_cast<Transform*>(&added); transform && _transform && transform != _transform) {
        // A specialised transform (a UI rectangle) takes the place of the plain one.
        transform->TakeOver(*_transform);
        // The old transform is marked dead and moved to the graveyard rather than deleted here.
        // This must happen before the front slot, which is reserved for the transform, is
        // overwritten.
        _transform->MarkDead();
        runtime._componentGraveyard.push_back(std::move(_components.front()));
        _components.front() = std::move(component);
        _transform = transform;
    } else {
        _components.push_back(std::move(component));
    }
    runtime.RegisterComponent(added);
    if (!_isTemplate && !runtime.isBuilding() && activeInHierarchy()) runtime.CreateAndEnable(added);
    return added;
}

} // namespace Engine
