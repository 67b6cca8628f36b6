#pragma once
// IndexedPairCache (private to the physics module): the hashed overlapping-pair cache that, while a batch of
// removals runs, knows the pairs of each proxy, so removing many bodies at once costs their own pairs instead of
// two scans over every pair in the world per body.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <unordered_map>
#include <vector>

namespace Engine {

class IndexedPairCache final : public btHashedOverlappingPairCache {
public:
    // Removals made while one lives use the index, built by one scan at the first of them.
    class RemovalBatch {
    public:
        explicit RemovalBatch(IndexedPairCache& cache) noexcept;
        ~RemovalBatch();
        RemovalBatch(const RemovalBatch&) = delete;
        RemovalBatch& operator=(const RemovalBatch&) = delete;

    private:
        IndexedPairCache& _cache;
    };

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

private:
    // Whether removals may use the index; builds it at the first of a batch.
    bool Indexed();
    // Where the proxy's pairs sit in the pair array now, lowest first: the order a full scan meets them in.
    const std::vector<int>& PositionsOf(btBroadphaseProxy* proxy);

    bool _batchOpen = false;
    bool _indexed = false;
    std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> _partners;
    std::vector<int> _positions; // scratch
};

} // namespace Engine
