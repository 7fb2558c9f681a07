/*
 * Turns reported moments of the fight into camera trauma, frozen fighters, broken parts and
 * rumble, scaled by the values in feel.json. Each report first asks Of for the scene's working
 * HitFeel and returns when there is none or the tuning did not load, which is why the reports
 * dereference the tuning without a check of their own. The Make calls need no HitFeel in the
 * scene: they prepare objects beforehand, and CarLanding later breaks the parts prepared on a car.
 */
#include "combat/HitFeel.h"

#include <algorithm>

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

// What a designer may write in feel.json. A shake's and a rumble's strengths are shares of the most there is.
constexpr FieldRange kFeelRanges[] = {
    {"shake.maxOffset", FieldRange::Number, 0, 2, "m"},
    {"shake.maxRoll", FieldRange::Number, 0, 45, "degrees"},
    {"shake.frequency", FieldRange::Number, 0, 60, "a second"},
    {"shake.decay", FieldRange::Number, 0, 20, "a second"},
    {"shake.cap", FieldRange::Number, 0, 1},
    {"shake.carLanding", FieldRange::Number, 0, 1},
    {"shake.carLandingReach", FieldRange::Number, 0, 200, "m"},
    {"shake.blast", FieldRange::Number, 0, 1},
    {"shake.heavyHit", FieldRange::Number, 0, 1},
    {"victoryOrbitSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"heavyHitDamage", FieldRange::Number, 0, 100000, "health"},
    {"carLandingSpeed", FieldRange::Number, 0, 100, "m/s"},
    {"hitStopFrames.blow", FieldRange::Whole, 0, 30, "frames"},
    {"hitStopFrames.car", FieldRange::Whole, 0, 30, "frames"},
    {"rumble.hitStrength", FieldRange::Number, 0, 1},
    {"rumble.hitSeconds", FieldRange::Number, 0, 5, "seconds"},
    {"rumble.carStrength", FieldRange::Number, 0, 1},
    {"rumble.carSeconds", FieldRange::Number, 0, 5, "seconds"},
    {"rumble.heavyStrength", FieldRange::Number, 0, 1},
    {"rumble.heavySeconds", FieldRange::Number, 0, 5, "seconds"},
    {"breaking.pieceSize", FieldRange::Number, 0.05, 10, "m"},
    {"breaking.burst", FieldRange::Number, 0, 50, "m/s"},
    {"breaking.lifetime", FieldRange::Number, 0, 60, "seconds"},
    {"breaking.sinkSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"breaking.maxChunks", FieldRange::Whole, 0, 500, "pieces"},
    {"breaking.furnitureBreakSpeed", FieldRange::Number, 0.1, 200, "m/s"},
    {"breaking.carLandingParts", FieldRange::Count, 0, 16, "parts"},
};

}  // namespace

// kFeelRanges names each field by its path from the root, such as shake.cap for cap inside shake,
// so a renamed key has to change in both places.
FeelTuning FeelTuning::FromJson(const JsonReader& r) {
    r.UseRanges(kFeelRanges);
    FeelTuning t;
    const JsonReader s = r.Object("shake");
    // Filled by position: the order must match the declaration of Shake. All nine are floats, so
    // two swapped entries would still compile.
    t.shake = {s.Float("maxOffset"),       s.Float("maxRoll"), s.Float("frequency"),
               s.Float("decay"),           s.Float("cap"),     s.Float("carLanding"),
               s.Float("carLandingReach"), s.Float("blast"),   s.Float("heavyHit")};
    t.victoryOrbitSeconds = r.Float("victoryOrbitSeconds");
    t.heavyHitDamage = r.Float("heavyHitDamage");
    t.carLandingSpeed = r.Float("carLandingSpeed");
    const JsonReader f = r.Object("hitStopFrames");
    t.blowStopFrames = f.Int("blow");
    t.carStopFrames = f.Int("car");
    const JsonReader b = r.Object("rumble");
    t.hitRumble = b.Float("hitStrength");
    t.hitRumbleSeconds = b.Float("hitSeconds");
    t.carRumble = b.Float("carStrength");
    t.carRumbleSeconds = b.Float("carSeconds");
    t.heavyRumble = b.Float("heavyStrength");
    t.heavyRumbleSeconds = b.Float("heavySeconds");
    const JsonReader k = r.Object("breaking");
    // By position as well. maxChunks is read with Int because braces refuse to narrow a float to
    // an int.
    t.breaking = {k.Float("pieceSize"),        k.Float("burst"),   k.Float("lifetime"),
                  k.Float("sinkSeconds"),      k.Int("maxChunks"), k.Float("furnitureBreakSpeed"),
                  k.Strings("carLandingParts")};
    return t;
}

const FeelTuning* FeelTuning::Load() {
    return Resources::Shared<FeelTuning>("feel");
}

// Disabling the component is enough to silence all the reports at once, as a disabled one counts
// as absent here.
HitFeel* HitFeel::Of(Scene& scene) {
    HitFeel* feel = scene.FindObjectOfType<HitFeel>();
    return feel && feel->isActiveAndEnabled() && FeelTuning::Load() ? feel : nullptr;
}

void HitFeel::Start() {
    const FeelTuning* t = FeelTuning::Load();
    if (!t || !shake) return;
    CameraShake& s = *shake;
    // Only the limits and rates are copied to the camera, once; the strength of each moment stays
    // in the tuning and arrives through AddTrauma.
    s.maxOffset = t->shake.maxOffset;
    s.maxRoll = t->shake.maxRoll;
    s.frequency = t->shake.frequency;
    s.decay = t->shake.decay;
    s.cap = t->shake.cap;
}

// The one way to Rumble in this class, so the setting is checked in a single place; only the exact
// value "off" silences it.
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
    // A blow with no Player on either side still freezes both fighters but buzzes nothing.
    if (attacker.CompareTag("Player") || victim.CompareTag("Player")) Buzz(t.hitRumble, t.hitRumbleSeconds);
}

void HitFeel::CarStrike(Scene& scene, GameObject& victim) {
    HitFeel* feel = Of(scene);
    if (!feel) return;
    const FeelTuning& t = *FeelTuning::Load();
    HitStop::Freeze(victim, t.carStopFrames);
    // Buzzes whoever was struck; unlike Blow, it checks no tag.
    Buzz(t.carRumble, t.carRumbleSeconds);
}

// Without tuning the component is still added and keeps its own defaults, with only breakSpeed
// set. It does not look for an existing Breakable, so call it once per object.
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

// Does nothing without tuning, since the break speed itself comes from there.
void HitFeel::MakeFurnitureBreakable(GameObject& o) {
    if (const FeelTuning* t = FeelTuning::Load()) MakeBreakable(o, t->breaking.furnitureBreakSpeed);
}

void HitFeel::MakeCarPartsBreakable(GameObject& car) {
    const FeelTuning* t = FeelTuning::Load();
    if (!t) return;
    const std::vector<std::string>& names = t->breaking.carLandingParts;
    // Names must match whole, case included. The parts get a breakSpeed of 0, so they wait for
    // CarLanding to break them.
    for (Transform* part : car.GetComponentsInChildren<Transform>(true))
        if (std::find(names.begin(), names.end(), part->gameObject().name) != names.end())
            MakeBreakable(part->gameObject());
}

void HitFeel::CarLanding(Scene& scene, GameObject& car, float speed) {
    HitFeel* feel = Of(scene);
    if (!feel) return;
    const FeelTuning& t = *FeelTuning::Load();
    // A landing exactly at the limit counts as hard; a slower one breaks, shakes and buzzes
    // nothing.
    if (speed < t.carLandingSpeed) return;
    // Comes before the distance checks, so the parts break off however far away the monster is.
    for (Breakable* part : car.GetComponentsInChildren<Breakable>()) part->Break();
    // A reach of 0 is allowed in feel.json: it turns off the shake and buzz of landings, and must
    // not get to the division below.
    if (!feel->player || t.shake.carLandingReach <= 0) return;
    float distance = glm::length(car.transform().position() - feel->player->transform().position());
    // Falls evenly from 1 at the monster to 0 at the reach. With a reach of 40 m, a car landing 10
    // m away gives 1 - 10/40 = 0.75, so three quarters of the trauma and rumble strength; the
    // rumble's duration is not scaled.
    float nearness = 1.f - distance / t.shake.carLandingReach;
    if (nearness <= 0) return;
    if (feel->shake) feel->shake->AddTrauma(t.shake.carLanding * nearness);
    Buzz(t.carRumble * nearness, t.carRumbleSeconds);
}

void HitFeel::Blast(Scene& scene) {
    HitFeel* feel = Of(scene);
    // Full trauma at any distance, with no freeze and no buzz.
    if (feel && feel->shake) feel->shake->AddTrauma(FeelTuning::Load()->shake.blast);
}

void HitFeel::PlayerHurt(Scene& scene, float damage) {
    HitFeel* feel = Of(scene);
    if (!feel) return;
    const FeelTuning& t = *FeelTuning::Load();
    // HealthDeduct passes the damage of the hit, not the health really lost: a hit of 50 on a
    // monster with 5 left is weighed as 50.
    if (damage < t.heavyHitDamage) return;
    if (feel->shake) feel->shake->AddTrauma(t.shake.heavyHit);
    Buzz(t.heavyRumble, t.heavyRumbleSeconds);
}

}  // namespace sq
