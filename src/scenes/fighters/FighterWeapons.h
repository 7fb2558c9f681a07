#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "scenes/fighters/FighterRig.h"

namespace sq {

class AudioSource;

struct WeaponStats {
    std::string otherTag;  // who the blows hurt
    float punchDamage;
    float kickDamage;
    float fistRadius;  // the fist's volume; the foot's is sized from it and the foot's length
    Ref<AudioSource> carExplosion;
    bool bothFeet = true;  // enemies kick with the right foot only
};

// A fighter's fists and feet as weapons: trigger volumes with WeaponDamage, switched off until a swing turns
// them on.
class FighterWeapons {
public:
    static void Arm(const FighterFrame& frame, const WeaponStats& stats);
};

}  // namespace sq
