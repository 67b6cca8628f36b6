#include "engine/physics/ContactGate.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btAabbUtil2.h>

namespace Engine {

namespace {

// At least the fixed threshold, so the reach covers the manifold's whether or not the dispatcher scales it by size:
// two reaches together are never short of the smaller one that the pair's manifold uses.
btScalar ContactReach(const btCollisionShape& shape) {
    return btMax(gContactBreakingThreshold, shape.getContactBreakingThreshold(gContactBreakingThreshold));
}

void GrownBox(const btCollisionObject& object, btVector3& lo, btVector3& hi) {
    const btCollisionShape& shape = *object.getCollisionShape();
    shape.getAabb(object.getWorldTransform(), lo, hi);
    const btScalar reach = ContactReach(shape);
    const btVector3 grow(reach, reach, reach);
    lo -= grow;
    hi += grow;
}

} // namespace

void ContactGate::Install(btCollisionDispatcher& dispatcher) noexcept {
    dispatcher.setNearCallback(NearCallback);
}

bool ContactGate::CouldTouch(const btCollisionObject& first, const btCollisionObject& second) {
    btVector3 firstLo, firstHi, secondLo, secondHi;
    GrownBox(first, firstLo, firstHi);
    GrownBox(second, secondLo, secondHi);
    return TestAabbAgainstAabb2(firstLo, firstHi, secondLo, secondHi);
}

void ContactGate::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info) {
    if (!pair.m_algorithm && !CouldTouch(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                         *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)))
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

} // namespace Engine
