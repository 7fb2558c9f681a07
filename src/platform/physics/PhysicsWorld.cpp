/*
 * Keeps a Bullet world in agreement with a scene's transforms. Step carries changes made by code
 * into Bullet (Sync), simulates, writes moved bodies back to their transforms (WriteBack) and
 * hands touching pairs to the contact tracker (Gather). Regroup gives a collider its mode, which
 * decides whether it has a collision object of its own or is a child of a body's compound shape.
 * Extract works from the old mode and body, so it has to run before Regroup, and Insert after it.
 * Flags and groups kept in Bullet's user indexes feed the pair filter.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PairCache.h"
#include "platform/physics/PhysicsShapes.h"
#include "platform/physics/Rigidbody.h"

namespace sq {

using physics::FromBt;
using physics::ToBt;

namespace {

// Contact points come within Bullet's 2 cm breaking distance; nearer than this counts as touching.
constexpr float kTouchSlop = 0.01f;

// Which pairs Bullet should even look at. Bullet's own groups would drop pairs of two non-dynamic objects (a
// limb trigger moved by code against a parked trigger), so every object shares one group and this decides.
bool NeedPair(int fa, int ga, int fb, int gb) {
    using F = PhysicsWorld::Flags;
    if (ga != 0 && ga == gb) return false;  // parts of one body or one character
    int both = fa | fb;
    // A trigger pair needs a side that can move: two parked triggers make no pair, a parked
    // trigger and a kinematic limb do.
    if (both & F::kTrigger) return (both & F::kMoving) != 0;
    if (both & F::kDynamic) return true;
    // What is left is two solids, neither of them dynamic. A character pairs with a kinematic body
    // here but not with a static wall, so walking into a wall raises no OnCollisionEnter.
    return ((fa & F::kCharacter) && (fb & F::kBody)) || ((fb & F::kCharacter) && (fa & F::kBody));
}

// Bullet asks this when two boxes begin to overlap and then keeps the pair, so the user indexes
// must be set before an object is added, and a change of flags or group takes a removal and a new
// insertion.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return NeedPair(a->getUserIndex(), a->getUserIndex2(), b->getUserIndex(), b->getUserIndex2());
    }
};

bool SamePose(Vec3 a, Vec3 b, const Quat& qa, const Quat& qb) {
    return a == b && qa == qb;
}

}  // namespace

// The Bullet parts hold raw pointers to one another and do not own them, not even the pair cache
// given to the broadphase, so the members have to live as long as world_ uses them.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      pairs_(std::make_unique<PairCache>()),
      broadphase_(std::make_unique<btDbvtBroadphase>(pairs_.get())),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->setGravity(ToBt(gravity_));
    // Parked objects keep their boxes; the ones that move are kept awake and updated by Bullet.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every collider and body has left with its object; whatever is left must not point here.
    while (!colliders_.empty()) Remove(*colliders_.back());
    while (!bodies_.empty()) RemoveBody(*bodies_.back());
}

void PhysicsWorld::SetGravity(Vec3 g) {
    if (!math::IsFinite(g)) return Log::Error("physics: ignored a gravity that is not a finite number");
    gravity_ = g;
    world_->setGravity(ToBt(g));
    for (Rigidbody* b : bodies_) b->ApplySettings();
}

// ---- colliders ----

void PhysicsWorld::ShapePose(const Collider& c, Vec3& position, Quat& rotation) {
    const Transform& t = c.transform();
    // A character's capsule stays upright whichever way it faces.
    rotation = c.mode_ == Collider::Mode::Character ? Quat(1, 0, 0, 0) : t.rotation();
    position = t.TransformPoint(c.ShapeCenter());
}

// The user pointer is a Rigidbody for objects flagged kBody and a Collider for the rest, so the
// flag is read before the cast. For a body, `part` is the compound's child index, which is also
// the index in parts_. An index out of range, such as -1, still finds the collider of a body with
// a single part and gives null when there are several.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int part) {
    if (!object) return nullptr;
    if (object->getUserIndex() & kBody) {
        auto* body = static_cast<Rigidbody*>(object->getUserPointer());
        if (!body || body->parts_.empty()) return nullptr;
        if (part >= 0 && part < static_cast<int>(body->parts_.size())) return body->parts_[part];
        return body->parts_.size() == 1 ? body->parts_.front() : nullptr;
    }
    return static_cast<Collider*>(object->getUserPointer());
}

const btCollisionObject* PhysicsWorld::ObjectOf(const Collider& c) {
    if (c.object_) return c.object_.get();
    if (c.mode_ == Collider::Mode::BodyPart && c.body_) return c.body_->body_.get();
    return nullptr;
}

// For a body this is the velocity from before the simulation, so a collision reports the speed of
// the impact and not what the solver left of it. A collider without a body, unless it is a
// character, counts as still.
Vec3 PhysicsWorld::VelocityOf(const Collider& c) {
    if (c.mode_ == Collider::Mode::Character) return static_cast<const CharacterController&>(c).velocity();
    if (c.body_) return c.body_->preStepVelocity_;
    return Vec3(0);
}

void PhysicsWorld::SeePose(Collider& c) {
    c.poseSeen_ = c.transform_->localToWorldMatrix();
    c.poseStampSeen_ = c.transform_->poseStamp();
}

void PhysicsWorld::Add(Collider& c) {
    if (c.world_) return;
    c.world_ = this;
    c.transform_ = &c.transform();
    // The complement differs from the current count, so the next Sync runs its sweep for destroyed
    // objects even if this one's request was counted before it was added.
    if (c.isDestroyed() || c.gameObject().isDestroyed()) destroysSeen_ = ~scene_.destroyRequests();
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    c.trigger_ = c.isTrigger;
    c.parentSeen_ = c.transform().parent();
    c.mode_ = Collider::Mode::Out;
    Regroup(c);
    if (c.mode_ == Collider::Mode::Character) c.group_ = NextGroup();
    if (Rebuild(c)) Insert(c);
    if (c.mode_ != Collider::Mode::Character) return;
    // Colliders below a character move with it and never pair with it.
    for (Collider* child : c.GetComponentsInChildren<Collider>(true)) {
        if (child == &c || child->world_ != this) continue;
        Extract(*child);
        Regroup(*child);
        Insert(*child);
    }
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.world_ != this) return;
    Extract(c);
    tracker_.Forget(c);
    // The last collider takes the freed slot, which avoids shifting the list but reorders it. Code
    // that walks colliders_ must collect first and remove afterwards, as Sync does.
    Collider* last = colliders_.back();
    colliders_[c.slot_] = last;
    last->slot_ = c.slot_;
    colliders_.pop_back();
    c.world_ = nullptr;
    c.slot_ = -1;
    c.shape_.reset();
    c.body_ = nullptr;
    c.owner_ = nullptr;
    // Colliders that moved with this character still name it as their owner. Its world_ is null by
    // now, so Regroup passes over it and looks further up.
    if (dynamic_cast<CharacterController*>(&c)) {
        for (Collider* other : colliders_) {
            if (other->owner_ != &c) continue;
            Extract(*other);
            Regroup(*other);
            Insert(*other);
        }
    }
}

// Works out the owner and the mode from the hierarchy and changes nothing in Bullet. The search
// starts at the collider's own object and ends at the nearest body or character in this world; on
// one object a body wins over a character. A character is its own owner, whatever stands above it.
void PhysicsWorld::Regroup(Collider& c) {
    c.body_ = nullptr;
    c.owner_ = nullptr;
    if (dynamic_cast<CharacterController*>(&c)) {
        c.mode_ = Collider::Mode::Character;
        c.owner_ = &c;
        return;
    }
    for (Transform* t = &c.transform(); t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (auto* rb = o.GetComponent<Rigidbody>(); rb && rb->world_ == this) {
            c.body_ = rb;
            c.owner_ = rb;
            break;
        }
        if (auto* ch = o.GetComponent<CharacterController>(); ch && ch != &c && ch->world_ == this) {
            c.owner_ = ch;
            break;
        }
    }
    // Bullet's triangle trees are not made for dynamic bodies, so a mesh below a body becomes
    // Attached, as a trigger does, and follows it as a kinematic object of its own.
    bool concave = dynamic_cast<MeshCollider*>(&c) != nullptr;
    if (c.body_ && !c.trigger_ && !concave)
        c.mode_ = Collider::Mode::BodyPart;
    else if (c.owner_)
        c.mode_ = Collider::Mode::Attached;
    else
        c.mode_ = c.movedByCode_ ? Collider::Mode::Moved : Collider::Mode::Static;
}

bool PhysicsWorld::Rebuild(Collider& c) {
    // These are recorded even when the shape then fails: the collider stays in the list without an
    // object, and Sync tries again when its key, scale, parent or trigger flag changes, not at
    // every step.
    c.ShapeKey(c.key_);
    c.scaleSeen_ = c.transform().lossyScale();
    SeePose(c);
    std::unique_ptr<btCollisionShape> shape = c.MakeShape(c.scaleSeen_);
    if (!shape) {
        c.shape_.reset();
        return false;
    }
    c.badLogged_ = false;
    // The old shape is freed here, so a collider already in the world must be extracted first or
    // Bullet would keep a dangling pointer.
    c.shape_ = std::move(shape);
    return true;
}

void PhysicsWorld::Insert(Collider& c) {
    if (!c.shape_) return;
    if (c.mode_ == Collider::Mode::BodyPart) return RebuildParts(*c.body_);

    int flags = c.trigger_ ? kTrigger : 0;
    int group = 0;
    int cf = c.trigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    switch (c.mode_) {
        case Collider::Mode::Static:
            cf |= btCollisionObject::CF_STATIC_OBJECT;
            break;
        case Collider::Mode::Character:
            flags |= kMoving | kCharacter;
            group = c.group_;
            cf |= btCollisionObject::CF_KINEMATIC_OBJECT;
            break;
        case Collider::Mode::Attached:
            // Sharing the owner's group keeps a hand's trigger from pairing with the body that
            // carries it. Without a body the owner is a character, which is why it can be cast to
            // Collider.
            group = c.body_ ? c.body_->group_ : c.owner_ ? static_cast<Collider*>(c.owner_)->group_ : 0;
            [[fallthrough]];
        default:
            flags |= kMoving;
            cf |= btCollisionObject::CF_KINEMATIC_OBJECT;
            break;
    }
    c.object_ = std::make_unique<btCollisionObject>();
    c.object_->setCollisionShape(c.shape_.get());
    c.object_->setCollisionFlags(cf);
    c.object_->setUserPointer(&c);
    c.object_->setUserIndex(flags);
    c.object_->setUserIndex2(group);
    Vec3 p;
    Quat r;
    ShapePose(c, p, r);
    c.object_->setWorldTransform(ToBt(r, p));
    c.object_->setInterpolationWorldTransform(c.object_->getWorldTransform());
    // Triggers and moving colliders stay awake: a sleeping pair would drop out of the contacts.
    bool awake = c.trigger_ || c.mode_ != Collider::Mode::Static;
    c.object_->forceActivationState(awake ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world_->addCollisionObject(c.object_.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::Extract(Collider& c) {
    if (c.object_) {
        world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
    if (c.mode_ == Collider::Mode::BodyPart && c.body_) {
        // The mode goes to Out before the rebuild, because RebuildParts takes in whatever is still
        // marked BodyPart.
        c.mode_ = Collider::Mode::Out;
        if (c.body_->world_ == this) RebuildParts(*c.body_);
    }
    c.partIndex_ = -1;
}

Bounds PhysicsWorld::BoundsOf(const Collider& c) const {
    Vec3 p;
    Quat r;
    ShapePose(c, p, r);
    btVector3 lo, hi;
    c.shape_->getAabb(ToBt(r, p), lo, hi);
    return {FromBt(lo), FromBt(hi)};
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody& b) {
    if (b.world_) return;
    b.world_ = this;
    if (b.isDestroyed() || b.gameObject().isDestroyed()) destroysSeen_ = ~scene_.destroyRequests();
    b.group_ = NextGroup();
    b.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
    b.compound_ = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.compound_.get());
    b.body_ = std::make_unique<btRigidBody>(info);
    b.body_->setUserPointer(&b);
    b.posSeen_ = b.transform().position();
    b.rotSeen_ = b.transform().rotation();
    b.body_->setWorldTransform(ToBt(b.rotSeen_, b.posSeen_));
    b.body_->setInterpolationWorldTransform(b.body_->getWorldTransform());
    b.kinematicInWorld_ = b.isKinematic_;
    b.kinematicVelocity_ = Vec3(0);
    b.kinematicSeenAt_ = Time::timeAsDouble();
    // Colliders below the body become its parts (or, triggers, move with it).
    for (Collider* c : b.GetComponentsInChildren<Collider>(true)) {
        if (c->world_ != this) continue;
        Extract(*c);
        Regroup(*c);
        if (c->mode_ != Collider::Mode::BodyPart) Insert(*c);
    }
    RebuildParts(b);
    b.body_->setLinearVelocity(ToBt(b.velocity_));
    // The component works in degrees per second and Bullet in radians: 180 becomes about 3.14.
    b.body_->setAngularVelocity(ToBt(b.angularVelocity_ * math::kDeg2Rad));
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
    if (b.world_ != this) return;
    // Saved before the Bullet body goes, so that AddBody can give the motion back if the body
    // returns.
    b.velocity_ = FromBt(b.body_->getLinearVelocity());
    b.angularVelocity_ = FromBt(b.body_->getAngularVelocity()) * math::kRad2Deg;
    ExtractBody(b);
    b.world_ = nullptr;
    Rigidbody* last = bodies_.back();
    bodies_[b.slot_] = last;
    last->slot_ = b.slot_;
    bodies_.pop_back();
    b.slot_ = -1;
    std::vector<Collider*> former = b.parts_;
    b.parts_.clear();
    for (Collider* c : colliders_)
        if (c->body_ == &b && std::find(former.begin(), former.end(), c) == former.end()) former.push_back(c);
    for (Collider* c : former) {
        tracker_.Forget(*c);  // the body's pairs go with it
        if (c->object_) world_->removeCollisionObject(c->object_.get());
        c->object_.reset();
        c->mode_ = Collider::Mode::Out;
        // The body's world_ is null by now, so Regroup passes over it: a former part may join a
        // body or character higher up, or stand on its own.
        Regroup(*c);
        Insert(*c);
    }
    b.body_.reset();
    b.compound_.reset();
}

void PhysicsWorld::ExtractBody(Rigidbody& b) {
    // No broadphase handle means the body is not in the Bullet world, as on the first build from
    // AddBody.
    if (b.body_ && b.body_->getBroadphaseHandle()) world_->removeRigidBody(b.body_.get());
}

void PhysicsWorld::InsertBody(Rigidbody& b) {
    btRigidBody& body = *b.body_;
    bool kinematic = b.isKinematic_;
    b.kinematicInWorld_ = kinematic;
    // Setting a mass of 0 makes Bullet mark a body static, so both bits are cleared here or a
    // released body would stay fixed.
    int cf = body.getCollisionFlags() &
             ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        body.setCollisionFlags(cf | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(cf);
        btVector3 inertia(0, 0, 0);
        // An empty compound has no extent to work from; the inertia then stays zero, which Bullet
        // takes as a body that torque does not turn.
        if (b.compound_->getNumChildShapes() > 0) b.compound_->calculateLocalInertia(b.mass_, inertia);
        body.setMassProps(b.mass_, inertia);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.updateInertiaTensor();
    body.setUserIndex(kBody | kMoving | (kinematic ? 0 : kDynamic));
    body.setUserIndex2(b.group_);
    b.ApplySettings();
    world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.ApplySettings();  // addRigidBody resets gravity
}

// The compound is built whole each time so that its child i is part i of parts_; ColliderOf and
// Sync rely on that match. The body leaves the Bullet world first and comes back through
// InsertBody, with its mass and inertia worked out for the new shape.
void PhysicsWorld::RebuildParts(Rigidbody& b) {
    ExtractBody(b);
    auto compound = std::make_unique<btCompoundShape>();
    b.parts_.clear();
    Vec3 bp = b.transform().position();
    Quat br = b.transform().rotation();
    btTransform inv = ToBt(br, bp).inverse();
    float smallest = 1e9f;
    for (Collider* c : b.GetComponentsInChildren<Collider>(true)) {
        if (c->world_ != this || c->body_ != &b || c->mode_ != Collider::Mode::BodyPart || !c->shape_)
            continue;
        Vec3 p;
        Quat r;
        ShapePose(*c, p, r);
        c->partIndex_ = static_cast<int>(b.parts_.size());
        // Children are placed relative to the body: with the body at x = 10, unturned, and the
        // collider's centre at x = 12, the child sits at x = 2.
        compound->addChildShape(inv * ToBt(r, p), c->shape_.get());
        b.parts_.push_back(c);
        btVector3 lo, hi;
        c->shape_->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 ext = (hi - lo) * 0.5f;
        smallest = std::min(smallest, float(ext[ext.minAxis()]));
    }
    b.body_->setCollisionShape(compound.get());
    b.compound_ = std::move(compound);
    // Fast small bodies (a thrown car, a kicked box) sweep instead of passing through walls.
    if (smallest < 1e9f) {
        // A smallest half extent of 0.2 m gives a threshold of 0.1 m and a sphere radius of 0.08
        // m, so the sweep starts once a step covers more than 0.1 m.
        b.body_->setCcdMotionThreshold(smallest * 0.5f);
        b.body_->setCcdSweptSphereRadius(smallest * 0.4f);
    }
    InsertBody(b);
}

// ---- the step ----

void PhysicsWorld::SyncBody(Rigidbody& b, float dt) {
    btRigidBody& body = *b.body_;
    Transform& t = b.transform();
    // A pending move wins over the transform, separately for position and rotation. WriteBack
    // records the pose Bullet produced, so a difference from the pose last seen means that code
    // moved the body.
    Vec3 p = b.movePosition_ ? *b.movePosition_ : t.position();
    Quat r = b.moveRotation_ ? *b.moveRotation_ : t.rotation();
    bool moved = !SamePose(p, b.posSeen_, r, b.rotSeen_);

    if (b.isKinematic_ || b.kinematicInWorld_) {
        // Code and animations move a carried body once a frame, and frames and steps do not line up: its
        // velocity is the move over the game time between the frames that made it.
        double now = Time::timeAsDouble();
        if (moved) {
            // A body moved 0.5 m between frames at 2.00 s and 2.10 s gets 5 m/s; dividing by a
            // step of 0.02 s would give 25. The step length serves only when game time has not
            // advanced since the last look.
            float span = now > b.kinematicSeenAt_ ? static_cast<float>(now - b.kinematicSeenAt_) : dt;
            btVector3 lin, ang;
            btTransformUtil::calculateVelocity(ToBt(b.rotSeen_, b.posSeen_), ToBt(r, p), span, lin, ang);
            b.kinematicVelocity_ = FromBt(lin);
            b.kinematicAngular_ = FromBt(ang);
            b.kinematicSeenAt_ = now;
        } else if (now > b.kinematicSeenAt_) {
            // Game time went on without a move, so the body has stopped. A second step within the
            // same frame does not come here and keeps the velocity.
            b.kinematicVelocity_ = Vec3(0);
            b.kinematicAngular_ = Vec3(0);
            b.kinematicSeenAt_ = now;
        }
    }

    if (b.isKinematic_ != b.kinematicInWorld_) {
        ExtractBody(b);
        InsertBody(b);
        if (!b.isKinematic_) {  // released: it flies on with the motion it had while carried
            body.setLinearVelocity(ToBt(b.kinematicVelocity_));
            body.setAngularVelocity(ToBt(b.kinematicAngular_));
            moved = true;
        }
    }

    if (b.isKinematic_) {
        // The interpolation pose is left alone on purpose: Bullet takes a kinematic body's
        // velocity from the difference between it and the new pose.
        body.setWorldTransform(ToBt(r, p));
    } else if (moved) {
        // Code moved a dynamic body: it is placed there and keeps its velocity.
        body.setWorldTransform(ToBt(r, p));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
    }
    b.posSeen_ = p;
    b.rotSeen_ = r;
    b.preStepVelocity_ = b.isKinematic_ ? b.kinematicVelocity_ : FromBt(body.getLinearVelocity());
}

void PhysicsWorld::Sync(float dt) {
    // Colliders whose object is going are out at once, without an Exit.
    if (scene_.destroyRequests() != destroysSeen_) {
        destroysSeen_ = scene_.destroyRequests();
        dead_.clear();
        for (Collider* c : colliders_)
            if (c->isDestroyed() || c->gameObject().isDestroyed()) dead_.push_back(c);
        for (Collider* c : dead_) Remove(*c);
        std::vector<Rigidbody*> deadBodies;
        for (Rigidbody* b : bodies_)
            if (b->isDestroyed() || b->gameObject().isDestroyed()) deadBodies.push_back(b);
        for (Rigidbody* b : deadBodies) RemoveBody(*b);
    }

    // Bodies go first: the BodyPart case below measures a part against the posSeen_ and rotSeen_
    // refreshed here.
    for (Rigidbody* b : bodies_) SyncBody(*b, dt);

    for (Collider* each : colliders_) {
        Collider& c = *each;
        Transform& t = *c.transform_;
        float key[8];
        c.ShapeKey(key);
        bool sameKey = std::memcmp(key, c.key_, sizeof key) == 0;
        bool reparented = t.parent() != c.parentSeen_;
        // A collider whose transform has not been touched since the last look has not moved.
        bool touched = t.poseStamp() != c.poseStampSeen_;
        if (!touched && sameKey && !reparented && c.isTrigger == c.trigger_) continue;
        const Mat4& m = t.localToWorldMatrix();
        bool still = m == c.poseSeen_;
        // The matrix holds the scale too: only a moved collider can have been rescaled.
        bool reshaped = !sameKey || (!still && t.lossyScale() != c.scaleSeen_);
        if (reparented || reshaped || c.isTrigger != c.trigger_) {
            Extract(c);
            c.parentSeen_ = t.parent();
            c.trigger_ = c.isTrigger;
            Regroup(c);
            if (reshaped || !c.shape_) Rebuild(c);
            Insert(c);
            SeePose(c);
            continue;
        }
        c.poseStampSeen_ = t.poseStamp();
        if (still) continue;
        c.poseSeen_ = m;
        if (!c.shape_) continue;
        Vec3 p;
        Quat r;
        ShapePose(c, p, r);
        switch (c.mode_) {
            case Collider::Mode::Static:  // moved by code: from now on it counts as moving
                Extract(c);
                c.movedByCode_ = true;
                c.mode_ = Collider::Mode::Moved;
                Insert(c);
                break;
            case Collider::Mode::BodyPart: {
                Rigidbody& b = *c.body_;
                btTransform local = ToBt(b.rotSeen_, b.posSeen_).inverse() * ToBt(r, p);
                const btTransform& had = b.compound_->getChildTransform(c.partIndex_);
                // A part that merely rides along keeps its local pose up to rounding and leaves
                // the compound alone. q and -q are the same rotation, hence the inner absolute
                // value: a dot product of -1 gives a difference of 0.
                if (!(local.getOrigin() - had.getOrigin()).fuzzyZero() ||
                    std::abs(std::abs(local.getRotation().dot(had.getRotation())) - 1.f) > 1e-6f)
                    b.compound_->updateChildTransform(c.partIndex_, local, true);
                break;
            }
            case Collider::Mode::Out:
                break;
            default:
                c.object_->setWorldTransform(ToBt(r, p));
                break;
        }
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : bodies_) {
        btRigidBody& body = *b->body_;
        Transform& t = b->transform();
        if (b->isKinematic_) {
            // A carried body is led by its transform, which is written only when a move was
            // requested.
            if (b->movePosition_ || b->moveRotation_) t.SetPositionAndRotation(b->posSeen_, b->rotSeen_);
        } else if (body.isActive() || b->movePosition_ || b->moveRotation_) {
            const btTransform& w = body.getWorldTransform();
            Vec3 p = FromBt(w.getOrigin());
            Quat r = FromBt(w.getRotation());
            if (!math::IsFinite(p) || !math::IsFinite(r)) {
                Log::Error("'{}': the body's motion stopped being a finite number; it is put back at rest",
                           b->gameObject().name);
                body.setWorldTransform(ToBt(b->rotSeen_, b->posSeen_));
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
                continue;
            }
            t.SetPositionAndRotation(p, r);
        }
        b->movePosition_.reset();
        b->moveRotation_.reset();
        // Read back from the transform and not copied from Bullet, because the next SyncBody
        // compares exactly with what the transform returns; a rounding difference would pass for a
        // move by code and wake the body.
        b->posSeen_ = t.position();
        b->rotSeen_ = t.rotation();
    }
}

void PhysicsWorld::Gather() {
    tracker_.BeginStep();
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        Collider* lastA = nullptr;
        Collider* lastB = nullptr;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // A point 0.015 m apart is still kept by Bullet but is no touch here; one at -0.003 m,
            // a slight overlap, is.
            if (pt.getDistance() > kTouchSlop) continue;
            Collider* a = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* b = ColliderOf(m->getBody1(), pt.m_index1);
            if (!a || !b || a == b || (a == lastA && b == lastB)) continue;
            tracker_.Touch(*a, *b, m);
            lastA = a;
            lastB = b;
        }
    }
    tracker_.EndStep();
}

void PhysicsWorld::Step(float dt) {
    // The negated test turns away NaN along with zero and negative values.
    if (!(dt > 0.f) || !std::isfinite(dt)) return;
    Sync(dt);
    // With 0 as the substep limit Bullet takes one step of exactly dt and does not divide the time
    // into fixed steps of its own.
    world_->stepSimulation(dt, 0);
    WriteBack();
    // Contacts come last, so handlers find the transforms already at their poses after the step.
    Gather();
}

}  // namespace sq
