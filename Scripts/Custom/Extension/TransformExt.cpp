#include "Scripts/Custom/Extension/TransformExt.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Quaternion.hpp"

#include <cmath>

namespace Vantor::TransformExt {

namespace Detail {

Engine::Vector3 Read(const Engine::Transform& self, Quantity quantity) {
    switch (quantity) {
    case Quantity::Position:
        return self.position();
    case Quantity::LocalPosition:
        return self.localPosition();
    case Quantity::LocalScale:
        return self.localScale();
    case Quantity::EulerAngles:
        return self.eulerAngles();
    case Quantity::LocalEulerAngles:
        return self.localEulerAngles();
    }
    return {};
}

void Write(Engine::Transform& self, Quantity quantity, const Engine::Vector3& value) {
    switch (quantity) {
    case Quantity::Position:
        self.position(value);
        break;
    case Quantity::LocalPosition:
        self.localPosition(value);
        break;
    case Quantity::LocalScale:
        self.localScale(value);
        break;
    case Quantity::EulerAngles:
        self.eulerAngles(value);
        break;
    case Quantity::LocalEulerAngles:
        self.localEulerAngles(value);
        break;
    }
}

void SetAxis(Engine::Transform& self, Quantity quantity, int axis, float value) {
    Engine::Vector3 current = Read(self, quantity);
    current[axis] = value;
    Write(self, quantity, current);
}

void AddAxis(Engine::Transform& self, Quantity quantity, int axis, float value) {
    if (quantity == Quantity::EulerAngles || quantity == Quantity::LocalEulerAngles) {
        Engine::Vector3 axisVector;
        axisVector[axis] = 1.f;
        self.Rotate(axisVector, value, quantity == Quantity::EulerAngles ? Engine::Space::World : Engine::Space::Self);
        return;
    }
    Engine::Vector3 current = Read(self, quantity);
    current[axis] += value;
    Write(self, quantity, current);
}

void Add(Engine::Transform& self, Quantity quantity, const Engine::Vector3& value) {
    Write(self, quantity, Read(self, quantity) + value);
}

void AdoptKeepingWorldPose(Engine::Transform& self, Engine::Transform* child) {
    if (!child) throw Engine::NullReferenceError("AddChild: an entry is null.");
    child->SetParent(&self, true);
}

} // namespace Detail

namespace {

Engine::Vector3 RoundHalfToEven(const Engine::Vector3& value) noexcept {
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    return {std::nearbyint(value.x), std::nearbyint(value.y), std::nearbyint(value.z)};
}

} // namespace

Engine::Transform& SetLocalScale(Engine::Transform& self, float value) {
    self.localScale(Engine::Vector3(value, value, value));
    return self;
}

Engine::Transform& AddLocalScale(Engine::Transform& self, float value) {
    self.localScale(self.localScale() + Engine::Vector3(value, value, value));
    return self;
}

Engine::Vector3 GetGlobalScale(const Engine::Transform& self) noexcept {
    Engine::Vector3 scale(1.f, 1.f, 1.f);
    for (const Engine::Transform* node = &self; node; node = node->parent()) {
        const Engine::Vector3 local = node->localScale();
        scale = Engine::Vector3(scale.x * local.x, scale.y * local.y, scale.z * local.z);
    }
    return scale;
}

float GetGlobalScaleX(const Engine::Transform& self) noexcept {
    return GetGlobalScale(self).x;
}
float GetGlobalScaleY(const Engine::Transform& self) noexcept {
    return GetGlobalScale(self).y;
}
float GetGlobalScaleZ(const Engine::Transform& self) noexcept {
    return GetGlobalScale(self).z;
}

Engine::Vector3 GetGlobalPosition(const Engine::Transform& self) noexcept {
    Engine::Vector3 position;
    for (const Engine::Transform* node = &self; node; node = node->parent())
        position = position + node->localPosition();
    return position;
}

Engine::SceneObject* FindSceneObject(const Engine::Transform& self, std::string_view name) {
    Engine::Transform* child = self.Find(name);
    return child ? &child->sceneObject() : nullptr;
}

Engine::Transform* FindParent(const Engine::Transform& self, std::string_view name) noexcept {
    for (Engine::Transform* up = self.parent(); up; up = up->parent())
        if (up->sceneObject().name() == name) return up;
    return nullptr;
}

Engine::SceneObject& GetRoot(const Engine::Transform& self) noexcept {
    const Engine::Transform* top = &self;
    while (top->parent())
        top = top->parent();
    return top->sceneObject();
}

std::vector<Engine::SceneObject*> GetAllParent(const Engine::Transform& self) {
    std::vector<Engine::SceneObject*> parents;
    for (Engine::Transform* up = self.parent(); up; up = up->parent())
        parents.push_back(&up->sceneObject());
    return parents;
}

std::string GetRootPath(const Engine::Transform& self) {
    std::vector<const std::string*> names;
    for (const Engine::Transform* node = &self; node; node = node->parent())
        names.push_back(&node->sceneObject().name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) path += '/';
        path += **it;
    }
    return path;
}

Engine::Transform* GetChild(const Engine::Transform& self, int index) noexcept {
    if (index < 0 || index > self.childCount() - 1) return nullptr;
    return self.children()[static_cast<std::size_t>(index)];
}

Engine::Transform& SafeSetParent(Engine::Transform& self, Engine::Transform* parent) {
    const Engine::Vector3 localPosition = self.localPosition();
    const Engine::Quaternion localRotation = self.localRotation();
    const Engine::Vector3 localScale = self.localScale();
    self.SetParent(parent, true);
    self.localPosition(localPosition);
    self.localRotation(localRotation);
    self.localScale(localScale);
    if (!parent) throw Engine::NullReferenceError("SafeSetParent: the parent is null.");
    self.sceneObject().layer(parent->sceneObject().layer());
    return self;
}

Engine::Transform& RoundLocalPosition(Engine::Transform& self) {
    self.localPosition(RoundHalfToEven(self.localPosition()));
    return self;
}

Engine::Transform& RoundLocalEulerAngles(Engine::Transform& self) {
    self.localEulerAngles(RoundHalfToEven(self.localEulerAngles()));
    return self;
}

Engine::Transform& RoundLocalScale(Engine::Transform& self) {
    self.localScale(RoundHalfToEven(self.localScale()));
    return self;
}

Engine::Transform& Round(Engine::Transform& self) {
    return RoundLocalScale(RoundLocalEulerAngles(RoundLocalPosition(self)));
}

} // namespace Vantor::TransformExt
