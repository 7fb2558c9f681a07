/*
 * Puts boxes into a scene and turns physics callbacks into strings in one shared list, which tests
 * then count or compare in order. The list lives as long as the program, so a test that reads it
 * has to clear it first.
 */
#pragma once
// Small builders and a recording behaviour for the physics tests. Events are written as
// "self+other" (trigger enter), "self=other" (stay), "self-other" (exit) and "self*other" (collision enter).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sq::test {

inline std::vector<std::string> g_events;

class Probe : public Behaviour {
public:
    // Runs after the event is noted, so a handler may destroy or disable either side without
    // losing the record.
    std::function<void(Probe&, Collider&)> onEnter;
    Collision lastCollision;
    void OnTriggerEnter(Collider& o) override {
        Note("+", o);
        if (onEnter) onEnter(*this, o);
    }
    void OnTriggerStay(Collider& o) override { Note("=", o); }
    void OnTriggerExit(Collider& o) override { Note("-", o); }
    void OnCollisionEnter(Collision& c) override {
        Note("*", *c.collider);
        // Overwritten by each new collision, so this is the latest one.
        lastCollision = c;
    }

private:
    void Note(const char* what, Collider& o) {
        g_events.push_back(gameObject().name + what + o.gameObject().name);
    }
};

inline int CountEvents(const std::string& e) {
    int n = 0;
    // Matches the whole string; each match adds 1.
    for (auto& x : g_events) n += x == e;
    return n;
}

// Counts physics steps, whose number need not equal the number of frames.
class StepCounter : public Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

inline BoxCollider& AddBox(GameObject& o, Vec3 size, bool trigger = false) {
    auto& b = o.AddComponent<BoxCollider>();
    b.size = size;
    b.isTrigger = trigger;
    return b;
}

inline GameObject& MakeBox(Scene& s, const std::string& name, Vec3 position, Vec3 size, bool trigger = false,
                           Transform* parent = nullptr) {
    GameObject& o = s.CreateGameObject(name, parent);
    // Set after the parent is attached and in world space, so a child's position is not relative
    // to its parent.
    o.transform().SetPosition(position);
    AddBox(o, size, trigger);
    return o;
}

}  // namespace sq::test
