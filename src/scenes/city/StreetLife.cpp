#include "scenes/city/StreetLife.h"

#include "combat/Destroy.h"
#include "combat/FireWhenNear.h"
#include "combat/TrafficLight.h"
#include "platform/core/HideAfter.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"
#include "scenes/city/CarBuilder.h"
#include "scenes/city/CityProps.h"

namespace sq {

namespace {

// What street.json may hold. The queue's cars are agents of the crowd, whose largest is 2 m across the
// middle; a wider one would have the crowd look for neighbours over the whole city every frame.
constexpr FieldRange kStreetRanges[] = {
    {"queue.speed", FieldRange::Number, 0.1, 30, "m/s"},
    {"queue.acceleration", FieldRange::Number, 0, 100, "m/s²"},
    {"queue.turnRate", FieldRange::Number, 0, 1440, "degrees a second"},
    {"queue.radius", FieldRange::Number, 0.1, 2, "m"},
    {"queue.nextPointWithin", FieldRange::Number, 0.1, 20, "m"},
    {"light.redSeconds", FieldRange::Number, 0.1, 600, "seconds"},
    {"light.greenSeconds", FieldRange::Number, 0.1, 600, "seconds"},
    {"fire.range", FieldRange::Number, 0, 100, "m"},
    {"fire.everySeconds", FieldRange::Number, 0.1, 600, "seconds"},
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

StreetTuning StreetTuning::FromJson(const JsonReader& r) {
    r.UseRanges(kStreetRanges);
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
    return t;
}

const StreetTuning* StreetTuning::Load() {
    return Resources::Shared<StreetTuning>("street");
}

void BuildStreetLife(Scene& s, GameObject& player) {
    // A bad file was named with its field; the street stays empty and the level plays on.
    const StreetTuning* tuning = StreetTuning::Load();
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
