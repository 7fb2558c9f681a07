// The world's queries: ray casts, sphere casts and overlap tests.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsShapes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sq {

using physics::FromBt;
using physics::ToBt;

namespace {

// Reads the flags that PhysicsWorld::Insert stored in the user index, which drops unwanted
// triggers before the exact shape test.
bool Queried(const btBroadphaseProxy* proxy, bool triggers) {
    return triggers || !(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex() &
                         PhysicsWorld::kTrigger);
}

// Layers outside 0 to 31 have no bit and pass any mask. A mask of 4 admits layer 2 and layer 40,
// but not layer 3.
bool InMask(const Collider& c, int layerMask) {
    int layer = c.gameObject().layer;
    return layer < 0 || layer > 31 || (layerMask & (1 << layer)) != 0;
}

// Rays and sweeps keep the nearest hit alike; Bullet's two result types differ only in where they keep the
// object hit and whether they report a point.
const btCollisionObject* HitObject(const btCollisionWorld::LocalRayResult& r) {
    return r.m_collisionObject;
}
const btCollisionObject* HitObject(const btCollisionWorld::LocalConvexResult& r) {
    return r.m_hitCollisionObject;
}
// A ray result carries no point, so `point` stays unset here and Raycast works it out from the hit
// fraction.
void NoteHit(btCollisionWorld::RayResultCallback& cb, btVector3&, const btCollisionWorld::LocalRayResult& r) {
    cb.m_collisionObject = r.m_collisionObject;
}
void NoteHit(btCollisionWorld::ConvexResultCallback&, btVector3& point,
             const btCollisionWorld::LocalConvexResult& r) {
    point = r.m_hitPointLocal;
}

// Keeps the nearest accepted hit while Bullet reports candidates in no set order. The value
// returned from addSingleResult is the fraction beyond which Bullet may stop looking, so a
// rejected collider must return the old one or it would hide what lies behind it.
template <class Base, class Result>
struct Closest : Base {
    int layerMask;
    bool triggers;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    Closest(int mask, bool t) : layerMask(mask), triggers(t) {}
    // Replaces Bullet's own group and mask test, which would say nothing here because all objects
    // share one group.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Queried(proxy, triggers); }
    btScalar addSingleResult(Result& r, bool normalInWorldSpace) override {
        const btCollisionObject* object = HitObject(r);
        // For a body's compound shape Bullet puts the child index in the triangle index, and
        // ColliderOf turns it into the part. For other objects the number is ignored.
        Collider* c =
            PhysicsWorld::ColliderOf(object, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!c || !InMask(*c, layerMask) || r.m_hitFraction > this->m_closestHitFraction)
            return this->m_closestHitFraction;
        this->m_closestHitFraction = r.m_hitFraction;
        collider = c;
        // Bullet may give the normal in the object's own axes; the object's rotation then brings
        // it into world space.
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        NoteHit(*this, point, r);
        return r.m_hitFraction;
    }
};
using ClosestRay = Closest<btCollisionWorld::RayResultCallback, btCollisionWorld::LocalRayResult>;
using ClosestSweep = Closest<btCollisionWorld::ConvexResultCallback, btCollisionWorld::LocalConvexResult>;

// Needs a callback that found a collider, which both casts check first. The fraction is a share of
// the reach: 0.25 of 50 units gives a distance of 12.5. For a sphere this is how far its centre
// travelled.
template <class Found>
void Report(const Found& cb, float reach, Vec3 point, RaycastHit& hit) {
    hit.collider = cb.collider;
    hit.rigidbody = cb.collider->attachedRigidbody();
    hit.distance = cb.m_closestHitFraction * reach;
    hit.point = point;
    hit.normal = glm::normalize(FromBt(cb.normal));
}

// Gathers the distinct colliders that touch the probe. Bullet calls back per contact point, so one
// collider can turn up several times and is looked up before it is added.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    int layerMask;
    bool triggers;
    std::vector<Collider*> found;
    OverlapCollector(const btCollisionObject* s, int mask, bool t) : self(s), layerMask(mask), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Queried(proxy, triggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // A positive distance is a gap between the surfaces, so near misses are left out.
        if (cp.getDistance() > 0) return 0;
        // The probe may come as either side of the pair; the child index must be taken from the
        // same side as the other object.
        bool first = w0->getCollisionObject() != self;
        Collider* c = PhysicsWorld::ColliderOf(first ? w0->getCollisionObject() : w1->getCollisionObject(),
                                               first ? i0 : i1);
        if (c && InMask(*c, layerMask) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                           bool queryTriggers) const {
    // The direction may have any length: (0, 0, 2) with a distance of 10 has length 2 and ends 10
    // units away, not 20. A zero direction cannot be normalised and is refused.
    float len = glm::length(direction);
    if (!math::IsFinite(origin) || !math::IsFinite(direction) || !(len > 0.f) || std::isnan(maxDistance)) {
        Log::Error("physics: ignored a ray cast with an origin or direction that is not usable");
        return false;
    }
    // The default distance is infinite, which would give an end point that is not finite, so the
    // reach is capped. NaN had to be refused above, as it would pass through both this and the
    // next test.
    float reach = std::min(maxDistance, 1e5f);
    if (reach <= 0.f) return false;
    Vec3 to = origin + direction / len * reach;
    ClosestRay cb(layerMask, queryTriggers);
    world_->rayTest(ToBt(origin), ToBt(to), cb);
    if (!cb.collider) return false;
    Report(cb, reach, origin + direction / len * (cb.m_closestHitFraction * reach), hit);
    return true;
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                              int layerMask, bool queryTriggers) const {
    float len = glm::length(direction);
    if (!math::IsFinite(origin) || !math::IsFinite(direction) || !(len > 0.f) || !physics::Positive(radius) ||
        std::isnan(maxDistance)) {
        Log::Error("physics: ignored a sphere cast with an origin, radius or direction that is not usable");
        return false;
    }
    float reach = std::min(maxDistance, 1e5f);
    if (reach <= 0.f) return false;
    btSphereShape sphere(radius);
    Vec3 dir = direction / len;
    ClosestSweep cb(layerMask, queryTriggers);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin)),
        to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
    world_->convexSweepTest(&sphere, from, to, cb);
    if (!cb.collider) return false;
    // The point comes from the sweep's contact, not from the travel along the direction, which
    // would give the sphere's centre.
    Report(cb, reach, FromBt(cb.point), hit);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, int layerMask,
                                                   bool queryTriggers) const {
    if (!math::IsFinite(center) || !physics::Positive(radius)) {
        Log::Error("physics: ignored an overlap test with a centre or radius that is not usable");
        return {};
    }
    btSphereShape sphere(radius);
    // The probe is not added to the world; contactTest takes it from outside, so both it and the
    // sphere can live on the stack.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector cb(&probe, layerMask, queryTriggers);
    world_->contactTest(&probe, cb);
    return cb.found;
}

}  // namespace sq
