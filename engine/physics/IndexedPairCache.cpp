#include "engine/physics/IndexedPairCache.hpp"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Engine {

namespace {

bool Contains(const btBroadphasePair& pair, const btBroadphaseProxy* proxy) noexcept {
    return pair.m_pProxy0 == proxy || pair.m_pProxy1 == proxy;
}

} // namespace

IndexedPairCache::RemovalBatch::RemovalBatch(IndexedPairCache& cache) noexcept : _cache(cache) {
    _cache._batchOpen = true;
}

IndexedPairCache::RemovalBatch::~RemovalBatch() {
    _cache._batchOpen = false;
    _cache._indexed = false;
    _cache._partners.clear();
}

bool IndexedPairCache::Indexed() {
    if (_indexed || !_batchOpen) return _indexed;
    const btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        _partners[pairs[i].m_pProxy0].push_back(pairs[i].m_pProxy1);
        _partners[pairs[i].m_pProxy1].push_back(pairs[i].m_pProxy0);
    }
    _indexed = true;
    return true;
}

btBroadphasePair* IndexedPairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (_indexed && pair && getNumOverlappingPairs() > before) {
        _partners[proxy0].push_back(proxy1);
        _partners[proxy1].push_back(proxy0);
    }
    return pair;
}

void* IndexedPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                              btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* userData = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    if (_indexed && getNumOverlappingPairs() < before)
        for (auto [proxy, partner] : {std::pair{proxy0, proxy1}, std::pair{proxy1, proxy0}}) {
            auto& partners = _partners[proxy];
            const auto at = std::find(partners.begin(), partners.end(), partner);
            if (at == partners.end()) continue;
            *at = partners.back();
            partners.pop_back();
        }
    return userData;
}

const std::vector<int>& IndexedPairCache::PositionsOf(btBroadphaseProxy* proxy) {
    _positions.clear();
    const auto it = _partners.find(proxy);
    if (it == _partners.end() || it->second.empty()) return _positions;
    const btBroadphasePair* first = getOverlappingPairArrayPtr();
    for (btBroadphaseProxy* partner : it->second)
        if (const btBroadphasePair* pair = findPair(proxy, partner))
            _positions.push_back(static_cast<int>(pair - first));
    std::sort(_positions.begin(), _positions.end());
    return _positions;
}

// The base class scans every pair; with the index these visit the same pairs in the same order, so the pair array
// and the dispatcher's manifolds end up exactly as they would, and the simulation with them.
void IndexedPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (!Indexed()) {
        btHashedOverlappingPairCache::cleanProxyFromPairs(proxy, dispatcher);
        return;
    }
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (const int position : PositionsOf(proxy))
        cleanOverlappingPair(pairs[position], dispatcher);
}

void IndexedPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (!Indexed()) {
        btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
        return;
    }
    // A removal moves the last pair into the freed slot, which the scan looks at again before going on; slots
    // past it are untouched until the scan reaches them, or gone once the array has shrunk below them.
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (const int position : PositionsOf(proxy))
        while (position < pairs.size() && Contains(pairs[position], proxy)) {
            const btBroadphasePair pair = pairs[position];
            removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
        }
    _partners.erase(proxy);
}

} // namespace Engine
