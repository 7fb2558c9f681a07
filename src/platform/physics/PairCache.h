#pragma once
// Included by the physics folder's own sources only: it is a Bullet class.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <vector>

namespace sq {

// Bullet's hashed pair cache, plus the places of each proxy's pairs in its array. An object leaving the world
// (a limb switched off, say) has its pairs cleaned and removed: Bullet looks for them through every pair of
// the world, this cache goes straight to them. It cleans and removes them in the order Bullet's walk would,
// so the array of pairs, the manifolds and everything the solver sees come out the same.
class PairCache : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

private:
    // The places in the pair array of each proxy's pairs, in no order, by the proxy's unique id (the
    // broadphase counts them up from 1, and every world starts its own count).
    std::vector<int>& PlacesOf(const btBroadphaseProxy* proxy);
    void Forget(const btBroadphaseProxy* proxy, int place);
    void Move(const btBroadphaseProxy* proxy, int from, int to);

    std::vector<std::vector<int>> places_;
    std::vector<int> sorted_;
};

}  // namespace sq
