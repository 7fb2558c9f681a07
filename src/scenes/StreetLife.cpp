#include "scenes/StreetLife.h"

#include "combat/Destroy.h"
#include "platform/core/HideAfter.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"
#include "scenes/CarBuilder.h"
#include "scenes/CityProps.h"
#include "scenes/FireWhenNear.h"
#include "scenes/TrafficLight.h"

namespace sq {

namespace {

// The street's tuning, from "street.json". The queue is narrower than the ring's cars (its two lanes run
// close, and the crowd must not push them apart) and keeps to its points more closely (its loop turns
// tightly at each end).
struct StreetTuning {
    CarBuilder::Drive queue{};
    float redSeconds = 0, greenSeconds = 0;
    float fireRange = 0, fireEvery = 0;

    static StreetTuning FromJson(const JsonReader& r) {
        StreetTuning t;
        const JsonReader q = r.Object("queue");
        t.queue = {q.Float("speed"), q.Float("acceleration"), q.Float("turnRate"), q.Float("radius"),
                   q.Float("nextPointWithin")};
        const JsonReader light = r.Object("light");
        t.redSeconds = light.Float("redSeconds");
        t.greenSeconds = light.Float("greenSeconds");
        const JsonReader fire = r.Object("fire");
        t.fireRange = fire.Float("range");
        t.fireEvery = fire.Float("everySeconds");
        Positive(q, "speed", t.queue.speed);
        Positive(q, "radius", t.queue.radius);
        Positive(q, "nextPointWithin", t.queue.switchDistance);
        Positive(light, "redSeconds", t.redSeconds);
        Positive(light, "greenSeconds", t.greenSeconds);
        Positive(fire, "everySeconds", t.fireEvery);
        return t;
    }
    static void Positive(const JsonReader& r, const char* field, float v) {
        if (!(v > 0)) r.Fail(field, "must be above 0");
    }
};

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
    // A bad file was named with its field; the street stays empty and the level plays on.
    const StreetTuning* tuning = Resources::Shared<StreetTuning>("street");
    if (!tuning) return;
    const CityProps& props = CityProps::Get();
    GameObject& street = s.CreateGameObject("StreetLife");
    Transform& t = street.transform();

    GameObject& light = s.CreateGameObject("StopLine", &t);
    light.tag = "Car1";
    auto& zone = light.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {2.4f, 1.4f, 1.f};
    light.AddComponent<Rigidbody>().SetIsKinematic(true);  // moved by code, so the sensors see it come and go
    auto& cycle = light.AddComponent<TrafficLight>();
    cycle.stopAt = props.stopLine;
    cycle.redSeconds = tuning->redSeconds;
    cycle.greenSeconds = tuning->greenSeconds;

    GameObject& fire = FireAtPlayer(s);
    int paint = 3;
    for (const TrafficStart& start : props.queue) {
        GameObject& route = CarBuilder::Route(s, t, props.queueLoop, start.firstWaypoint);
        GameObject& car = CarBuilder::Queued(s, t, start, paint++, route.transform(), tuning->queue);
        auto& shot = car.AddComponent<class Destroy>();
        shot.Player = player;
        shot.Fire = fire;
        auto& watch = car.AddComponent<FireWhenNear>();
        watch.target = player;
        watch.range = tuning->fireRange;
        watch.every = tuning->fireEvery;
    }
    CarBuilder::Bus(s, t, props.bus);
}

}  // namespace sq
