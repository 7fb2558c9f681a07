// The world's pair cache against Bullet's own: the same objects moving, leaving and coming back must leave
// the same pairs and the same manifolds in the same order, since the solver's results follow that order.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/physics/PairCache.h"

namespace sq {
namespace {

// A crowd of boxes in a small yard, half of them parked, driven by one seed.
struct Yard {
    // Members are destroyed in reverse order, so the cache, declared first, outlives the
    // broadphase that holds a bare pointer to it. Bullet does not free a cache passed in from
    // outside, so the yard owns it.
    std::unique_ptr<btOverlappingPairCache> cache;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btCollisionWorld> world;
    btBoxShape shape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // Parallel to objects: in[i] tells whether objects[i] is in the world now.
    std::vector<bool> in;

    explicit Yard(std::unique_ptr<btOverlappingPairCache> c) : cache(std::move(c)) {
        broadphase = std::make_unique<btDbvtBroadphase>(cache.get());
        world = std::make_unique<btCollisionWorld>(&dispatcher, broadphase.get(), &config);
    }
    // The objects are declared after the world and so die before it. Taking them out here, while
    // both still exist, keeps the world from reaching freed objects in its own destructor.
    ~Yard() {
        for (size_t i = 0; i < objects.size(); ++i)
            if (in[i]) world->removeCollisionObject(objects[i].get());
    }
    void Add(int i) {
        world->addCollisionObject(objects[i].get());
        in[i] = true;
    }
    void Remove(int i) {
        world->removeCollisionObject(objects[i].get());
        in[i] = false;
    }
    // The seed is fixed, so box i starts at the same place in both yards. Even boxes are static
    // and odd ones kinematic; the moves in the test rely on that.
    void Build(int count) {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> u(-4.f, 4.f);
        for (int i = 0; i < count; ++i) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(&shape);
            o->setUserIndex(i);
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(u(rng), 0, u(rng))));
            o->setCollisionFlags(i % 2 ? btCollisionObject::CF_KINEMATIC_OBJECT
                                       : btCollisionObject::CF_STATIC_OBJECT);
            // Bullet's dispatcher passes over a pair whose two sides are both inactive; this state
            // counts as active.
            o->forceActivationState(DISABLE_DEACTIVATION);
            objects.push_back(std::move(o));
            in.push_back(false);
            Add(i);
        }
    }
    // The pairs by object, and the manifolds by object, in the order the world holds them.
    std::vector<std::pair<int, int>> Pairs() const {
        // The yards hold different objects at different addresses, so pairs are compared by user
        // index. Nothing is sorted: both the order of the pairs and which side comes first must
        // match.
        std::vector<std::pair<int, int>> out;
        const btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i)
            out.emplace_back(
                static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject)->getUserIndex(),
                static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject)->getUserIndex());
        return out;
    }
    std::vector<std::pair<int, int>> Manifolds() {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            out.emplace_back(m->getBody0()->getUserIndex(), m->getBody1()->getUserIndex());
        }
        return out;
    }
};

TEST(PairCache, MovesRemovalsAndReturnsLeaveBulletsOrder) {
    Yard bullet(std::make_unique<btHashedOverlappingPairCache>());
    Yard ours(std::make_unique<PairCache>());
    constexpr int kBoxes = 80;
    bullet.Build(kBoxes);
    ours.Build(kBoxes);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> pick(0, kBoxes - 1);
    std::uniform_real_distribution<float> nudge(-0.6f, 0.6f);
    int removals = 0;
    size_t most = 0;
    for (int step = 0; step < 300; ++step) {
        // The same moves in both yards: kinematic boxes wander, some leave, some come back.
        for (int k = 0; k < 12; ++k) {
            // Setting the lowest bit turns an even pick into the next odd one, 6 into 7, so the
            // static boxes stay put.
            int i = pick(rng) | 1;
            // With 80 boxes the highest result is 79; an odd kBoxes such as 81 could give 81, one
            // past the end.
            if (i >= kBoxes) continue;
            btVector3 d(nudge(rng), 0, nudge(rng));
            for (Yard* y : {&bullet, &ours}) {
                btTransform t = y->objects[i]->getWorldTransform();
                // A box that would end more than 5 from the origin goes back to the centre, which
                // keeps the crowd dense. A box out of the world is moved too and returns at its
                // new place.
                t.setOrigin((t.getOrigin() + d).length() > 5.f ? btVector3(0, 0, 0) : t.getOrigin() + d);
                y->objects[i]->setWorldTransform(t);
            }
        }
        int flip = pick(rng);
        // Read once before the loop, which changes bullet.in[flip]; reading it again for the
        // second yard would do the opposite there.
        bool leave = bullet.in[flip];
        removals += leave;
        for (Yard* y : {&bullet, &ours}) leave ? y->Remove(flip) : y->Add(flip);
        bullet.world->performDiscreteCollisionDetection();
        ours.world->performDiscreteCollisionDetection();
        // Compared after every step, so a failure names the first step where the orders part.
        ASSERT_EQ(bullet.Pairs(), ours.Pairs()) << "step " << step;
        ASSERT_EQ(bullet.Manifolds(), ours.Manifolds()) << "step " << step;
        most = std::max(most, bullet.Pairs().size());
    }
    EXPECT_GT(removals, 50);
    EXPECT_GT(most, 60u) << "the yard is crowded enough for the order to matter";
}

}  // namespace
}  // namespace sq
