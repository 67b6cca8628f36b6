/*
 * Keeps one step vector, run speed in z and drag in x, and adds it to an object's current
 * position. ChangeRunSpeed, MoveX and StopX only edit that step; RunZ and RunSmoothZ apply it and
 * go through Run, which clamps x. The step persists between calls, so a drag keeps steering until
 * MoveX or StopX changes it.
 */
#include "Scripts/Custom/Utility/RunUtility.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/PhysicsBody.hpp"

#include <algorithm>

namespace Vantor {

RunUtility::RunUtility(float runSpeed, float minMovePosX, float maxMovePosX) noexcept
    : _moveVelocity(0.f, 0.f, runSpeed), _runSpeed(runSpeed), _minMovePosX(minMovePosX), _maxMovePosX(maxMovePosX),
      _initialRunSpeed(runSpeed) {}

// Both copies must change together: RunZ reads only the step, while StopX rebuilds the step from
// _runSpeed.
void RunUtility::ChangeRunSpeed(float runSpeed) noexcept {
    _runSpeed = runSpeed;
    _moveVelocity.z = runSpeed;
}

void RunUtility::MoveX(const Engine::Vector2& clickStartPosition, const Engine::Vector2& clickUpdatePosition,
                       float dragMoveSpeed) noexcept {
    // Replaces the former x instead of adding to it: a drag from 100 to 150 at 0.01 gives 0.5 per
    // call.
    _moveVelocity.x = (clickUpdatePosition.x - clickStartPosition.x) * dragMoveSpeed;
}

void RunUtility::StopX() noexcept {
    _moveVelocity = Engine::Vector3(0.f, 0.f, _runSpeed);
}

Engine::Vector3 RunUtility::Clamped(const Engine::Vector3& position) const noexcept {
    // Bounds given the wrong way round would otherwise pin every position to the first one.
    const float x =
        Engine::Mathf::Clamp(position.x, std::min(_minMovePosX, _maxMovePosX), std::max(_minMovePosX, _maxMovePosX));
    return Engine::Vector3(x, position.y, position.z);
}

void RunUtility::Run(Engine::PhysicsBody& body, const Engine::Vector3& position) const {
    body.MovePosition(Clamped(position));
}

void RunUtility::Run(Engine::SceneObject& object, const Engine::Vector3& position) const {
    object.transform().position(Clamped(position));
}

void RunUtility::RunZ(Engine::PhysicsBody& body) const {
    Run(body, body.transform().position() + _moveVelocity);
}

void RunUtility::RunZ(Engine::SceneObject& object) const {
    Run(object, object.transform().position() + _moveVelocity);
}

// Not const because SmoothDamp keeps its speed in _smoothVelocity.x from call to call; z takes the
// full step without easing.
Engine::Vector3 RunUtility::SmoothTarget(const Engine::Vector3& current, float smoothTime) {
    Engine::Vector3 target = current + _moveVelocity;
    target.x = Engine::Mathf::SmoothDamp(current.x, target.x, _smoothVelocity.x, smoothTime, Engine::Mathf::Infinity,
                                         Engine::Time::deltaTime());
    return target;
}

void RunUtility::RunSmoothZ(Engine::PhysicsBody& body, float smoothTime) {
    Run(body, SmoothTarget(body.transform().position(), smoothTime));
}

void RunUtility::RunSmoothZ(Engine::SceneObject& object, float smoothTime) {
    Run(object, SmoothTarget(object.transform().position(), smoothTime));
}

} // namespace Vantor
