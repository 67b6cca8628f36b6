#pragma once
// CameraLookAtTargetComp: keeps its camera on a sphere around a look-at point (distance, polar and azimuthal angle in
// degrees), aimed at that point and then shifted by a world offset without turning.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector3.hpp"

#include <optional>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Vantor {

class CameraLookAtTargetComp : public Engine::Component {
public:
    // The orbit as it stood when the rig was initialised, so callers can return to it.
    class InitialData {
    public:
        InitialData(const Engine::Vector3& offset, float distance, float polarAngle, float azimuthalAngle) noexcept
            : _offset(offset), _distance(distance), _polarAngle(polarAngle), _azimuthalAngle(azimuthalAngle) {}

        const Engine::Vector3& offset() const noexcept { return _offset; }
        float distance() const noexcept { return _distance; }
        float polarAngle() const noexcept { return _polarAngle; }
        float azimuthalAngle() const noexcept { return _azimuthalAngle; }

    private:
        Engine::Vector3 _offset;
        float _distance;
        float _polarAngle;
        float _azimuthalAngle;
    };

    bool isExcuteInEditFollowTarget() const noexcept { return _isExcuteInEditFollowTarget; }
    Engine::SceneObject* target() const noexcept { return _target.Get(); }
    void target(const Engine::Ref<Engine::SceneObject>& value) noexcept { _target = value; }
    const Engine::Vector3& offset() const noexcept { return _offset; }
    void offset(const Engine::Vector3& value) noexcept { _offset = value; }
    float distance() const noexcept { return _distance; }
    void distance(float value) noexcept { _distance = value; }
    float polarAngle() const noexcept { return _polarAngle; }
    void polarAngle(float value) noexcept { _polarAngle = value; }
    float azimuthalAngle() const noexcept { return _azimuthalAngle; }
    void azimuthalAngle(float value) noexcept { _azimuthalAngle = value; }
    // Empty until Initialize has run.
    const std::optional<InitialData>& initialData() const noexcept { return _initialData; }

    // The camera of this object, added when the object has none (the rig cannot work without one).
    Engine::Camera& GetCamera();

    // Takes a live argument as the target, snapshots the orbit and places the camera about the argument (the world
    // origin when the argument is empty).
    void Initialize(const Engine::Ref<Engine::SceneObject>& target);

    // Recomputes the cached relative position from the given orbit; an orthographic camera's size follows the
    // distance. With isChangeValue the values are also stored as the rig's own.
    CameraLookAtTargetComp& UpdateCameraFromTargetPosition(float distance, float polarAngle, float azimuthalAngle,
                                                           bool isChangeValue);
    CameraLookAtTargetComp& UpdateCameraFromTargetPosition();

    // About the target; throws NullReferenceError when there is none.
    void MovePosition();
    void MovePosition(const Engine::Vector3& lookAtPosition);

    Engine::Vector3 GetLookAtTargetMovePosition(const Engine::Vector3& lookAtPosition) const noexcept {
        return lookAtPosition + _cameraFromTargetPosition;
    }
    // Where MovePosition() would put the camera; throws NullReferenceError when there is no target.
    Engine::Vector3 GetMovePosition() const;
    Engine::Vector3 GetMovePosition(const Engine::Vector3& lookAtPosition) const noexcept {
        return lookAtPosition + _cameraFromTargetPosition + _offset;
    }

    ENGINE_FIELDS(Component, _isExcuteInEditFollowTarget, _target, _offset, _distance, _polarAngle, _azimuthalAngle)

protected:
    void OnComponentCreated() override;

private:
    void MoveTo(const Engine::Vector3& lookAtPosition, const Engine::Vector3& shift);
    const Engine::SceneObject& RequireTarget() const;

    bool _isExcuteInEditFollowTarget = false;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Vector3 _offset = Engine::Vector3::zero;
    float _distance = 5.f;
    float _polarAngle = 60.f;
    float _azimuthalAngle = 270.f;
    std::optional<InitialData> _initialData;
    Engine::Vector3 _cameraFromTargetPosition = Engine::Vector3::zero;
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Vantor
