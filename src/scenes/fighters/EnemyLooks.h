#pragma once
// The five enemy kinds, a ladder from a quick, weak street thug to a slow giant bruiser: bodies and outfits.
// Their fighting numbers are the designer's, in assets/play.json.
#include "scenes/fighters/FighterParts.h"
#include "scenes/fighters/FighterRig.h"

namespace sq {

struct EnemyLook {
    const char* name;
    BodyPlan plan;
    float height;
    float bodyRadius;
    Vec3 outfit;  // the main colour of its clothes
    float fistRadius;
    void (*dress)(const FighterFrame& frame, const std::shared_ptr<Material>& outfit);
};

class EnemyLooks {
public:
    static constexpr int kFirstKind = 1, kLastKind = 5;
    // Kind 1..5; anything else gives kind 1.
    static const EnemyLook& Get(int kind);
};

}  // namespace sq
