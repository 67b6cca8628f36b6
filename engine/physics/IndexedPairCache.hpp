#pragma once
// IndexedPairCache (private to the physics module): the hashed overlapping-pair cache that also knows the pairs of
// each proxy, so removing a body costs its own pairs instead of two scans over every pair in the world.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <vector>

namespace Engine {

// Every proxy's client is a btCollisionObject; the cache keeps the slot of its partner list in the object's third
// user index, which nothing else in the physics module uses.
class IndexedPairCache final : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

private:
    std::vector<btBroadphaseProxy*>* PartnersOf(const btBroadphaseProxy* proxy) noexcept;
    std::vector<btBroadphaseProxy*>& SlotOf(const btBroadphaseProxy* proxy);
    // Where the proxy's pairs sit in the pair array now, lowest first: the order a full scan meets them in.
    const std::vector<int>& PositionsOf(btBroadphaseProxy* proxy);

    std::vector<std::vector<btBroadphaseProxy*>> _partners; // by slot; lists keep their capacity for reuse
    std::vector<int> _freeSlots;
    std::vector<int> _positions; // scratch
};

} // namespace Engine
