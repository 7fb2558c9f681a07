#include "platform/physics/PairCache.h"

#include <algorithm>

namespace sq {

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (getNumOverlappingPairs() > before) {  // a new pair goes at the end of the array
        PlacesOf(proxy0).push_back(before);
        PlacesOf(proxy1).push_back(before);
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                       btDispatcher* dispatcher) {
    const btBroadphasePair* pair = findPair(proxy0, proxy1);
    if (!pair) return btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    // Bullet moves the last pair into the removed one's place.
    const btBroadphasePairArray& pairs = getOverlappingPairArray();
    int place = static_cast<int>(pair - &pairs[0]), last = pairs.size() - 1;
    const btBroadphaseProxy* gone[2] = {pair->m_pProxy0, pair->m_pProxy1};
    const btBroadphaseProxy* moved[2] = {pairs[last].m_pProxy0, pairs[last].m_pProxy1};
    void* data = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    for (const btBroadphaseProxy* p : gone) Forget(p, place);
    if (place != last)
        for (const btBroadphaseProxy* p : moved) Move(p, last, place);
    return data;
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Lowest place first, as Bullet's walk through the array meets them.
    sorted_ = PlacesOf(proxy);
    std::sort(sorted_.begin(), sorted_.end());
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (int place : sorted_) cleanOverlappingPair(pairs[place], dispatcher);
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Bullet's walk removes the lowest pair of the proxy, then looks at the same place again, where the last
    // pair now is: always the lowest remaining one.
    PlacesOf(proxy);
    const std::vector<int>& mine = places_[static_cast<size_t>(proxy->m_uniqueId)];
    while (
        !mine.empty()) {  // every other side of these pairs already has its places: nothing grows meanwhile
        btBroadphasePair& pair = getOverlappingPairArray()[*std::min_element(mine.begin(), mine.end())];
        removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
    }
    std::vector<int>().swap(PlacesOf(proxy));  // the proxy is going: its id never comes back
}

std::vector<int>& PairCache::PlacesOf(const btBroadphaseProxy* proxy) {
    size_t id = static_cast<size_t>(proxy->m_uniqueId);
    if (id >= places_.size()) places_.resize(id + 1);
    return places_[id];
}

void PairCache::Forget(const btBroadphaseProxy* proxy, int place) {
    std::vector<int>& v = PlacesOf(proxy);
    auto at = std::find(v.begin(), v.end(), place);
    if (at == v.end()) return;
    *at = v.back();
    v.pop_back();
}

void PairCache::Move(const btBroadphaseProxy* proxy, int from, int to) {
    std::vector<int>& v = PlacesOf(proxy);
    auto at = std::find(v.begin(), v.end(), from);
    if (at != v.end()) *at = to;
}

}  // namespace sq
