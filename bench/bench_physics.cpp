// One physics step of a full city, through our world and through Bullet driven by hand.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sq {
namespace {

// Limb i circles trigger i, so kLimbs must not exceed kTriggers.
constexpr int kBuildings = 200, kBoxes = 50, kTriggers = 100, kLimbs = 60;
constexpr float kStep = 0.02f;

// A 200 m square: buildings on a grid of blocks, boxes on the streets, trigger volumes with limbs circling
// through them.
struct City {
    struct Box {
        Vec3 center, size;
    };
    std::vector<Box> buildings, boxes, triggers;
    City() {
        // The fixed seed gives the same city in every run.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(0.f, 1.f);
        for (int i = 0; i < kBuildings; ++i) {
            // Fifteen to a row, 13 m apart; 200 buildings make 14 rows. With widths of 8 to 10 m,
            // gaps of 3 to 5 m remain as streets.
            float x = -95.f + 13.f * (i % 15), z = -95.f + 13.f * (i / 15);
            float h = 10.f + 30.f * u(rng);
            buildings.push_back({{x, h * 0.5f, z}, {8.f + 2.f * u(rng), h, 8.f + 2.f * u(rng)}});
        }
        for (int i = 0; i < kBoxes; ++i)
            boxes.push_back(
                {{-90.f + 180.f * u(rng), 0.5f + 3.f * u(rng), -88.5f + 13.f * (i % 14)}, {1, 1, 1}});
        for (int i = 0; i < kTriggers; ++i)
            triggers.push_back(
                {{-95.f + 13.f * (i % 15) + 6.5f, 1.f, -95.f + 13.f * (i / 15) + 6.5f}, {2, 2, 2}});
    }
    // Where limb i is at step n: a circle of 1.5 m about a trigger's centre, in and out of it.
    Vec3 Limb(int i, int n) const {
        // A lap takes about 42 steps, and the i term starts each limb at another angle so they do
        // not move in unison.
        float a = 0.15f * n + i;
        return triggers[i].center + Vec3(1.8f * std::cos(a), 0, 1.8f * std::sin(a));
    }
};

// Both benchmarks read this one instance, so they step identical boxes.
const City& TheCity() {
    static City city;
    return city;
}

class Counter : public Behaviour {
public:
    int events = 0;
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerStay(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
};

void PhysicsStepOurs(benchmark::State& state) {
    const City& city = TheCity();
    // Declared ahead of the engine because the scene builder keeps a reference to it and fills it
    // at Boot; it is empty until then.
    std::vector<Transform*> limbs;
    Engine engine;
    engine.scenes().AddScene("City", [&](Scene& s) {
        auto box = [&](const char* name, const City::Box& b, bool trigger) -> GameObject& {
            GameObject& o = s.CreateGameObject(name);
            o.transform().SetPosition(b.center);
            auto& c = o.AddComponent<BoxCollider>();
            c.size = b.size;
            c.isTrigger = trigger;
            return o;
        };
        box("ground", {{0, -0.5f, 0}, {200, 1, 200}}, false);
        for (auto& b : city.buildings) box("building", b, false);
        for (auto& b : city.boxes) box("crate", b, false).AddComponent<Rigidbody>();
        for (auto& b : city.triggers) box("zone", b, true).AddComponent<Counter>();
        for (int i = 0; i < kLimbs; ++i)
            limbs.push_back(&box("limb", {city.Limb(i, 0), {0.3f, 0.3f, 0.8f}}, true).transform());
        GameObject& hero = s.CreateGameObject("hero");
        hero.transform().SetPosition(Vec3(-88.5f, 0, -88.5f));
        hero.AddComponent<CharacterController>().center = Vec3(0, 1, 0);
    });
    engine.Boot(0);
    PhysicsWorld& world = engine.scene().Service<PhysicsWorld>();
    int n = 0;
    // These 200 steps are 4 s. n is not reset afterwards, so the limbs go on along their circles
    // without a jump.
    for (; n < 200; ++n) {  // let the crates land
        for (int i = 0; i < kLimbs; ++i) limbs[i]->SetPosition(city.Limb(i, n));
        world.Step(kStep);
    }
    for (auto _ : state) {
        for (int i = 0; i < kLimbs; ++i) limbs[i]->SetPosition(city.Limb(i, n));
        world.Step(kStep);
        ++n;
    }
    int events = 0;
    for (Counter* c : engine.scene().FindObjectsOfType<Counter>()) events += c->events;
    // The counters have run since the first step, so the divisor includes the 200 warm-up steps.
    // The benchmark:: prefix is needed because Counter alone is the class above.
    state.counters["events/step"] = benchmark::Counter(events / double(n));
}
BENCHMARK(PhysicsStepOurs)->Name("PhysicsStep/ours")->Unit(benchmark::kMicrosecond);

// The same world, with the pair bookkeeping done as plainly as it can be.
void PhysicsStepBare(benchmark::State& state) {
    const City& city = TheCity();
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes bounding boxes only for active objects, which spares the sleeping
    // buildings.
    world.setForceUpdateAllAabbs(false);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> limbs;
    // Slot 0 takes pairs without a positive user index, 1 to 100 are the triggers and 101 to 160
    // the limbs.
    std::vector<int> counts(kTriggers + kLimbs + 1, 0);
    auto add = [&](const City::Box& b, int flags, int group, int mask, float mass) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
        btTransform t(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z));
        if (mass > 0) {
            btVector3 inertia;
            shapes.back()->calculateLocalInertia(mass, inertia);
            auto body = std::make_unique<btRigidBody>(mass, nullptr, shapes.back().get(), inertia);
            body->setWorldTransform(t);
            world.addRigidBody(body.get(), group, mask);
            objects.push_back(std::move(body));
        } else {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shapes.back().get());
            // Set before the object joins the world, since its bounding box is taken then and a
            // sleeping one is not refreshed later.
            o->setWorldTransform(t);
            o->setCollisionFlags(flags);
            // Solid statics are put to sleep. Triggers and limbs stay active, because Bullet skips
            // a pair when both sides are inactive, and a crate at rest inside a trigger would drop
            // out.
            o->forceActivationState(flags & btCollisionObject::CF_STATIC_OBJECT &&
                                            !(flags & btCollisionObject::CF_NO_CONTACT_RESPONSE)
                                        ? ISLAND_SLEEPING
                                        : DISABLE_DEACTIVATION);
            world.addCollisionObject(o.get(), group, mask);
            objects.push_back(std::move(o));
        }
        return objects.back().get();
    };
    using BP = btBroadphaseProxy;
    const int fixed = btCollisionObject::CF_STATIC_OBJECT, ghost = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A pair needs both masks to agree, so static objects, triggers included, are not paired with
    // each other.
    add({{0, -0.5f, 0}, {200, 1, 200}}, fixed, BP::StaticFilter, BP::AllFilter ^ BP::StaticFilter, 0);
    for (auto& b : city.buildings) add(b, fixed, BP::StaticFilter, BP::AllFilter ^ BP::StaticFilter, 0);
    for (auto& b : city.boxes) add(b, 0, BP::DefaultFilter, BP::AllFilter, 1);
    for (int i = 0; i < kTriggers; ++i)
        add(city.triggers[i], fixed | ghost, BP::StaticFilter, BP::AllFilter ^ BP::StaticFilter, 0)
            ->setUserIndex(i + 1);
    for (int i = 0; i < kLimbs; ++i) {
        auto* o = add({city.Limb(i, 0), {0.3f, 0.3f, 0.8f}}, btCollisionObject::CF_KINEMATIC_OBJECT | ghost,
                      BP::DefaultFilter, BP::AllFilter, 0);
        o->setUserIndex(kTriggers + 1 + i);
        limbs.push_back(o);
    }
    // Bullet's capsule height excludes the round ends: 1 + 2 * 0.5 makes 2 m, so a centre at y = 1
    // puts the feet on the ground.
    btCapsuleShape capsule(0.5f, 1.f);
    btCollisionObject hero;
    hero.setCollisionShape(&capsule);
    hero.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(-88.5f, 1, -88.5f)));
    hero.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    hero.forceActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(&hero, BP::DefaultFilter, BP::AllFilter);

    using Key = std::pair<const btCollisionObject*, const btCollisionObject*>;
    std::vector<Key> prev, cur;
    auto step = [&](int n) {
        for (int i = 0; i < kLimbs; ++i) {
            Vec3 p = city.Limb(i, n);
            limbs[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        }
        // With 0 sub-steps Bullet advances by exactly the given time, one step per call, and does
        // not split it.
        world.stepSimulation(kStep, 0);
        cur.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            // A manifold can exist while only the bounding boxes overlap; without contacts the
            // pair is not touching.
            if (m->getNumContacts() == 0) continue;
            const btCollisionObject *a = m->getBody0(), *b = m->getBody1();
            // The lower address goes first, so a pair has one key whichever way round Bullet
            // reports it, and matches itself in the next step.
            cur.push_back(a < b ? Key(a, b) : Key(b, a));
        }
        std::sort(cur.begin(), cur.end());
        // Enter, stay and exit all land on the trigger's counter.
        auto note = [&](const Key& k) {
            // The first object with a positive index is charged. A crate on the ground has the
            // default -1 on both sides, which max turns into slot 0.
            ++counts[k.first->getUserIndex() > 0 ? k.first->getUserIndex()
                                                 : std::max(0, k.second->getUserIndex())];
        };
        size_t i = 0, j = 0;
        // Merges the two sorted lists: a pair only in prev has ended, one only in cur is new, one
        // in both goes on. With prev {A, B} and cur {B, C} it notes A, B and C once each.
        while (i < prev.size() || j < cur.size()) {
            if (j == cur.size() || (i < prev.size() && prev[i] < cur[j])) {
                note(prev[i++]);
            } else if (i == prev.size() || cur[j] < prev[i]) {
                note(cur[j++]);
            } else {
                note(cur[j++]);
                ++i;
            }
        }
        prev.swap(cur);
    };
    int n = 0;
    for (; n < 200; ++n) step(n);
    for (auto _ : state) step(n++);
    benchmark::DoNotOptimize(counts.data());
    // The hero, the objects and their shapes are destroyed before the world, whose destructor
    // still walks its object list, so they must leave it first.
    world.removeCollisionObject(&hero);
    for (auto& o : objects) world.removeCollisionObject(o.get());
}
BENCHMARK(PhysicsStepBare)->Name("PhysicsStep/bare")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sq
