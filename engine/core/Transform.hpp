#pragma once
// Transform: an object's local pose (position, rotation, scale) under its parent, its place in the hierarchy, and
// the world-space conversions derived from the chain of parents. Left-handed, y up.

#include "engine/core/Component.hpp"
#include "engine/core/Matrix4x4.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector3.hpp"

#include <string_view>
#include <vector>

namespace Engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    Vector3 localPosition() const noexcept { return _localPosition; }
    void localPosition(const Vector3& value) noexcept { _localPosition = value; }
    Quaternion localRotation() const noexcept { return _localRotation; }
    void localRotation(const Quaternion& value) noexcept { _localRotation = value.normalized(); }
    Vector3 localScale() const noexcept { return _localScale; }
    void localScale(const Vector3& value) noexcept { _localScale = value; }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void localEulerAngles(const Vector3& degrees) { _localRotation = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void position(const Vector3& world);
    Quaternion rotation() const;
    void rotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(const Vector3& degrees) { rotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the chain; exact without rotated non-uniform parents.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& world, const Quaternion& rotation);

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void forward(const Vector3& direction) { rotation(Quaternion::LookRotation(direction)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 TransformVector(const Vector3& local) const { return localToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformVector(const Vector3& world) const { return worldToLocalMatrix().MultiplyVector(world); }

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

    Transform* parent() const noexcept { return _parent; }
    void parent(Transform* newParent) { SetParent(newParent, true); }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root() noexcept;
    const std::vector<Transform*>& children() const noexcept { return _children; }
    int childCount() const noexcept { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const noexcept;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform& ancestor) const noexcept;
    void DetachChildren();
    // A child by name, or by a '/'-separated path of names below this transform; nullptr when missing.
    Transform* Find(std::string_view path) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // Takes over another transform's pose and place in the hierarchy (a RectTransform replacing a Transform).
    void TakeOver(Transform& previous);

private:
    friend class SceneObject;
    friend class Runtime;

    Vector3 _localPosition = Vector3::zero;
    Quaternion _localRotation = Quaternion::identity;
    Vector3 _localScale = Vector3::one;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

} // namespace Engine
