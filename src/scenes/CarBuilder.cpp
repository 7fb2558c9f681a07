/*
 * Assembles the city's cars from simple shapes, colliders and behaviours: parked ones, ones that
 * drive a route, and the wreck a driving car is given as its DestructionPrefab. Parked and driving
 * cars share Root for their placing and Model for their looks, and differ in the physics and
 * components added around these. A car's pivot floats above the road, so many part heights are
 * counted up from kGround. The route and the wreck must be built before the traffic cars that
 * refer to them.
 */
#include "scenes/CarBuilder.h"

#include <string>

#include "combat/KillEverything.h"
#include "combat/NavMeshMovementTraffic.h"
#include "combat/ThrowingCarModule.h"
#include "combat/WheelRotation.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/CityKit.h"
#include "scenes/FighterParts.h"
#include "scenes/ParticlePresets.h"

namespace sq {

namespace {

using Shape = FighterParts::Shape;

// The road's height as seen from a car's pivot. A part's height above the road is added to this to
// get its local y.
constexpr float kGround = -CarBuilder::kPivotHeight;
constexpr float kWheelRadius = 0.35f;
constexpr float kParkedMass = 900.f;
// The kill zone reaches a little past the body, so a car landing beside an enemy still catches it.
constexpr Vec3 kKillZone{2.8f, 2.2f, 5.4f};

// The place is in world coordinates, whatever the parent's own position, and the pivot is lifted
// so that the wheels meet a road at y = 0.
GameObject& Root(Scene& scene, Transform& parent, const std::string& name, const PropPlace& place) {
    GameObject& root = scene.CreateGameObject(name, &parent);
    root.transform().SetPosition({place.x, CarBuilder::kPivotHeight, place.z});
    root.transform().SetEulerAngles({0, place.yaw, 0});
    return root;
}

BoxCollider& Box(GameObject& o, Vec3 size, Vec3 center = {0, 0, 0}) {
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.center = center;
    return box;
}

// Body, cabin, roof, lights and four wheels; the wheels turn on a car that drives.
GameObject& Model(GameObject& car, int paint, bool driving) {
    const CityKit& kit = CityKit::Get();
    // The remainder wraps large paint numbers: with 5 paints, number 7 picks the third. The list
    // must not be empty.
    const auto& body = kit.carPaints[static_cast<size_t>(paint) % kit.carPaints.size()];
    GameObject& model = car.scene().CreateGameObject("Model", &car.transform());
    // The parts stack up: the body spans y from -0.45 to 0.2, the cabin goes on from 0.2 to 0.65,
    // and the roof covers 0.64 to 0.7. Resizing one means moving those above it.
    FighterParts::Add(&model, "Body", Shape::Box, body, {0, -0.125f, 0}, {1.9f, 0.65f, 4.4f});
    FighterParts::Add(&model, "Cabin", Shape::Box, kit.carGlass, {0, 0.425f, -0.25f}, {1.7f, 0.45f, 2.3f});
    FighterParts::Add(&model, "Roof", Shape::Box, body, {0, 0.67f, -0.25f}, {1.74f, 0.06f, 2.1f});
    // The lamps are centred on the ends of the 4.4 long body, at z = 2.2 and -2.2, so half of each
    // stands out. The car's front is +z.
    for (float x : {-0.6f, 0.6f}) {
        FighterParts::Add(&model, "Headlight", Shape::Box, kit.headlight, {x, 0, 2.2f},
                          {0.36f, 0.15f, 0.06f});
        FighterParts::Add(&model, "Taillight", Shape::Box, kit.taillight, {x, 0.02f, -2.2f},
                          {0.36f, 0.12f, 0.06f});
    }
    for (float x : {-0.86f, 0.86f})
        for (float z : {-1.4f, 1.4f}) {
            // The hub turns about its own x; the tyre lies on its side beneath it.
            GameObject& hub = car.scene().CreateGameObject("Wheel", &model.transform());
            // The hub sits one radius above the road, so the tyre just touches it.
            hub.transform().SetLocalPosition({x, kGround + kWheelRadius, z});
            FighterParts::Add(&hub, "Tyre", Shape::Cylinder, kit.tyre, {0, 0, 0},
                              {kWheelRadius * 2, 0.28f, kWheelRadius * 2}, {0, 0, 90});
            if (driving) hub.AddComponent<WheelRotation>();
        }
    return model;
}

}  // namespace

GameObject& CarBuilder::Parked(Scene& scene, Transform& parent, const PropPlace& place, int paint,
                               const Ref<AudioSource>& explosion) {
    GameObject& car = Root(scene, parent, "ParkedCar", place);
    car.tag = "LiftCar";
    // The body's box reaches down to the wheels' bottom, so the car rests on the road.
    Box(car, {1.9f, 0.9f, 4.4f}, {0, kGround + 0.45f, 0});
    car.AddComponent<Rigidbody>().SetMass(kParkedMass);
    Model(car, paint, false);
    // A second box for the cabin's height: it starts at the road like the body's but reaches 1.35
    // up instead of 0.9. Being slightly narrower and shorter, it leaves the sides and ends to the
    // body's box.
    GameObject& frame = scene.CreateGameObject("Frame", &car.transform());
    Box(frame, {1.8f, 1.35f, 4.3f}, {0, kGround + 0.675f, 0});
    GameObject& killer = scene.CreateGameObject("enemyKiller", &car.transform());
    auto& zone = Box(killer, kKillZone);
    zone.isTrigger = true;
    // Starts switched off, so a car that is merely standing there catches nobody. The module gets
    // this object as its enemyKiller below.
    zone.SetEnabled(false);
    killer.AddComponent<KillEverything>().CarExplosion = explosion;
    auto& module = car.AddComponent<ThrowingCarModule>();
    module.enemyKiller = killer;
    module.explosion = explosion;
    return car;
}

GameObject& CarBuilder::WreckTemplate(Scene& scene) {
    const CityKit& kit = CityKit::Get();
    GameObject& wreck = scene.CreateGameObject("CarWreck");
    // Switched off before anything is added, so the template itself is not shown and its effects
    // do not play on it.
    wreck.SetActive(false);
    Box(wreck, {1.9f, 1.1f, 4.4f}, {0, kGround + 0.55f, 0});
    GameObject& model = scene.CreateGameObject("Model", &wreck.transform());
    // The small tilts set body and cabin askew, so the shape reads as crushed.
    FighterParts::Add(&model, "Body", Shape::Box, kit.charred, {0, kGround + 0.5f, 0}, {1.9f, 0.6f, 4.3f},
                      {0, 0, 3});
    FighterParts::Add(&model, "Cabin", Shape::Box, kit.rust, {0.05f, kGround + 0.95f, -0.3f},
                      {1.6f, 0.32f, 2.1f}, {4, 0, -5});
    // Bare rims 0.5 across replace the 0.7 tyres, so their centres sit only 0.25 above the road.
    for (float x : {-0.86f, 0.86f})
        for (float z : {-1.4f, 1.4f})
            FighterParts::Add(&model, "Rim", Shape::Cylinder, kit.charred, {x, kGround + 0.25f, z},
                              {0.5f, 0.2f, 0.5f}, {0, 0, 90});
    // Each effect has its own child so that it can be placed apart: smoke above the middle, flames
    // lower and towards the front, the blast at the pivot.
    GameObject& smoke = scene.CreateGameObject("Smoke", &wreck.transform());
    smoke.transform().SetLocalPosition({0, 0.4f, 0});
    ParticlePresets::Apply("WreckSmoke", smoke.AddComponent<ParticleSystem>());
    GameObject& fire = scene.CreateGameObject("Flames", &wreck.transform());
    fire.transform().SetLocalPosition({0, 0.2f, 0.6f});
    ParticlePresets::Apply("WreckFlames", fire.AddComponent<ParticleSystem>());
    GameObject& blast = scene.CreateGameObject("Blast", &wreck.transform());
    ParticlePresets::Apply("WreckBlast", blast.AddComponent<ParticleSystem>());
    return wreck;
}

GameObject& CarBuilder::Traffic(Scene& scene, Transform& parent, const TrafficStart& start, int paint,
                                Transform& route, GameObject& wreck) {
    GameObject& car = Root(scene, parent, "TrafficCar", start.place);
    car.tag = "Car";
    // Solid, so the weapons' trigger volumes meet it; carried by its agent, so kinematic.
    Box(car, kSize);
    car.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& agent = car.AddComponent<NavMeshAgent>();
    // Limits the agent to the road areas of the navigation mesh.
    agent.areaMask = kNavRoadMask;
    agent.speed = kTrafficSpeed;
    agent.acceleration = 6.f;
    agent.angularSpeed = 200.f;
    agent.radius = kTrafficRadius;
    agent.height = kSize.y;
    // Lifts the car above the mesh by the same height Root uses; without it the agent would hold
    // the pivot at road level and sink the wheels.
    agent.baseOffset = kPivotHeight;
    auto& traffic = car.AddComponent<NavMeshMovementTraffic>();
    traffic.MovingPoints = route;
    traffic.DestructionPrefab = wreck;
    Model(car, paint, true);
    return car;
}

// Lays out the loop's points as children in driving order, starting at `first` and wrapping round:
// with 4 points and `first` 3, the order is 3, 0, 1, 2. Cars can thus share a loop and start at
// different points. The names count from this route's own start, so Waypoint0 is point 3 here.
// `first` must not be negative; an empty loop gives a route without points.
GameObject& CarBuilder::Route(Scene& scene, Transform& parent, const std::vector<Vec3>& loop, int first) {
    GameObject& route = scene.CreateGameObject("TrafficRoute", &parent);
    const size_t n = loop.size();
    for (size_t k = 0; k < n; ++k) {
        GameObject& point = scene.CreateGameObject("Waypoint" + std::to_string(k), &route.transform());
        point.transform().SetPosition(loop[(static_cast<size_t>(first) + k) % n]);
    }
    return route;
}

}  // namespace sq
