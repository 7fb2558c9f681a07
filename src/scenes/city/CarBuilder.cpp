/*
 * Assembles cars, their wreck and a bus from coloured boxes and cylinders, each with the colliders
 * and components its role needs. Heights inside a car are measured from its pivot, 0.7 m above the
 * road at y = 0, so a car and the wreck can swap places at the same height. Moving cars share one
 * recipe for body, agent and waypoint follower; the traffic and queue variants then add their tag
 * and their own parts. Route and wreck must exist before a traffic car is built, because the car
 * is handed references to both.
 */
#include "scenes/city/CarBuilder.h"

#include <string>

#include "combat/CarTrigger.h"
#include "combat/DestroyCar.h"
#include "combat/DriveWithWheels.h"
#include "combat/HitFeel.h"
#include "combat/KillEverything.h"
#include "combat/NavMeshMovementTraffic.h"
#include "combat/ThrowingCarModule.h"
#include "combat/WheelRotation.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/city/CityKit.h"
#include "scenes/city/Solid.h"
#include "scenes/fighters/FighterParts.h"
#include "scenes/level/ParticlePresets.h"

namespace sq {

namespace {

using Shape = FighterParts::Shape;

// The road's height seen from a car's pivot: -1.4 / 2 = -0.7. Adding it to a height above the road
// gives a part's local y, so this offset moves with kSize.
constexpr float kGround = -CarBuilder::kPivotHeight;
constexpr float kWheelRadius = 0.35f;
// Goes to the parked car alone; the driven cars and the bus are kinematic, so they are not pushed
// by forces.
constexpr float kParkedMass = 900.f;
// The kill zone reaches a little past the body, so a car landing beside an enemy still catches it.
constexpr Vec3 kKillZone{2.8f, 2.2f, 5.4f};
// The queue's sensor: the lane just ahead of the nose, about a car's length.
constexpr Vec3 kSensor{1.9f, 1.2f, 3.5f};
constexpr Vec3 kBusSize{2.4f, 3.0f, 10.f};

// Sets the pivot's height for every car here, which is why callers must measure colliders and
// parts from the car's middle and not from its underside.
GameObject& Root(Scene& scene, Transform& parent, const std::string& name, const PropPlace& place) {
    GameObject& root = scene.CreateGameObject(name, &parent);
    root.transform().SetPosition({place.x, CarBuilder::kPivotHeight, place.z});
    root.transform().SetEulerAngles({0, place.yaw, 0});
    return root;
}

// Body, cabin, roof, lights and four wheels; the wheels turn on a car that drives.
GameObject& Model(GameObject& car, int paint, bool driving) {
    const CityKit& kit = CityKit::Get();
    // The paint number may be a running count: with 5 paints, car 7 gets paint 2. The palette must
    // not be empty, since the modulo would divide by zero.
    const auto& body = kit.carPaints[static_cast<size_t>(paint) % kit.carPaints.size()];
    GameObject& model = car.scene().CreateGameObject("Model", &car.transform());
    // The three parts stack without a gap: the body spans -0.45 to 0.2, the cabin 0.2 to 0.65, and
    // the roof ends at 0.7, the top of kSize. Changing one height means moving the parts above it.
    FighterParts::Add(&model, "Body", Shape::Box, body, {0, -0.125f, 0}, {1.9f, 0.65f, 4.4f});
    FighterParts::Add(&model, "Cabin", Shape::Box, kit.carGlass, {0, 0.425f, -0.25f}, {1.7f, 0.45f, 2.3f});
    FighterParts::Add(&model, "Roof", Shape::Box, body, {0, 0.67f, -0.25f}, {1.74f, 0.06f, 2.1f});
    for (float x : {-0.6f, 0.6f}) {
        FighterParts::Add(&model, "Headlight", Shape::Box, kit.headlight, {x, 0, 2.2f},
                          {0.36f, 0.15f, 0.06f});
        FighterParts::Add(&model, "Taillight", Shape::Box, kit.taillight, {x, 0.02f, -2.2f},
                          {0.36f, 0.12f, 0.06f});
    }
    // A tyre 0.28 m wide centred at 0.86 ends at 1.0, half of kSize.x, so wheels set further out
    // would stick out of the car's collider.
    for (float x : {-0.86f, 0.86f})
        for (float z : {-1.4f, 1.4f}) {
            // The hub turns about its own x; the tyre lies on its side beneath it.
            GameObject& hub = car.scene().CreateGameObject("Wheel", &model.transform());
            // The hub sits one radius above the road, at -0.7 + 0.35 = -0.35, so the tyre just
            // touches the ground.
            hub.transform().SetLocalPosition({x, kGround + kWheelRadius, z});
            FighterParts::Add(&hub, "Tyre", Shape::Cylinder, kit.tyre, {0, 0, 0},
                              {kWheelRadius * 2, 0.28f, kWheelRadius * 2}, {0, 0, 90});
            if (driving) hub.AddComponent<WheelRotation>();
        }
    return model;
}

// A car that its agent carries round the loop of `route`'s children on the road area: solid, so the weapons'
// trigger volumes meet it; carried, so kinematic.
GameObject& Driven(Scene& scene, Transform& parent, const char* name, const TrafficStart& start,
                   Transform& route, const CarBuilder::Drive& drive) {
    GameObject& car = Root(scene, parent, name, start.place);
    Solid(car, CarBuilder::kSize);
    car.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& agent = car.AddComponent<NavMeshAgent>();
    // Streets are the navmesh's road area and the blocks its walking area, so this mask keeps a
    // car from cutting a corner over the pavement.
    agent.areaMask = kNavRoadMask;
    agent.speed = drive.speed;
    agent.acceleration = drive.acceleration;
    agent.angularSpeed = drive.angularSpeed;
    agent.radius = drive.radius;
    agent.height = CarBuilder::kSize.y;
    // The agent follows the navmesh surface while the pivot is in the car's middle; without this
    // lift the car would sink by half its height.
    agent.baseOffset = CarBuilder::kPivotHeight;
    auto& traffic = car.AddComponent<NavMeshMovementTraffic>();
    traffic.MovingPoints = route;
    traffic.targetSwitchDistance = drive.switchDistance;
    return car;
}

}  // namespace

GameObject& CarBuilder::Parked(Scene& scene, Transform& parent, const PropPlace& place, int paint,
                               const Ref<AudioSource>& explosion) {
    GameObject& car = Root(scene, parent, "ParkedCar", place);
    car.tag = "LiftCar";
    // The body's box reaches down to the wheels' bottom, so the car rests on the road.
    Solid(car, {1.9f, 0.9f, 4.4f}, {0, kGround + 0.45f, 0});
    // Not made kinematic, unlike the driven cars: this one has to fall, be lifted and be thrown,
    // so its mass counts.
    car.AddComponent<Rigidbody>().SetMass(kParkedMass);
    HitFeel::MakeCarPartsBreakable(Model(car, paint, false));
    GameObject& frame = scene.CreateGameObject("Frame", &car.transform());
    // The root's box stops at 0.2, the top of the body panel; this one goes on from the road to
    // 0.65 and so takes in the cabin. It is 0.1 m narrower and shorter, which leaves the root's
    // box outermost at the sides and bumpers.
    Solid(frame, {1.8f, 1.35f, 4.3f}, {0, kGround + 0.675f, 0});
    GameObject& killer = scene.CreateGameObject("enemyKiller", &car.transform());
    auto& zone = Solid(killer, kKillZone);
    zone.isTrigger = true;
    // Just the collider is switched off. The object and its component stay active, so enabling the
    // collider is enough to arm the zone.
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
    // Switched off before its parts are added; otherwise its collider, smoke and flames would be
    // live at the scene's origin.
    wreck.SetActive(false);
    // Lower than a whole car: it spans -0.7 to 0.4, resting on the road when the wreck stands at
    // the car's pivot height. The smoke starts at its top.
    Solid(wreck, {1.9f, 1.1f, 4.4f}, {0, kGround + 0.55f, 0});
    GameObject& model = scene.CreateGameObject("Model", &wreck.transform());
    FighterParts::Add(&model, "Body", Shape::Box, kit.charred, {0, kGround + 0.5f, 0}, {1.9f, 0.6f, 4.3f},
                      {0, 0, 3});
    FighterParts::Add(&model, "Cabin", Shape::Box, kit.rust, {0.05f, kGround + 0.95f, -0.3f},
                      {1.6f, 0.32f, 2.1f}, {4, 0, -5});
    // Rims 0.5 m across, centred 0.25 m up, stand on the road where the 0.7 m tyres were.
    for (float x : {-0.86f, 0.86f})
        for (float z : {-1.4f, 1.4f})
            FighterParts::Add(&model, "Rim", Shape::Cylinder, kit.charred, {x, kGround + 0.25f, z},
                              {0.5f, 0.2f, 0.5f}, {0, 0, 90});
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
    // The four values leave switchDistance at its default of 5 m. At 6 m/s² the car needs about
    // 1.3 s to reach its 8 m/s.
    GameObject& car =
        Driven(scene, parent, "TrafficCar", start, route, {kTrafficSpeed, 6.f, 200.f, kTrafficRadius});
    car.tag = "Car";
    // Relies on Driven having added the component. Each traffic car refers to the same template,
    // so the template itself must stay unchanged.
    car.GetComponent<NavMeshMovementTraffic>()->DestructionPrefab = wreck;
    Model(car, paint, true);
    return car;
}

GameObject& CarBuilder::Queued(Scene& scene, Transform& parent, const TrafficStart& start, int paint,
                               Transform& route, const Drive& drive) {
    GameObject& car = Driven(scene, parent, "StreetCar", start, route, drive);
    car.tag = "Car1";
    car.AddComponent<DriveWithWheels>();
    // The sensor is a child of its own, untagged, with the model below it: a sensor on the car's root would
    // also hear the sensor of the car behind touching the body, and the leader would wait for its follower.
    GameObject& sensor = scene.CreateGameObject("Sensor", &car.transform());
    // The centre lies at 2.2 + 1.75 + 0.2 = 4.15, so the zone covers 2.4 to 5.9 m ahead of the
    // pivot and starts 0.2 m clear of the car's own nose. The offset is in the collider, not in
    // the object's position, so the model hung below stays lined up with the car.
    auto& zone = Solid(sensor, kSensor, {0, 0, kSize.z / 2 + kSensor.z / 2 + 0.2f});
    zone.isTrigger = true;
    sensor.AddComponent<CarTrigger>();
    Model(sensor, paint, true);
    return car;
}

GameObject& CarBuilder::Bus(Scene& scene, Transform& parent, const PropPlace& place) {
    const CityKit& kit = CityKit::Get();
    GameObject& bus = scene.CreateGameObject("ParkedBus", &parent);
    // Placed by hand because the bus is 3 m tall: its pivot belongs at 1.5 m, not at the car's 0.7
    // m.
    bus.transform().SetPosition({place.x, kBusSize.y / 2, place.z});
    bus.transform().SetEulerAngles({0, place.yaw, 0});
    Solid(bus, kBusSize);
    // A body of its own, and a thin skin around it that the monster walking into the bus enters.
    bus.AddComponent<Rigidbody>().SetIsKinematic(true);
    // The skin stands 0.15 m out from each side, so a body stopped by the solid box is already
    // inside the trigger.
    Solid(bus, kBusSize + Vec3(0.3f, 0.1f, 0.3f)).isTrigger = true;
    const float floor = -kBusSize.y / 2;
    GameObject& model = scene.CreateGameObject("Model", &bus.transform());
    const auto& paint = kit.carPaints[2 % kit.carPaints.size()];
    HitFeel::MakeBreakable(model);
    FighterParts::Add(&model, "Body", Shape::Box, paint, {0, 0.15f, 0}, {2.4f, 2.3f, 10.f});
    // The glass is 2.44 m wide against the body's 2.4 m; the 2 cm on each side keep it from being
    // buried in the paint.
    FighterParts::Add(&model, "Windows", Shape::Box, kit.carGlass, {0, 0.65f, 0}, {2.44f, 0.8f, 9.f});
    FighterParts::Add(&model, "Windscreen", Shape::Box, kit.carGlass, {0, 0.45f, 4.98f}, {2.1f, 1.3f, 0.06f});
    for (float x : {-1.05f, 1.05f})
        for (float z : {-3.4f, 3.4f})
            FighterParts::Add(&model, "Tyre", Shape::Cylinder, kit.tyre, {x, floor + 0.5f, z},
                              {1.f, 0.3f, 1.f}, {0, 0, 90});
    // The broken bus: crumpled, blackened, smoking; shown in the bus's place when it breaks.
    GameObject& broken = scene.CreateGameObject("BrokenBus", &bus.transform());
    FighterParts::Add(&broken, "Body", Shape::Box, kit.charred, {0, floor + 0.9f, 0}, {2.4f, 1.5f, 9.6f},
                      {0, 0, 4});
    FighterParts::Add(&broken, "Roof", Shape::Box, kit.rust, {0.1f, floor + 1.8f, 0.8f}, {2.2f, 0.3f, 6.f},
                      {6, 0, -8});
    for (float x : {-1.05f, 1.05f})
        for (float z : {-3.4f, 3.4f})
            FighterParts::Add(&broken, "Rim", Shape::Cylinder, kit.charred, {x, floor + 0.35f, z},
                              {0.7f, 0.25f, 0.7f}, {0, 0, 90});
    Solid(broken, {2.4f, 1.8f, 9.6f}, {0, floor + 0.9f, 0});
    GameObject& smoke = scene.CreateGameObject("Smoke", &broken.transform());
    smoke.transform().SetLocalPosition({0, floor + 1.6f, 1.5f});
    ParticlePresets::Apply("WreckSmoke", smoke.AddComponent<ParticleSystem>());
    GameObject& blast = scene.CreateGameObject("Blast", &broken.transform());
    blast.transform().SetLocalPosition({0, 0, 0});
    ParticlePresets::Apply("WreckBlast", blast.AddComponent<ParticleSystem>());
    // Must be off before play starts, or the whole and the broken bus would overlap. As a child of
    // the root and not of "Model", it can be shown while the whole model is hidden.
    broken.SetActive(false);
    bus.AddComponent<DestroyCar>().ChildBus = broken.transform();
    return bus;
}

// Turns the loop by index: with 4 points and first = 3, Waypoint0 to Waypoint3 take points 3, 0, 1
// and 2. A first beyond the end wraps round, but it must not be negative. An empty loop gives a
// route without children and never reaches the modulo.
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
