#pragma once
// PhysicsBody2D: the data of a planar rigid body (velocity, freeze flags, a pending move); nothing simulates it.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/PhysicsTypes.hpp"

#include <optional>

namespace Engine {

class PhysicsBody2D : public Component {
public:
    Vector2 velocity;
    float angularVelocity = 0.f;
    float mass = 1.f;
    float gravityScale = 1.f;
    bool isKinematic = false;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    ENGINE_FIELDS(Component, velocity, angularVelocity, mass, gravityScale, isKinematic, constraints)

    void MovePosition(const Vector2& position) noexcept { _movePosition = position; }
    // The pending target of MovePosition, if any.
    std::optional<Vector2> pendingMovePosition() const noexcept { return _movePosition; }

private:
    std::optional<Vector2> _movePosition;
};

} // namespace Engine
