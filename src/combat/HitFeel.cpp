#include "combat/HitFeel.h"

#include <algorithm>
#include <ranges>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/effects/Breakable.h"
#include "platform/effects/CameraShake.h"
#include "platform/effects/HitStop.h"
#include "platform/input/Rumble.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"

namespace sq {

namespace {

float Unit(const JsonReader& r, const char* field) {
    float v = r.NotNegative(field);
    if (v > 1) r.Fail(field, "must be between 0 and 1");
    return v;
}

int Frames(const JsonReader& r, const char* field) {
    int v = r.Int(field);
    if (v < 0 || v > 30) r.Fail(field, "must be from 0 to 30 frames");
    return v;
}

}  // namespace

FeelTuning FeelTuning::FromJson(const JsonReader& r) {
    FeelTuning t;
    const JsonReader s = r.Object("shake");
    t.shake = {s.NotNegative("maxOffset"),       s.NotNegative("maxRoll"), s.NotNegative("frequency"),
               s.NotNegative("decay"),           Unit(s, "cap"),           Unit(s, "carLanding"),
               s.NotNegative("carLandingReach"), Unit(s, "blast"),         Unit(s, "heavyHit")};
    t.victoryOrbitSeconds = r.NotNegative("victoryOrbitSeconds");
    t.heavyHitDamage = r.NotNegative("heavyHitDamage");
    t.carLandingSpeed = r.NotNegative("carLandingSpeed");
    const JsonReader f = r.Object("hitStopFrames");
    t.blowStopFrames = Frames(f, "blow");
    t.carStopFrames = Frames(f, "car");
    const JsonReader b = r.Object("rumble");
    t.hitRumble = Unit(b, "hitStrength");
    t.hitRumbleSeconds = b.NotNegative("hitSeconds");
    t.carRumble = Unit(b, "carStrength");
    t.carRumbleSeconds = b.NotNegative("carSeconds");
    t.heavyRumble = Unit(b, "heavyStrength");
    t.heavyRumbleSeconds = b.NotNegative("heavySeconds");
    const JsonReader k = r.Object("breaking");
    t.breaking = {k.Positive("pieceSize"),      k.NotNegative("burst"), k.NotNegative("lifetime"),
                  k.NotNegative("sinkSeconds"), k.Int("maxChunks"),     k.Positive("furnitureBreakSpeed"),
                  k.Strings("carLandingParts")};
    if (t.breaking.maxChunks < 0 || t.breaking.maxChunks > 500) k.Fail("maxChunks", "must be from 0 to 500");
    return t;
}

const FeelTuning* FeelTuning::Load() {
    return Resources::Shared<FeelTuning>("feel");
}

HitFeel* HitFeel::Of(Scene& scene) {
    HitFeel* feel = scene.FindObjectOfType<HitFeel>();
    return feel && feel->isActiveAndEnabled() && FeelTuning::Load() ? feel : nullptr;
}

void HitFeel::Start() {
    const FeelTuning* t = FeelTuning::Load();
    if (!t || !shake) return;
    CameraShake& s = *shake;
    s.maxOffset = t->shake.maxOffset;
    s.maxRoll = t->shake.maxRoll;
    s.frequency = t->shake.frequency;
    s.decay = t->shake.decay;
    s.cap = t->shake.cap;
}

void HitFeel::Buzz(float strength, float seconds) {
    // The player's "Vibration" setting turns every buzz off, the controller's and the phone's.
    if (Settings::Get("Vibration") != "off") Rumble::Play(strength, seconds);
}

void HitFeel::Blow(Scene& scene, GameObject& attacker, GameObject& victim) {
    HitFeel* feel = Of(scene);
    if (!feel) return;
    const FeelTuning& t = *FeelTuning::Load();
    HitStop::Freeze(attacker, t.blowStopFrames);
    HitStop::Freeze(victim, t.blowStopFrames);
    if (attacker.CompareTag("Player") || victim.CompareTag("Player")) Buzz(t.hitRumble, t.hitRumbleSeconds);
}

void HitFeel::CarStrike(Scene& scene, GameObject& victim) {
    HitFeel* feel = Of(scene);
    if (!feel) return;
    const FeelTuning& t = *FeelTuning::Load();
    HitStop::Freeze(victim, t.carStopFrames);
    Buzz(t.carRumble, t.carRumbleSeconds);
}

Breakable& HitFeel::MakeBreakable(GameObject& o, float breakSpeed) {
    Breakable& b = o.AddComponent<Breakable>();
    if (const FeelTuning* t = FeelTuning::Load()) {
        const FeelTuning::Breaking& k = t->breaking;
        b.pieceSize = k.pieceSize;
        b.burst = k.burst;
        b.lifetime = k.lifetime;
        b.sinkSeconds = k.sinkSeconds;
        b.maxChunks = k.maxChunks;
    }
    b.breakSpeed = breakSpeed;
    return b;
}

void HitFeel::MakeFurnitureBreakable(GameObject& o) {
    if (const FeelTuning* t = FeelTuning::Load()) MakeBreakable(o, t->breaking.furnitureBreakSpeed);
}

void HitFeel::MakeCarPartsBreakable(GameObject& car) {
    const FeelTuning* t = FeelTuning::Load();
    if (!t) return;
    for (Transform* part : car.GetComponentsInChildren<Transform>(true))
        if (std::ranges::find(t->breaking.carLandingParts, part->gameObject().name) !=
            t->breaking.carLandingParts.end())
            MakeBreakable(part->gameObject());
}

void HitFeel::CarLanding(Scene& scene, GameObject& car, float speed) {
    HitFeel* feel = Of(scene);
    if (!feel) return;
    const FeelTuning& t = *FeelTuning::Load();
    if (speed < t.carLandingSpeed) return;
    for (Breakable* part : car.GetComponentsInChildren<Breakable>()) part->Break();
    if (!feel->player || t.shake.carLandingReach <= 0) return;
    float distance = glm::length(car.transform().position() - feel->player->transform().position());
    float nearness = 1.f - distance / t.shake.carLandingReach;
    if (nearness <= 0) return;
    if (feel->shake) feel->shake->AddTrauma(t.shake.carLanding * nearness);
    Buzz(t.carRumble * nearness, t.carRumbleSeconds);
}

void HitFeel::Blast(Scene& scene) {
    HitFeel* feel = Of(scene);
    if (feel && feel->shake) feel->shake->AddTrauma(FeelTuning::Load()->shake.blast);
}

void HitFeel::PlayerHurt(Scene& scene, float damage) {
    HitFeel* feel = Of(scene);
    if (!feel) return;
    const FeelTuning& t = *FeelTuning::Load();
    if (damage < t.heavyHitDamage) return;
    if (feel->shake) feel->shake->AddTrauma(t.shake.heavyHit);
    Buzz(t.heavyRumble, t.heavyRumbleSeconds);
}

}  // namespace sq
