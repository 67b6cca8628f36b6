#pragma once
// IContactListener: what a component implements to hear the collision and trigger reports of its object (and of
// the colliders its body carries); the physics world calls it after each step.

namespace Engine {

class Collision;
class Collider;

class IContactListener {
public:
    virtual ~IContactListener() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

} // namespace Engine
