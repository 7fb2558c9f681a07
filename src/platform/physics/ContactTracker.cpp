/*
 * Turns the pairs that touch in one step into behaviour callbacks. Touch collects pairs in cur_;
 * EndStep sorts them, compares them with prev_ from the step before and queues events, copying out
 * the contact data of new solid pairs. Callbacks run last, when prev_ already holds the new pairs,
 * so a handler that takes a collider out of the world changes what the next step compares with and
 * not the walk in progress. Liveness is tested again after each handler, since it may disable or
 * destroy either side.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsShapes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sq {

void ContactTracker::Touch(Collider& a, Collider& b, const btPersistentManifold* manifold) {
    // The ids are ordered for the key while a and b keep the order given: ids 9 and 4 make lo 4
    // and hi 9 with a still the collider numbered 9. The same pair reported the other way round
    // gets the same key.
    uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
    bool trigger = a.trigger_ || b.trigger_;
    cur_.push_back({std::min(ia, ib), std::max(ia, ib), &a, &b, manifold, trigger});
}

bool ContactTracker::Live(const Collider& c) {
    return c.world_ && c.isActiveAndEnabled() && !c.isDestroyed() && !c.gameObject().isDestroyed();
}

// A static solid is put into the world asleep, so a sleeping box on a parked floor counts as
// asleep on both sides. A collider with no Bullet object counts as awake.
bool ContactTracker::Asleep(const Collider& c) {
    const btCollisionObject* o = PhysicsWorld::ObjectOf(c);
    return o && !o->isActive();
}

void ContactTracker::Forget(const Collider& c) {
    uint64_t id = c.GetInstanceID();
    std::erase_if(prev_, [id](const Pair& p) { return p.lo == id || p.hi == id; });
}

void ContactTracker::MakeCollisions(const Pair& p) {
    // a's view first, then b's; the manifold's normal points from its second body to its first.
    const btPersistentManifold* m = p.manifold;
    Collision ca, cb;
    ca.collider = p.b;
    ca.rigidbody = p.b->attachedRigidbody();
    cb.collider = p.a;
    cb.rigidbody = p.a->attachedRigidbody();
    Vec3 va = PhysicsWorld::VelocityOf(*p.a), vb = PhysicsWorld::VelocityOf(*p.b);
    // With a moving at 3 m/s along x and b at rest, a's handlers get -3 and b's get 3.
    ca.relativeVelocity = vb - va;
    cb.relativeVelocity = va - vb;
    if (m) {
        for (int i = 0; i < m->getNumContacts(); ++i) {
            const btManifoldPoint& pt = m->getContactPoint(i);
            Collider* c0 = PhysicsWorld::ColliderOf(m->getBody0(), pt.m_index0);
            Collider* c1 = PhysicsWorld::ColliderOf(m->getBody1(), pt.m_index1);
            // One manifold covers two whole objects, so for a body of several parts it can also
            // hold points of its other parts.
            if (!((c0 == p.a && c1 == p.b) || (c0 == p.b && c1 == p.a))) continue;
            Vec3 point = physics::FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            Vec3 n = physics::FromBt(pt.m_normalWorldOnB);
            float d = pt.getDistance();
            bool aFirst = c0 == p.a;
            ca.contacts.push_back({point, aFirst ? n : -n, d});
            cb.contacts.push_back({point, aFirst ? -n : n, d});
        }
    }
    collisions_.push_back(std::move(ca));
    collisions_.push_back(std::move(cb));
}

void ContactTracker::EndStep() {
    std::sort(cur_.begin(), cur_.end());
    cur_.erase(
        std::unique(cur_.begin(), cur_.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
        cur_.end());
    events_.clear();
    collisions_.clear();

    // Both lists are sorted by key: walk them together.
    size_t i = 0, j = 0, curCount = cur_.size();
    // Pairs kept for sleepers are appended to cur_ during this walk; curCount, taken before it,
    // keeps them from being visited as new ones.
    while (i < prev_.size() || j < curCount) {
        if (j < curCount && (i == prev_.size() || cur_[j] < prev_[i])) {
            const Pair& p = cur_[j++];
            if (p.trigger) {
                events_.push_back({Kind::Enter, p.a, p.b, -1});
            } else {
                // The index is taken before MakeCollisions appends its two records: the second
                // solid Enter of a step gets 2 and owns records 2 and 3.
                events_.push_back({Kind::CollisionEnter, p.a, p.b, static_cast<int>(collisions_.size())});
                MakeCollisions(p);
            }
        } else if (i < prev_.size() && (j == curCount || prev_[i] < cur_[j])) {
            const Pair& p = prev_[i++];
            if (p.trigger) {
                events_.push_back({Kind::Exit, p.a, p.b, -1});
            } else if (Asleep(*p.a) && Asleep(*p.b)) {
                // Bullet stops refreshing a pair whose sides both sleep; it still touches.
                cur_.push_back(p);
                cur_.back().manifold = nullptr;
            }
        } else {
            const Pair& p = cur_[j++];
            ++i;
            if (p.trigger) events_.push_back({Kind::Stay, p.a, p.b, -1});
        }
    }
    // The kept pairs went on the end, in order of their own: two sorted runs of distinct keys.
    std::inplace_merge(cur_.begin(), cur_.begin() + static_cast<std::ptrdiff_t>(curCount), cur_.end());
    // The manifolds belong to Bullet, which may free or reuse them before the next step.
    for (Pair& p : cur_) p.manifold = nullptr;
    prev_.swap(cur_);
    cur_.clear();

    for (const Event& e : events_) Dispatch(e);
}

template <class F>
void ContactTracker::CallSide(Collider& self, Collider& other, uint8_t hook, F&& call) {
    // Behaviours on the collider's object, then on its body's object when that is another one. Components are
    // walked by index: a handler may add more.
    GameObject* objects[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != objects[0])
        objects[1] = &rb->gameObject();
    for (GameObject* o : objects) {
        if (!o || (o->unusedHooks_ & hook)) continue;
        bool noneWanted = true;
        for (size_t k = 0; k < o->components().size(); ++k) {
            Behaviour* b = o->components()[k]->AsBehaviour();
            if (!b || (b->unusedHooks_ & hook)) continue;
            if (b->isActiveAndEnabled() && !b->isDestroyed()) {
                call(*b);
                if (!Live(self) || !Live(other)) return;
            }
            // A disabled behaviour that may want the hook also clears noneWanted, so the object is
            // not marked and the behaviour can get its calls once enabled.
            noneWanted &= (b->unusedHooks_ & hook) != 0;  // it may have just been found empty
        }
        // An enemy's body meets other enemies' fists every step; most of its behaviours handle no contact.
        if (noneWanted) o->unusedHooks_ |= hook;
    }
}

void ContactTracker::Dispatch(const Event& e) {
    Collider& a = *e.a;
    Collider& b = *e.b;
    if (!Live(a) || !Live(b)) return;
    uint8_t hook = e.kind == Kind::Enter  ? Behaviour::kTriggerEnterHook
                   : e.kind == Kind::Stay ? Behaviour::kTriggerStayHook
                   : e.kind == Kind::Exit ? Behaviour::kTriggerExitHook
                                          : Behaviour::kCollisionEnterHook;
    auto side = [&](Collider& self, Collider& other, Collision* collision) {
        CallSide(self, other, hook, [&](Behaviour& h) {
            switch (e.kind) {
                case Kind::Enter:
                    Guarded(h, "OnTriggerEnter", [&] { h.OnTriggerEnter(other); });
                    break;
                case Kind::Stay:
                    Guarded(h, "OnTriggerStay", [&] { h.OnTriggerStay(other); });
                    break;
                case Kind::Exit:
                    Guarded(h, "OnTriggerExit", [&] { h.OnTriggerExit(other); });
                    break;
                case Kind::CollisionEnter:
                    Guarded(h, "OnCollisionEnter", [&] { h.OnCollisionEnter(*collision); });
                    break;
            }
        });
    };
    Collision* ca = e.collision >= 0 ? &collisions_[e.collision] : nullptr;
    Collision* cb = e.collision >= 0 ? &collisions_[e.collision + 1] : nullptr;
    side(a, b, ca);
    // The first side's handlers may have taken either collider out, and CallSide returns early
    // without saying so.
    if (!Live(a) || !Live(b)) return;
    side(b, a, cb);
}

}  // namespace sq
