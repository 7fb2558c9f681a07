#include "platform/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsShapes.h"
#include "platform/physics/PhysicsWorld.h"

namespace sq {

using physics::FromBt;
using physics::ToBt;

namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;

// What stops a character: anything solid but itself and the colliders that move with it.
bool Blocks(const btBroadphaseProxy* proxy, const btCollisionObject* self, int group) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self || (o->getUserIndex() & PhysicsWorld::kTrigger)) return false;
    return group == 0 || o->getUserIndex2() != group;
}

// The closest solid hit along a sweep, skipping the character itself, its own parts, triggers, and surfaces
// the capsule only grazes or moves away from (the ground under a walking character).
struct CharacterSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    int group;
    btVector3 dir;
    CharacterSweep(const btCollisionObject* s, int g, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(s), group(g), dir((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(proxy, self, group); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(dir) > -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

// Penetrations of the capsule at its current pose, summed into one push out.
struct PushOut : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    int group;
    btVector3 push{0, 0, 0};
    bool any = false;
    PushOut(const btCollisionObject* s, int g) : self(s), group(g) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(proxy, self, group); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float depth = -cp.getDistance();
        if (depth <= 1e-4f) return 0;
        // The normal points from the second object to the first.
        btVector3 n = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        float along = push.dot(n);
        if (along < depth) push += n * (depth - along);
        any = true;
        return 0;
    }
};

}  // namespace

struct CharacterController::Sweep {
    float fraction = 1.f;
    Vec3 normal{0};
};

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(Vec3 scale) const {
    if (!math::IsFinite(center) || !physics::Positive(radius) || !physics::Positive(height))
        return ReportBad(fmt::format("character radius {} and height {} must be positive", radius, height));
    if (!(stepOffset >= 0.f) || !(skinWidth >= 0.f) || !(slopeLimit >= 0.f && slopeLimit <= 90.f))
        return ReportBad(
            fmt::format("character step offset {}, skin width {} and slope limit {} are out of range",
                        stepOffset, skinWidth, slopeLimit));
    return physics::MakeCapsule(radius, height, 1, glm::abs(scale));
}

void CharacterController::ShapeKey(float out[8]) const {
    physics::PutKey(out, center, radius, height, stepOffset, skinWidth);
    out[7] = slopeLimit;
}

bool CharacterController::Cast(Vec3 from, Vec3 to, Sweep& hit) const {
    if (glm::length(to - from) < 1e-6f) return false;
    auto* shape = static_cast<const btConvexShape*>(shape_.get());
    btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(to));
    CharacterSweep cb(object_.get(), group_, a.getOrigin(), b.getOrigin());
    world_->bullet().convexSweepTest(shape, a, b, cb);
    if (!cb.hasHit()) return false;
    hit.fraction = cb.m_closestHitFraction;
    hit.normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
    return true;
}

Vec3 CharacterController::Recover(Vec3 at) const {
    btCollisionObject& self = *object_;
    for (int i = 0; i < kMaxRecoveries; ++i) {
        self.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
        PushOut cb(&self, group_);
        world_->bullet().contactTest(&self, cb);
        if (!cb.any) break;
        at += FromBt(cb.push);
    }
    return at;
}

// Collide and slide: each hit takes away the part of the motion that goes into the surface. Surfaces too
// steep to stand on push back horizontally only, so a wall never lifts the character.
Vec3 CharacterController::SlideHorizontal(Vec3 from, Vec3 delta) {
    const float walkable = std::cos(slopeLimit * math::kDeg2Rad);
    for (int i = 0; i < kMaxSlides && glm::length(delta) > 1e-5f; ++i) {
        Sweep s;
        if (!Cast(from, from + delta, s)) return from + delta;
        float len = glm::length(delta);
        from += delta / len * glm::max(0.f, len * s.fraction - skinWidth);
        Vec3 rest = delta * (1.f - s.fraction);
        Vec3 n = s.normal;
        if (n.y < walkable) {
            flags_ |= n.y < -0.1f ? kCollidedAbove : kCollidedSides;
            n.y = 0;
            if (glm::length(n) < 1e-4f) break;
            n = glm::normalize(n);
        }
        delta = rest - n * glm::dot(rest, n);
    }
    return from;
}

unsigned CharacterController::Move(Vec3 motion) {
    if (!math::IsFinite(motion)) {
        Log::Error("'{}': ignored a character move that is not a finite number", gameObject().name);
        return flags_;
    }
    if (!world_ || !object_ || !shape_) return flags_;
    Transform& t = transform();
    const Vec3 start = t.TransformPoint(center);
    Vec3 at = Recover(start);
    flags_ = kCollidedNone;

    Vec3 along(motion.x, 0, motion.z);
    bool walking = glm::length(along) > 1e-6f;
    // Up by the step height first, so a kerb below it is cleared by the walk and stepped onto on the way
    // down.
    float lift = (walking && grounded_ ? stepOffset : 0.f) + glm::max(motion.y, 0.f);
    if (lift > 0.f) {
        Sweep s;
        if (Cast(at, at + Vec3(0, lift, 0), s)) {
            lift = glm::max(0.f, lift * s.fraction - skinWidth);
            if (motion.y > 0) flags_ |= kCollidedAbove;
        }
        at.y += lift;
    }
    at = SlideHorizontal(at, along);

    grounded_ = false;
    float drop = lift + glm::max(-motion.y, 0.f);
    const float walkable = std::cos(slopeLimit * math::kDeg2Rad);
    for (int i = 0; i < kMaxSlides && drop > 1e-6f; ++i) {
        // Probe a skin further than the fall, so a character resting a skin above the ground finds it.
        Sweep s;
        Vec3 down(0, -drop, 0);
        float probe = drop + skinWidth;
        if (!Cast(at, at + Vec3(0, -probe, 0), s)) {
            at += down;
            break;
        }
        at += Vec3(0, -glm::clamp(probe * s.fraction - skinWidth, 0.f, drop), 0);
        if (s.normal.y > 0.1f) flags_ |= kCollidedBelow;
        if (s.normal.y >= walkable) {
            grounded_ = true;
            break;
        }
        // Too steep to stand on: slide down along it.
        Vec3 rest = Vec3(0, -probe, 0) * (1.f - s.fraction);
        Vec3 slide = rest - s.normal * glm::dot(rest, s.normal);
        at = SlideHorizontal(at, Vec3(slide.x, 0, slide.z));
        drop = -slide.y;
    }

    t.SetPosition(t.position() + (at - start));
    object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(t.TransformPoint(center))));
    world_->bullet().updateSingleAabb(object_.get());
    float dt = Time::deltaTime();
    velocity_ = dt > 0.f ? (at - start) / dt : Vec3(0);
    return flags_;
}

bool CharacterController::SimpleMove(Vec3 velocity) {
    if (!math::IsFinite(velocity)) {
        Log::Error("'{}': ignored a character velocity that is not a finite number", gameObject().name);
        return grounded_;
    }
    float dt = Time::deltaTime();
    if (!(dt > 0.f) || !world_) return grounded_;
    if (grounded_) fallSpeed_ = 0.f;
    fallSpeed_ += world_->gravity().y * dt;
    Move(Vec3(velocity.x * dt, fallSpeed_ * dt, velocity.z * dt));
    if (grounded_ || ((flags_ & kCollidedAbove) && fallSpeed_ > 0.f)) fallSpeed_ = 0.f;
    return grounded_;
}

}  // namespace sq
