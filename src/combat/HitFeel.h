#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sq {

class Breakable;
class CameraShake;
class JsonReader;
class Scene;

// How hard a moment feels, from assets/feel.json: the trauma each kind of moment gives the camera, how many
// frames a blow stops the fighters, how hard the player's hands buzz.
struct FeelTuning {
    struct Shake {
        float maxOffset, maxRoll, frequency, decay, cap;
        float carLanding, carLandingReach, blast, heavyHit;
    } shake;
    float victoryOrbitSeconds;  // one turn round the dancing monster behind the victory panel
    float heavyHitDamage, carLandingSpeed;
    int blowStopFrames, carStopFrames;
    float hitRumble, hitRumbleSeconds, carRumble, carRumbleSeconds, heavyRumble, heavyRumbleSeconds;
    struct Breaking {
        float pieceSize;
        float burst, lifetime, sinkSeconds;
        int maxChunks;
        float furnitureBreakSpeed;
        std::vector<std::string> carLandingParts;  // what of a car breaks off when it lands hard
    } breaking;

    static FeelTuning FromJson(const JsonReader& r);
    static const FeelTuning* Load();
};

// The level's feel of a hit: shakes the gameplay camera, stops the fighters' animation for a few frames and
// rumbles the player's controller. It only shows and buzzes; no rule of the fight reads it. The fight reports
// to the one in the scene through the static calls, which do nothing in a scene without one.
class HitFeel : public Behaviour {
public:
    Ref<CameraShake> shake;
    Ref<GameObject> player;  // the monster, whose distance makes a landing car shake more or less

    // A punch or kick that landed: both fighters stop, and the player feels it if it is one of them.
    static void Blow(Scene& scene, GameObject& attacker, GameObject& victim);
    // A thrown car struck a fighter.
    static void CarStrike(Scene& scene, GameObject& victim);
    // A thrown car hit the ground or a wall at `speed`: landing hard, its glass and lights break off, and
    // near the monster the view shakes.
    static void CarLanding(Scene& scene, GameObject& car, float speed);
    // The special attack's blast went off.
    static void Blast(Scene& scene);
    // The monster lost `damage` health.
    static void PlayerHurt(Scene& scene, float damage);

    // Makes `o` breakable with the designer's values; `breakSpeed` above 0 lets a body striking it that fast
    // break it.
    static Breakable& MakeBreakable(GameObject& o, float breakSpeed = 0);
    // Street furniture: breaks when a car strikes it.
    static void MakeFurnitureBreakable(GameObject& o);
    // The parts of a liftable car that break off when it lands hard.
    static void MakeCarPartsBreakable(GameObject& car);

    void Start() override;

private:
    static HitFeel* Of(Scene& scene);
    static void Buzz(float strength, float seconds);
};

}  // namespace sq
