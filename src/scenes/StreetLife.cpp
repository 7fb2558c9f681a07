#include "scenes/StreetLife.h"

#include "combat/Destroy.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/CarBuilder.h"
#include "scenes/CityProps.h"
#include "scenes/FireWhenNear.h"
#include "scenes/HideAfter.h"
#include "scenes/TrafficLight.h"

namespace sq {

namespace {

// A gout of flame where the monster stands: shown by the queue's fire pieces, gone after a moment.
GameObject& FireAtPlayer(Scene& s) {
    GameObject& o = s.CreateGameObject("FireAtPlayer");
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.looping = false;
    p.duration = 0.4f;
    p.emissionRate = 160;
    p.startColor = {1, 0.66f, 0.18f, 1};
    p.endColor = {0.6f, 0.12f, 0.05f, 0};
    p.startSpeed = 4;
    p.startLifetime = 0.7f;
    p.startSize = 0.7f;
    p.endSize = 0.2f;
    p.spreadAngle = 35;
    p.emitRadius = 0.8f;
    p.maxParticles = 90;
    o.AddComponent<HideAfter>().seconds = 1.2f;
    o.SetActive(false);
    return o;
}

}  // namespace

void BuildStreetLife(Scene& s, GameObject& player) {
    const CityProps& props = CityProps::Get();
    GameObject& street = s.CreateGameObject("StreetLife");
    Transform& t = street.transform();

    GameObject& light = s.CreateGameObject("StopLine", &t);
    light.tag = "Car1";
    auto& zone = light.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {2.4f, 1.4f, 1.f};
    light.AddComponent<Rigidbody>().SetIsKinematic(true);  // moved by code, so the sensors see it come and go
    light.AddComponent<TrafficLight>().stopAt = props.stopLine;

    GameObject& fire = FireAtPlayer(s);
    int paint = 3;
    for (const TrafficStart& start : props.queue) {
        GameObject& route = CarBuilder::Route(s, t, props.queueLoop, start.firstWaypoint);
        GameObject& car = CarBuilder::Queued(s, t, start, paint++, route.transform());
        auto& shot = car.AddComponent<class Destroy>();
        shot.Player = player;
        shot.Fire = fire;
        car.AddComponent<FireWhenNear>().target = player;
    }
    CarBuilder::Bus(s, t, props.bus);
}

}  // namespace sq
