#pragma once
// RunUtility: moves a forward-running object along +z at its run speed while a horizontal drag steers it sideways,
// its x kept between two bounds.

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace Engine {
class PhysicsBody;
class SceneObject;
} // namespace Engine

namespace Vantor {

class RunUtility {
public:
    RunUtility(float runSpeed, float minMovePosX, float maxMovePosX) noexcept;

    const Engine::Vector3& moveVelocity() const noexcept { return _moveVelocity; }
    float runSpeed() const noexcept { return _runSpeed; }
    float minMovePosX() const noexcept { return _minMovePosX; }
    float maxMovePosX() const noexcept { return _maxMovePosX; }
    float initialRunSpeed() const noexcept { return _initialRunSpeed; }

    void ChangeRunSpeed(float runSpeed) noexcept;
    // Sideways motion per call: the horizontal drag in pixels times dragMoveSpeed.
    void MoveX(const Engine::Vector2& clickStartPosition, const Engine::Vector2& clickUpdatePosition,
               float dragMoveSpeed) noexcept;
    void StopX() noexcept;

    // Places the object at position with x clamped to the bounds (taken in either order); a body gets there by a
    // kinematic move at the next physics step.
    void Run(Engine::PhysicsBody& body, const Engine::Vector3& position) const;
    void Run(Engine::SceneObject& object, const Engine::Vector3& position) const;
    // One call moves by one moveVelocity from the current world position; no time step is applied.
    void RunZ(Engine::PhysicsBody& body) const;
    void RunZ(Engine::SceneObject& object) const;
    // As RunZ, with the sideways part eased toward its target over smoothTime.
    void RunSmoothZ(Engine::PhysicsBody& body, float smoothTime);
    void RunSmoothZ(Engine::SceneObject& object, float smoothTime);

private:
    Engine::Vector3 Clamped(const Engine::Vector3& position) const noexcept;
    Engine::Vector3 SmoothTarget(const Engine::Vector3& current, float smoothTime);

    Engine::Vector3 _moveVelocity;
    float _runSpeed;
    float _minMovePosX;
    float _maxMovePosX;
    float _initialRunSpeed;
    Engine::Vector3 _smoothVelocity = Engine::Vector3::zero;
};

} // namespace Vantor
