#include "engine/physics/IndexedPairCache.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>

namespace Engine {

namespace {

btCollisionObject& ClientOf(const btBroadphaseProxy* proxy) noexcept {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}

bool Contains(const btBroadphasePair& pair, const btBroadphaseProxy* proxy) noexcept {
    return pair.m_pProxy0 == proxy || pair.m_pProxy1 == proxy;
}

void Erase(std::vector<btBroadphaseProxy*>& partners, const btBroadphaseProxy* partner) noexcept {
    const auto at = std::find(partners.begin(), partners.end(), partner);
    if (at == partners.end()) return;
    *at = partners.back();
    partners.pop_back();
}

} // namespace

std::vector<btBroadphaseProxy*>* IndexedPairCache::PartnersOf(const btBroadphaseProxy* proxy) noexcept {
    const int slot = ClientOf(proxy).getUserIndex3();
    return slot >= 0 ? &_partners[static_cast<std::size_t>(slot)] : nullptr;
}

std::vector<btBroadphaseProxy*>& IndexedPairCache::SlotOf(const btBroadphaseProxy* proxy) {
    if (auto* partners = PartnersOf(proxy)) return *partners;
    int slot;
    if (_freeSlots.empty()) {
        slot = static_cast<int>(_partners.size());
        _partners.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    ClientOf(proxy).setUserIndex3(slot);
    return _partners[static_cast<std::size_t>(slot)];
}

btBroadphasePair* IndexedPairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (pair && getNumOverlappingPairs() > before) {
        SlotOf(proxy0).push_back(proxy1);
        SlotOf(proxy1).push_back(proxy0);
    }
    return pair;
}

void* IndexedPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                              btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* userData = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    if (getNumOverlappingPairs() < before) {
        if (auto* partners = PartnersOf(proxy0)) Erase(*partners, proxy1);
        if (auto* partners = PartnersOf(proxy1)) Erase(*partners, proxy0);
    }
    return userData;
}

const std::vector<int>& IndexedPairCache::PositionsOf(btBroadphaseProxy* proxy) {
    _positions.clear();
    const auto* partners = PartnersOf(proxy);
    if (!partners || partners->empty()) return _positions;
    const btBroadphasePair* first = getOverlappingPairArrayPtr();
    for (btBroadphaseProxy* partner : *partners)
        if (const btBroadphasePair* pair = findPair(proxy, partner))
            _positions.push_back(static_cast<int>(pair - first));
    std::sort(_positions.begin(), _positions.end());
    return _positions;
}

// The base class scans every pair; these visit the same pairs in the same order, so the pair array and the
// dispatcher's manifolds end up exactly as they would, and the simulation with them.
void IndexedPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (const int position : PositionsOf(proxy))
        cleanOverlappingPair(pairs[position], dispatcher);
}

void IndexedPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // A removal moves the last pair into the freed slot, which the scan looks at again before going on; slots
    // past it are untouched until the scan reaches them, or gone once the array has shrunk below them.
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (const int position : PositionsOf(proxy))
        while (position < pairs.size() && Contains(pairs[position], proxy)) {
            const btBroadphasePair pair = pairs[position];
            removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
        }
    btCollisionObject& client = ClientOf(proxy);
    if (const int slot = client.getUserIndex3(); slot >= 0) {
        _partners[static_cast<std::size_t>(slot)].clear();
        _freeSlots.push_back(slot);
        client.setUserIndex3(-1);
    }
}

} // namespace Engine
