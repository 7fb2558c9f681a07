// The city's cars: parked ones the monster can lift and throw, traffic that drives the ring and can be
// wrecked.
#include <gtest/gtest.h>

#include <cmath>

#include "CityWorld.h"
#include "combat/KillEverything.h"
#include "combat/NavMeshMovementTraffic.h"
#include "combat/ThrowingCarModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/city/CarBuilder.h"
#include "scenes/city/CityLayout.h"

namespace sq {
namespace {

using test::CityWorld;

// How far a ground point lies outside a car's footprint.
float OutsideFootprint(const GameObject& car, Vec3 point) {
    // The point is given the car's own height, so a difference in level does not count, and is
    // then turned into the car's axes, so the box test below works whichever way the car faces.
    Vec3 local = car.transform().InverseTransformPoint({point.x, car.transform().position().y, point.z});
    // Takes how far the point passes the half size on each axis, with 0 where it does not. With
    // half sizes 1 and 2, a point at (1.3, 2.4) leaves (0.3, 0.4), a distance of 0.5; a point
    // inside the footprint gives 0.
    Vec2 out = glm::max(
        glm::abs(Vec2(local.x, local.z)) - Vec2(CarBuilder::kSize.x, CarBuilder::kSize.z) * 0.5f, Vec2(0));
    return glm::length(out);
}

// Walks through the parts a parked car needs for the throw: its tag, two solid colliders, a body
// moved by physics, and a module that points to a kill zone.
TEST(CityParkedCars, AreBuiltToBeLiftedAndThrown) {
    CityWorld city;
    // Without a minimum count, an empty list would let the loop below pass with nothing checked.
    ASSERT_GE(city.parts.parkedCars.size(), 10u);
    for (const Ref<GameObject>& ref : city.parts.parkedCars) {
        GameObject& car = *ref;
        SCOPED_TRACE(car.path() + " at " + std::to_string(car.transform().position().x) + ", " +
                     std::to_string(car.transform().position().z));
        EXPECT_EQ(car.tag, "LiftCar");
        auto* body = car.GetComponent<BoxCollider>();
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->isTrigger);
        auto* rigidbody = car.GetComponent<Rigidbody>();
        ASSERT_TRUE(rigidbody);
        // A parked car is moved by physics, unlike the traffic cars, whose bodies are kinematic.
        EXPECT_FALSE(rigidbody->isKinematic());
        ASSERT_GE(car.transform().childCount(), 2);
        // The second collider is found by its place among the children, so reordering the car's
        // children breaks this lookup. The count is asserted first so that index 1 exists.
        auto* second = car.transform().GetChild(1)->gameObject().GetComponent<BoxCollider>();
        ASSERT_TRUE(second);
        EXPECT_FALSE(second->isTrigger);
        auto* module = car.GetComponent<ThrowingCarModule>();
        ASSERT_TRUE(module);
        // These pointers are asserted rather than expected, because the lines after them
        // dereference them.
        ASSERT_TRUE(module->enemyKiller);
        auto* zone = module->enemyKiller->GetComponent<BoxCollider>();
        ASSERT_TRUE(zone);
        EXPECT_TRUE(zone->isTrigger);
        EXPECT_FALSE(zone->enabled()) << "the kill zone waits for the throw";
        auto* kill = module->enemyKiller->GetComponent<KillEverything>();
        ASSERT_TRUE(kill);
        EXPECT_TRUE(kill->CarExplosion) << "a traffic car it wrecks must have its sound";
        const Vec3 p = car.transform().position();
        EXPECT_TRUE(CityLayout::Get().OnRoad(p.x, p.z));
    }
}

TEST(CityParkedCars, RestOnTheRoadUntilThrownAndThenTheirKillZoneSwitchesOn) {
    CityWorld city;
    std::vector<Vec3> before;
    for (const Ref<GameObject>& car : city.parts.parkedCars) before.push_back(car->transform().position());
    // The positions were taken before the first frame, so any sinking, sliding or bouncing during
    // these two seconds counts against the 5 cm allowed below.
    city.world.StepSeconds(2);
    for (size_t i = 0; i < before.size(); ++i) {
        const Transform& t = city.parts.parkedCars[i]->transform();
        EXPECT_LT(math::Distance(t.position(), before[i]), 0.05f) << t.gameObject().path() << " " << i;
        // An upward part of 0.999 allows a tilt of about 2.5 degrees.
        EXPECT_GT(t.up().y, 0.999f) << "still on its wheels, " << i;
    }
    auto& module = *city.parts.parkedCars.front()->GetComponent<ThrowingCarModule>();
    // The flag alone stands for the throw here; the module must notice it and enable the collider
    // within a single frame.
    module.thisCarIsThrown = true;
    city.world.Step();
    EXPECT_TRUE(module.enemyKiller->GetComponent<BoxCollider>()->enabled());
}

TEST(CityParkedCars, StandClearOfEveryStartAndSpawnPoint) {
    CityWorld city;
    // Each point is measured against each car, from the edge of the footprint and not from the
    // car's centre, so more than a metre of free ground is left beside the body.
    for (const auto& [what, p] : CityWorld::RecordPoints())
        for (const Ref<GameObject>& car : city.parts.parkedCars)
            EXPECT_GT(OutsideFootprint(*car, p), 1.f)
                << what << " by " << car->transform().position().x << ", " << car->transform().position().z;
}

// First checks how the traffic cars are set up, then follows them frame by frame.
TEST(CityTraffic, CarsDriveTheRingWithoutLeavingTheRoad) {
    CityWorld city;
    ASSERT_GE(city.parts.trafficCars.size(), 3u);
    NavWorld& nav = city.nav();
    for (const Ref<GameObject>& car : city.parts.trafficCars) {
        EXPECT_EQ(car->tag, "Car");
        ASSERT_TRUE(car->GetComponent<BoxCollider>());
        EXPECT_FALSE(car->GetComponent<BoxCollider>()->isTrigger) << "weapons' triggers must meet it";
        ASSERT_TRUE(car->GetComponent<Rigidbody>());
        EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic());
        EXPECT_EQ(car->GetComponent<NavMeshAgent>()->areaMask, kNavRoadMask);
        ASSERT_TRUE(car->GetComponent<NavMeshMovementTraffic>()->DestructionPrefab);
        // The wreck is kept as an inactive object, so it is not part of the scene until a car is
        // destroyed.
        EXPECT_FALSE(car->GetComponent<NavMeshMovementTraffic>()->DestructionPrefab->activeSelf());
    }
    // last and driven share their index with parts.trafficCars, which the loop below relies on.
    std::vector<Vec3> last;
    std::vector<float> driven(city.parts.trafficCars.size(), 0.f);
    for (const Ref<GameObject>& car : city.parts.trafficCars) last.push_back(car->transform().position());
    for (int frame = 0; frame < 600; ++frame) {
        city.world.Step();
        for (size_t i = 0; i < last.size(); ++i) {
            const Vec3 p = city.parts.trafficCars[i]->transform().position();
            // Adds up the path frame by frame, so a car that goes round the ring and comes back to
            // its start still counts the whole way.
            driven[i] += math::Distance(p, last[i]);
            last[i] = p;
            Vec3 found;
            // The layout's roads and the navmesh's road area are asked separately, and both must
            // agree. The assertion ends the test at the first frame off the road.
            const bool onRoad =
                CityLayout::Get().OnRoad(p.x, p.z) && nav.SamplePosition(p, 1.f, found, kNavRoadMask);
            ASSERT_TRUE(onRoad) << "car " << i << " left the road at " << p.x << ", " << p.z << " in frame "
                                << frame;
        }
    }
    // 30 m in 600 frames is an average of 0.05 m a frame, enough to show up a car that is stuck.
    for (size_t i = 0; i < driven.size(); ++i) EXPECT_GT(driven[i], 30.f) << "car " << i;
}

TEST(CityTraffic, ACarWithoutWaypointsStaysParked) {
    CityWorld city;
    GameObject& car = *city.parts.trafficCars.front();
    car.GetComponent<NavMeshMovementTraffic>()->MovingPoints = nullptr;  // before it starts
    const Vec3 at = car.transform().position();
    city.world.StepSeconds(3);
    const Vec3 now = car.transform().position();
    // The height is left out, so a car settling onto the ground does not count as driving.
    EXPECT_LT(glm::length(Vec2(now.x - at.x, now.z - at.z)), 0.3f);
}

TEST(CityTraffic, AKillZoneWrecksACarIntoASmokingCopyOfTheTemplate) {
    CityWorld city;
    GameObject& car = *city.parts.trafficCars.front();
    // The handle is taken while the car exists and reads as false once the object is gone. The
    // plain reference must not be used after the car is wrecked.
    const Ref<GameObject> carRef = car;
    GameObject& zone = city.world.Create("KillZone");
    zone.transform().SetPosition(car.transform().position());
    auto& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    // The box is centred on the car and reaches 4 m from the middle along x and z, so the car is
    // still inside it if it drives on a little.
    box.size = {8, 3, 8};
    zone.AddComponent<KillEverything>().CarExplosion =
        car.scene().Find("City/CarExplosion")->GetComponent<AudioSource>();
    // Copied before the frames run, because the car cannot be asked for its position afterwards.
    const Vec3 at = car.transform().position();
    city.world.Step(10);

    EXPECT_FALSE(carRef) << "the car is gone";
    std::vector<GameObject*> wrecks;
    // Inactive objects are skipped, so the hidden template cannot be counted as a wreck.
    for (const auto& o : city.world.scene().objects())
        if (o->name.starts_with("CarWreck") && o->activeInHierarchy()) wrecks.push_back(o.get());
    ASSERT_EQ(wrecks.size(), 1u);
    EXPECT_LT(math::Distance(wrecks.front()->transform().position(), at), 3.f);
    EXPECT_FALSE(city.parts.wreckTemplate->activeSelf()) << "the template stays hidden for the next wreck";
}

}  // namespace
}  // namespace sq
