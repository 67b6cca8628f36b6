/*
 * Stores only a local pose and works out world values by walking the parent links on each request,
 * so nothing needs invalidating when an ancestor moves. World setters convert into the space of
 * the current parent. Changing links means keeping several things in step: the parent pointer, the
 * parent's child list or the scene's root list, each object's scene pointer and the cached
 * activity.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"

#include <algorithm>

namespace Engine {

Vector3 Transform::position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

void Transform::position(const Vector3& world) {
    _localPosition = _parent ? _parent->worldToLocalMatrix().MultiplyPoint3x4(world) : world;
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::rotation(const Quaternion& world) {
    // Undoes the parent's rotation, so that parent times local gives the requested one.
    // Normalising keeps rounding errors from building up over repeated turns.
    _localRotation = (_parent ? Quaternion::Inverse(_parent->rotation()) * world : world).normalized();
}

// Multiplies the scales per axis and ignores rotations: 2 under a parent of 3 gives 6. Under
// rotated parents with uneven scales this only approximates the real shape.
Vector3 Transform::lossyScale() const {
    Vector3 scale = _localScale;
    for (const Transform* up = _parent; up; up = up->_parent)
        scale = Vector3::Scale(scale, up->_localScale);
    return scale;
}

void Transform::SetPositionAndRotation(const Vector3& world, const Quaternion& worldRotation) {
    position(world);
    rotation(worldRotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    // The parent stands on the left, so a point passes through the local matrix first and the
    // root's last.
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        localRotation(_localRotation * delta);
    else
        rotation(delta * rotation());
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        rotation(rotation() * Quaternion::AngleAxis(angleDegrees, axis));
    else
        rotation(Quaternion::AngleAxis(angleDegrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
    const Quaternion delta = Quaternion::AngleAxis(angleDegrees, axis);
    // Turns the offset from the pivot: at (3, 0, 0), half a turn about y around (1, 0, 0) takes
    // the offset from 2 to -2 and ends at (-1, 0, 0).
    position(point + delta * (position() - point));
    rotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays.
    if (direction.sqrMagnitude() < 1e-12f) return;
    rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    // A cycle would make every walk up the parents endless. The check comes before any link
    // changes, so a throw leaves the hierarchy as it was.
    for (Transform* up = newParent; up; up = up->_parent)
        if (up == this) throw std::invalid_argument("A transform cannot become a child of itself or its children.");

    // Taken before relinking, because these values are computed through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = sceneObject().activeInHierarchy();
    SceneObject& object = sceneObject();

    if (_parent) {
        auto& siblings = _parent->_children;
        // The transform must leave its old list, be it children or scene roots, or it would be
        // listed twice.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (object._scene) {
        auto& roots = object._scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
    _parent = newParent;
    if (newParent) {
        newParent->_children.push_back(this);
        // A child lives in its parent's scene.
        SceneContent* scene = newParent->sceneObject()._scene;
        // Each object has its own scene pointer, so the whole subtree is updated, with an explicit
        // stack instead of recursion.
        std::vector<SceneObject*> stack{&object};
        while (!stack.empty()) {
            SceneObject* next = stack.back();
            stack.pop_back();
            next->_scene = scene;
            for (Transform* child : next->transform()._children)
                stack.push_back(&child->sceneObject());
        }
    } else if (object._scene) {
        // A detached object stays in its scene and becomes the last root.
        object._scene->roots.push_back(&object);
    }

    if (worldPositionStays) {
        // These setters already work against the new parent, so they yield the local values that
        // restore the world pose.
        position(worldPosition);
        rotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one;
        // A world scale of 6 under a parent of 2 becomes a local 3. Where the parent's scale is 0,
        // the world value is kept to avoid dividing by zero.
        auto divide = [](float value, float by) { return by == 0.f ? value : value / by; };
        _localScale = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z));
    }

    // Needs the new links in place. An active object moved under an inactive parent becomes
    // inactive here, and the runtime is told only on such a change.
    object.RefreshHierarchyActivity();
    const bool nowActive = object.activeInHierarchy();
    if (wasActive != nowActive && !object.isTemplate() && Runtime::HasCurrent() && !Runtime::Current().isBuilding()) {
        if (nowActive)
            Runtime::Current().ActivateSubtree(object);
        else
            Runtime::Current().DeactivateSubtree(object);
    }
}

Transform& Transform::root() noexcept {
    Transform* top = this;
    while (top->_parent)
        top = top->_parent;
    return *top;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child index out of bounds.");
    return *_children[index];
}

int Transform::GetSiblingIndex() const noexcept {
    if (!_parent) {
        const SceneObject& object = sceneObject();
        if (!object._scene) return 0;
        auto& roots = object._scene->roots;
        return static_cast<int>(std::find(roots.begin(), roots.end(), &object) - roots.begin());
    }
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places without the transform itself: moving A to 2 in A, B, C leaves B, C
    // and inserts at the end, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    for (const Transform* up = this; up; up = up->_parent)
        if (up == &ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    // A copy, because SetParent removes each child from _children during the loop.
    const std::vector<Transform*> children = _children;
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

// Matches one name per level and tries the next sibling of the same name if the rest fails: "A/B"
// finds B under a second A when the first has none.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->name() != first) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The pose has its own keys in the object's node, so there are no fields to visit.
void Transform::VisitFields(FieldVisitor&) {}

// Puts this transform exactly where the previous one was, at the same place among its siblings,
// and points the children at it. A root needs no change in the scene, whose list holds objects
// rather than transforms.
void Transform::TakeOver(Transform& previous) {
    _localPosition = previous._localPosition;
    _localRotation = previous._localRotation;
    _localScale = previous._localScale;
    _parent = previous._parent;
    _children = std::move(previous._children);
    for (Transform* child : _children)
        child->_parent = this;
    if (_parent) std::replace(_parent->_children.begin(), _parent->_children.end(), &previous, this);
    previous._parent = nullptr;
}

} // namespace Engine
