#pragma once
// ContactGate (private to the physics module): the dispatcher's near callback, which sets up no contact work for a
// broadphase pair until the two bodies could touch. The broadphase pairs bodies by boxes widened for motion, so a
// tightly packed burst opens many pairs that never meet; an algorithm and a manifold for each would be wasted.

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

class btCollisionDispatcher;
class btCollisionObject;
struct btBroadphasePair;

namespace Engine {

class ContactGate final {
public:
    ContactGate() = delete;

    // Makes the dispatcher pass every pair through the gate.
    static void Install(btCollisionDispatcher& dispatcher) noexcept;

    // Whether the bodies' boxes at their poses now, each grown by the distance its contacts are kept within, meet.
    // Bodies whose boxes stay apart are farther apart than any contact point the pair's algorithm would keep.
    static bool CouldTouch(const btCollisionObject& first, const btCollisionObject& second);

private:
    // A pair that has its algorithm keeps it while the broadphase keeps the pair, as without the gate.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
};

} // namespace Engine
