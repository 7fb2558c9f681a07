#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/Collision.h"

class btPersistentManifold;

namespace sq {

// The pairs touching at the end of each step, compared with the step before: new → Enter, both → Stay
// (triggers), gone → Exit (triggers); solid pairs get only an Enter. Pairs are keyed by the two colliders'
// instance ids. A collider that leaves the world is forgotten, so its pairs end without an Exit.
class ContactTracker {
public:
    void BeginStep() { cur_.clear(); }
    // `manifold` is where the contacts of a solid pair are read from; a and b are in its body order.
    void Touch(Collider& a, Collider& b, const btPersistentManifold* manifold);
    // Finds the events of the step and calls the behaviours of both sides.
    void EndStep();
    void Forget(const Collider& c);
    size_t pairCount() const { return prev_.size(); }

private:
    struct Pair {
        uint64_t lo, hi;
        Collider* a;
        Collider* b;
        const btPersistentManifold* manifold;
        bool trigger;
        bool operator<(const Pair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
        bool SameAs(const Pair& o) const { return lo == o.lo && hi == o.hi; }
    };
    enum class Kind : uint8_t { Enter, Stay, Exit, CollisionEnter };
    struct Event {
        Kind kind;
        Collider* a;
        Collider* b;
        int collision;  // index of the pair of Collision records for CollisionEnter
    };

    static bool Live(const Collider& c);
    static bool Asleep(const Collider& c);
    void Dispatch(const Event& e);
    template <class F>
    static void CallSide(Collider& self, Collider& other, uint8_t hook, F&& call);
    void MakeCollisions(const Pair& p);

    std::vector<Pair> prev_, cur_;
    std::vector<Event> events_;
    std::vector<Collision> collisions_;  // two per solid Enter: a's view, then b's
};

}  // namespace sq
