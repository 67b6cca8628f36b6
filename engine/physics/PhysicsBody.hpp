#pragma once
// PhysicsBody: makes its object and the colliders below it one rigid body simulated by the physics world at the
// fixed step: mass, drag, gravity, forces, freeze flags, kinematic moves, sleeping and continuous detection.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/PhysicsTypes.hpp"

#include <optional>

namespace Engine {

class PhysicsBody final : public Component {
public:
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    ENGINE_FIELDS(Component, mass, drag, angularDrag, useGravity, isKinematic, interpolation, collisionDetectionMode,
                  constraints)

    Vector3 velocity() const noexcept { return _velocity; }
    void velocity(const Vector3& value) noexcept;
    Vector3 angularVelocity() const noexcept { return _angularVelocity; }
    void angularVelocity(const Vector3& value) noexcept;

    // Force and Acceleration act over the next step; Impulse and VelocityChange change the velocity now.
    // Acceleration and VelocityChange ignore the mass.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // The body goes to the pose at the next step; a kinematic body sweeps there, pushing what is in the way.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    Vector3 position() const;
    Quaternion rotation() const;

    void Sleep() noexcept;
    void WakeUp() noexcept;
    bool IsSleeping() const noexcept { return _sleeping; }

protected:
    void OnComponentEnabled() override;
    void OnComponentDisabled() override;

private:
    friend class PhysicsWorld;
    float SafeMass() const noexcept;
    Vector3 Freeze(const Vector3& linear) const noexcept;
    Vector3 FreezeAngular(const Vector3& angular) const noexcept;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _force;  // accumulated for the next step, world space
    Vector3 _torque; // accumulated for the next step, world space
    std::optional<Vector3> _movePosition;
    std::optional<Quaternion> _moveRotation;
    bool _sleeping = false;
    bool _sleepRequested = false;
    bool _wakeRequested = false;
};

} // namespace Engine
