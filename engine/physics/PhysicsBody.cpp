/*
 * Collects what game code asks of a rigid body until the physics world, a friend of the class,
 * takes it over. Forces and torques add up in accumulators, impulses change the stored velocity at
 * once, and moves wait as optional targets. Sleep and WakeUp leave a request in which the last
 * call wins. Enabling and disabling the component registers it with the world and removes it
 * again.
 */
#include "engine/physics/PhysicsBody.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(PhysicsBody);

void PhysicsBody::OnComponentEnabled() {
    // GetSystem may return null, in which case there is no world to join.
    if (auto* world = Runtime::Current().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void PhysicsBody::OnComponentDisabled() {
    if (auto* world = Runtime::Current().GetSystem<PhysicsWorld>()) world->Unregister(*this);
}

// Keeps the divisor above zero when mass is zero or negative.
float PhysicsBody::SafeMass() const noexcept {
    return std::max(mass, 1e-7f);
}

// Zeroes the components along frozen axes. AddForce uses it on direct velocity changes;
// accumulated forces are stored unfiltered.
Vector3 PhysicsBody::Freeze(const Vector3& linear) const noexcept {
    return Vector3(HasFlag(constraints, RigidbodyConstraints::FreezePositionX) ? 0.f : linear.x,
                   HasFlag(constraints, RigidbodyConstraints::FreezePositionY) ? 0.f : linear.y,
                   HasFlag(constraints, RigidbodyConstraints::FreezePositionZ) ? 0.f : linear.z);
}

Vector3 PhysicsBody::FreezeAngular(const Vector3& angular) const noexcept {
    return Vector3(HasFlag(constraints, RigidbodyConstraints::FreezeRotationX) ? 0.f : angular.x,
                   HasFlag(constraints, RigidbodyConstraints::FreezeRotationY) ? 0.f : angular.y,
                   HasFlag(constraints, RigidbodyConstraints::FreezeRotationZ) ? 0.f : angular.z);
}

void PhysicsBody::velocity(const Vector3& value) noexcept {
    _velocity = value;
    WakeUp();
}

void PhysicsBody::angularVelocity(const Vector3& value) noexcept {
    _angularVelocity = value;
    WakeUp();
}

void PhysicsBody::AddForce(const Vector3& force, ForceMode mode) {
    // A kinematic body ignores forces and is not woken by them.
    if (isKinematic) return;
    switch (mode) {
    case ForceMode::Force:
        _force += force;
        break;
    case ForceMode::Acceleration:
        // Scaling by the mass cancels the later division by it: 10 on a mass of 2 is stored as
        // force 20, which again accelerates by 10. An impulse of 10 on that body adds 5 to its
        // velocity.
        _force += force * SafeMass();
        break;
    case ForceMode::Impulse:
        _velocity += Freeze(force / SafeMass());
        break;
    case ForceMode::VelocityChange:
        _velocity += Freeze(force);
        break;
    }
    WakeUp();
}

void PhysicsBody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void PhysicsBody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    // Angular impulses use a unit inertia here; the world applies Force and Acceleration through the real tensor.
    switch (mode) {
    case ForceMode::Force:
        _torque += torque;
        break;
    case ForceMode::Acceleration:
        _torque += torque * SafeMass();
        break;
    case ForceMode::Impulse:
        _angularVelocity += FreezeAngular(torque / SafeMass());
        break;
    case ForceMode::VelocityChange:
        _angularVelocity += FreezeAngular(torque);
        break;
    }
    WakeUp();
}

void PhysicsBody::MovePosition(const Vector3& position) {
    _movePosition = position;
    WakeUp();
}

void PhysicsBody::MoveRotation(const Quaternion& rotation) {
    // Normalized so that the pending target is a pure rotation even if the caller's quaternion has
    // drifted from unit length.
    _moveRotation = rotation.normalized();
    WakeUp();
}

// While a move is pending this returns its target rather than the transform's position, so
// successive relative moves build on each other.
Vector3 PhysicsBody::position() const {
    return _movePosition.value_or(transform().position());
}

Quaternion PhysicsBody::rotation() const {
    return _moveRotation.value_or(transform().rotation());
}

// Clears the velocities but leaves accumulated forces in place. Setting a velocity afterwards,
// even to zero, calls WakeUp and cancels the request.
void PhysicsBody::Sleep() noexcept {
    _sleepRequested = true;
    _wakeRequested = false;
    _sleeping = true;
    _velocity = Vector3::zero;
    _angularVelocity = Vector3::zero;
}

void PhysicsBody::WakeUp() noexcept {
    _wakeRequested = true;
    _sleepRequested = false;
    _sleeping = false;
}

} // namespace Engine
