#pragma once
// The eight playable monsters' bodies: proportions, colours and the primitive parts that make each
// silhouette.
#include "scenes/fighters/FighterParts.h"
#include "scenes/fighters/FighterRig.h"

namespace sq {

struct MonsterLook {
    const char* name;
    BodyPlan plan;
    float height;      // feet to the top of the head, for the body's capsule
    Vec3 colour;       // the main colour of its skin, fur, stone or shell
    float fistRadius;  // the fist's weapon volume, a little wider than the fist drawn
    void (*dress)(const FighterFrame& frame, const std::shared_ptr<Material>& skin);
};

class MonsterLooks {
public:
    static constexpr int kCount = 8;
    // Index 0..7 in the order of the monster selection; anything else gives monster 0.
    static const MonsterLook& Get(int index);
};

}  // namespace sq
