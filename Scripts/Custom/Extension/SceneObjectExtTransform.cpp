/*
 * Lets transform operations be called directly on a scene object. Setters pass the object's
 * transform to TransformExt and return the object for chaining, while getters return what the
 * transform or TransformExt reports. Float and Vector2 overloads are first turned into a Vector3,
 * so one overload per operation does the work. SafeSetParent adds a null check of its own before
 * it forwards.
 */
#include "Scripts/Custom/Extension/SceneObjectExtTransform.hpp"

#include "engine/core/Errors.hpp"

namespace Vantor::SceneObjectExt {

Engine::SceneObject& SetLocalScale(Engine::SceneObject& self, const Engine::Vector3& value) {
    TransformExt::SetLocalScale(self.transform(), value);
    return self;
}
Engine::SceneObject& SetLocalScale(Engine::SceneObject& self, float x, float y, float z) {
    return SetLocalScale(self, Engine::Vector3(x, y, z));
}
// Passes z as 0 instead of keeping the current one: (2, 3) is forwarded as (2, 3, 0).
Engine::SceneObject& SetLocalScale(Engine::SceneObject& self, const Engine::Vector2& value) {
    return SetLocalScale(self, Engine::Vector3(value.x, value.y, 0.f));
}
Engine::SceneObject& AddLocalScale(Engine::SceneObject& self, const Engine::Vector3& value) {
    TransformExt::AddLocalScale(self.transform(), value);
    return self;
}
Engine::SceneObject& AddLocalScale(Engine::SceneObject& self, float x, float y, float z) {
    return AddLocalScale(self, Engine::Vector3(x, y, z));
}
// Here the padded zero is an amount to add, so it contributes nothing to z, unlike in the Vector2
// form of SetLocalScale.
Engine::SceneObject& AddLocalScale(Engine::SceneObject& self, const Engine::Vector2& value) {
    return AddLocalScale(self, Engine::Vector3(value.x, value.y, 0.f));
}

Engine::SceneObject& SetLocalEulerAngle(Engine::SceneObject& self, const Engine::Vector3& value) {
    TransformExt::SetLocalEulerAngle(self.transform(), value);
    return self;
}
Engine::SceneObject& SetLocalEulerAngle(Engine::SceneObject& self, float x, float y, float z) {
    return SetLocalEulerAngle(self, Engine::Vector3(x, y, z));
}
// The z angle is passed as 0, so an existing z rotation is not carried over.
Engine::SceneObject& SetLocalEulerAngle(Engine::SceneObject& self, const Engine::Vector2& value) {
    return SetLocalEulerAngle(self, Engine::Vector3(value.x, value.y, 0.f));
}

// Comes straight from the engine's lossyScale, whereas GetGlobalScale goes through TransformExt;
// do not swap one for the other without comparing their results.
Engine::Vector3 GetLossyScale(const Engine::SceneObject& self) {
    return self.transform().lossyScale();
}
float GetLossyScaleX(const Engine::SceneObject& self) {
    return GetLossyScale(self).x;
}
float GetLossyScaleY(const Engine::SceneObject& self) {
    return GetLossyScale(self).y;
}
float GetLossyScaleZ(const Engine::SceneObject& self) {
    return GetLossyScale(self).z;
}
// Averages the local scale, so parents' scales play no part: (1, 2, 6) gives 3. Signs are kept, so
// a mirrored axis lowers the result: (1, -1, 3) gives 1.
float GetAverageScale(const Engine::SceneObject& self) noexcept {
    const Engine::Vector3 scale = self.transform().localScale();
    return (scale.x + scale.y + scale.z) / 3.f;
}

Engine::Vector3 GetGlobalScale(const Engine::SceneObject& self) noexcept {
    return TransformExt::GetGlobalScale(self.transform());
}
// Obtains the full vector and keeps one component, as the y and z forms do; a caller that needs
// several axes should call GetGlobalScale once.
float GetGlobalScaleX(const Engine::SceneObject& self) noexcept {
    return GetGlobalScale(self).x;
}
float GetGlobalScaleY(const Engine::SceneObject& self) noexcept {
    return GetGlobalScale(self).y;
}
float GetGlobalScaleZ(const Engine::SceneObject& self) noexcept {
    return GetGlobalScale(self).z;
}
Engine::Vector3 GetGlobalPosition(const Engine::SceneObject& self) noexcept {
    return TransformExt::GetGlobalPosition(self.transform());
}
Engine::SceneObject* FindSceneObject(const Engine::SceneObject& self, std::string_view name) {
    return TransformExt::FindSceneObject(self.transform(), name);
}
Engine::Transform* FindParent(const Engine::SceneObject& self, std::string_view name) noexcept {
    return TransformExt::FindParent(self.transform(), name);
}
Engine::SceneObject& GetRoot(const Engine::SceneObject& self) noexcept {
    return TransformExt::GetRoot(self.transform());
}
std::vector<Engine::SceneObject*> GetAllParent(const Engine::SceneObject& self) {
    return TransformExt::GetAllParent(self.transform());
}
std::string GetRootPath(const Engine::SceneObject& self) {
    return TransformExt::GetRootPath(self.transform());
}
// The index is handed on unchecked, so the transform decides what happens when it is out of range.
Engine::Transform& GetChild(const Engine::SceneObject& self, int index) {
    return self.transform().GetChild(index);
}

// Null is an error here, while SetParent takes it as a request to detach. The test precedes
// parent->transform(), which needs a real object.
Engine::SceneObject& SafeSetParent(Engine::SceneObject& self, Engine::SceneObject* parent) {
    if (!parent) throw Engine::NullReferenceError("SafeSetParent: the parent is null.");
    TransformExt::SafeSetParent(self.transform(), &parent->transform());
    return self;
}
// The new parent is the transform that the component reports, not the component itself.
Engine::SceneObject& SafeSetParent(Engine::SceneObject& self, Engine::Component* parent) {
    if (!parent) throw Engine::NullReferenceError("SafeSetParent: the parent is null.");
    TransformExt::SafeSetParent(self.transform(), &parent->transform());
    return self;
}

} // namespace Vantor::SceneObjectExt
