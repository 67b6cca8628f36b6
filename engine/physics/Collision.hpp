#pragma once
// Collision: one side's view of a contact between two colliders: the other collider, its object and body, the
// relative velocity before the step, the contact points and the impulse the solver applied.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector3.hpp"

#include <stdexcept>
#include <vector>

namespace Engine {

class Collider;
class PhysicsBody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal; // points from the other collider towards this one
    float separation = 0.f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

class Collision {
public:
    Ref<Collider> otherCollider;
    Ref<PhysicsBody> otherBody;
    Ref<SceneObject> otherObject;
    Vector3 relativeVelocity; // the other side's velocity minus this side's, before the step
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    Collider* collider() const noexcept { return otherCollider.Get(); }
    PhysicsBody* body() const noexcept { return otherBody.Get(); }
    SceneObject* sceneObject() const noexcept { return otherObject.Get(); }
    Transform* transform() const noexcept;
    int contactCount() const noexcept { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

} // namespace Engine
