/*
 * Turns the orbit's distance and angles into a cached position relative to the look-at point,
 * which the move methods then add to a point. Changing the distance or an angle through its setter
 * therefore shows only after UpdateCameraFromTargetPosition and a move, while a changed offset
 * applies at the next move. Initialize does both steps in that order.
 */
#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"

#include "Scripts/Custom/Component/Camera/EditorExcuteInEditFollowCameraLookAtTarget.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Camera.hpp"

#include <cmath>

namespace Vantor {

ENGINE_REGISTER_COMPONENT(CameraLookAtTargetComp);

namespace {
// An orthographic view does not depend on how far away the camera is, so it sits just off the point; its size
// carries the zoom instead.
constexpr float OrthographicDistance = 0.1f;
} // namespace

void CameraLookAtTargetComp::OnComponentCreated() {
    GetCamera();
    // The two components add each other; this lookup keeps a rig that already has its partner from
    // adding another.
    if (!GetComponent<EditorExcuteInEditFollowCameraLookAtTarget>())
        sceneObject().AddComponent<EditorExcuteInEditFollowCameraLookAtTarget>();
}

Engine::Camera& CameraLookAtTargetComp::GetCamera() {
    // Looked up or added on first use, then reused for as long as the reference holds.
    if (!_camera) {
        Engine::Camera* camera = GetComponent<Engine::Camera>();
        _camera = camera ? camera : &sceneObject().AddComponent<Engine::Camera>();
    }
    return *_camera;
}

void CameraLookAtTargetComp::Initialize(const Engine::Ref<Engine::SceneObject>& target) {
    if (target) _target = target;
    if (!_target) Engine::Log::Warning("追跡ターゲットが参照されていません。", &sceneObject());
    // Replaces any earlier snapshot, so a second Initialize makes the current orbit the one to
    // return to.
    _initialData.emplace(_offset, _distance, _polarAngle, _azimuthalAngle);
    const Engine::Vector3 lookAtPosition = target ? target->transform().position() : Engine::Vector3::zero;
    // Has to come before MoveTo, which reads the cached relative position.
    UpdateCameraFromTargetPosition();
    MoveTo(lookAtPosition, _offset);
}

CameraLookAtTargetComp& CameraLookAtTargetComp::UpdateCameraFromTargetPosition(float distance, float polarAngle,
                                                                               float azimuthalAngle,
                                                                               bool isChangeValue) {
    if (isChangeValue) {
        _distance = distance;
        _polarAngle = polarAngle;
        _azimuthalAngle = azimuthalAngle;
    }
    Engine::Camera& camera = GetCamera();
    // The polar angle is measured from straight up: 0 is above the point, 90 level with it. The
    // defaults 5, 60 and 270 give a ring of about 4.33 and a relative position of about (0, 2.5,
    // -4.33), behind and above the point.
    const float radius = camera.orthographic ? OrthographicDistance : distance;
    const float polar = polarAngle * Engine::Mathf::Deg2Rad;
    const float azimuth = azimuthalAngle * Engine::Mathf::Deg2Rad;
    const float ring = std::sin(polar) * radius;
    _cameraFromTargetPosition =
        Engine::Vector3(std::cos(azimuth) * ring, std::cos(polar) * radius, std::sin(azimuth) * ring);
    // Takes the distance passed in, not the radius, which is fixed in this mode and would lose the
    // zoom.
    if (camera.orthographic) camera.orthographicSize = distance;
    return *this;
}

CameraLookAtTargetComp& CameraLookAtTargetComp::UpdateCameraFromTargetPosition() {
    return UpdateCameraFromTargetPosition(_distance, _polarAngle, _azimuthalAngle, false);
}

void CameraLookAtTargetComp::MovePosition() {
    MoveTo(RequireTarget().transform().position(), _offset);
}

void CameraLookAtTargetComp::MovePosition(const Engine::Vector3& lookAtPosition) {
    MoveTo(lookAtPosition, _offset);
}

Engine::Vector3 CameraLookAtTargetComp::GetMovePosition() const {
    return GetMovePosition(RequireTarget().transform().position());
}

void CameraLookAtTargetComp::MoveTo(const Engine::Vector3& lookAtPosition, const Engine::Vector3& shift) {
    Engine::Transform& own = transform();
    own.position(GetLookAtTargetMovePosition(lookAtPosition));
    // Aiming comes before the shift: turning afterwards would swing the camera back towards the
    // point and undo the sideways framing the offset gives.
    own.LookAt(lookAtPosition, Engine::Vector3::up);
    own.position(own.position() + shift);
}

const Engine::SceneObject& CameraLookAtTargetComp::RequireTarget() const {
    if (!_target)
        throw Engine::NullReferenceError("CameraLookAtTargetComp on '" + sceneObject().name() +
                                         "' has no target to move about; set one first.");
    return *_target;
}

} // namespace Vantor
