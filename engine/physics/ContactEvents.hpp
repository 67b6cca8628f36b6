#pragma once
// ContactEvents: the contact reports of one scene object as multicast callbacks, for subscribers that are not
// components of that object (contact streams); the physics world raises them beside the listener calls.

#include "engine/core/Delegate.hpp"

namespace Engine {

class Collision;
class Collider;

class ContactEvents {
public:
    Delegate<void(const Collision&)> onCollisionEnter;
    Delegate<void(const Collision&)> onCollisionStay;
    Delegate<void(const Collision&)> onCollisionExit;
    Delegate<void(Collider&)> onTriggerEnter;
    Delegate<void(Collider&)> onTriggerStay;
    Delegate<void(Collider&)> onTriggerExit;
};

} // namespace Engine
