#pragma once
// The rig every fighter stands on: its proportions, the limbs that carry its weapons, and the animator graphs
// of the monsters and of the enemies, driven by the flag and trigger names the game code sets.
#include <memory>
#include <string>

#include "combat/MonsterLocomotion.h"
#include "platform/anim/AnimatorController.h"
#include "scenes/content/RigClips.h"

namespace sq {

// Proportions in metres. The feet stand at the object's origin: the hip joints are `legLength` up.
struct BodyPlan {
    float legLength = 1.0f;
    float hipX = 0.18f;
    float waist = 0.1f;  // hips to the body joint
    float torso = 0.9f;  // body joint to the neck, where the head joint sits
    float shoulderX = 0.45f;
    float shoulderY = 0.75f;  // above the body joint
    float armLength = 0.9f;   // shoulder to the middle of the fist
    float footLength = 0.35f;
};

// Paths, below the animator's object, of the parts that strike: each carries a switched-off trigger.
struct StrikingLimbs {
    std::string fistL, fistR, footL, footR;
};

// A fighter's joints and the ends of its limbs, as made on one object.
struct FighterFrame {
    rig::RigParts parts;
    GameObject *fistL, *fistR, *footL, *footR;
    BodyPlan plan;
};

class FighterRig {
public:
    static constexpr const char* kFist = "Fist";
    static constexpr const char* kFoot = "Foot";

    static rig::RigLayout Layout(const BodyPlan& plan);
    static StrikingLimbs Limbs(const rig::RigLayout& layout);
    // The joints of `plan` under `root`, with a fist at the end of each arm and a foot at the end of each
    // leg.
    static FighterFrame Frame(GameObject& root, const BodyPlan& plan);

    // Idle, walk, run, punches, kicks, special, lift, throw, dance, getting hit, dead. The punch and kick
    // clips switch the fists' and feet's colliders on through the hit windows of RigClips. `gaitSpeed` plays
    // walk and run faster or slower to match the ground the legs cover.
    static std::shared_ptr<AnimatorController> MonsterController(const std::string& name,
                                                                 const BodyPlan& plan, float gaitSpeed);
    // Idle, run, the three attacks (the flag "isAttacking" kicks, "leftPunch" and "rightPunch" punch),
    // getting hit and dead. The attack clips call the enemy's collider operations by name through the swing.
    static std::shared_ptr<AnimatorController> EnemyController(const std::string& name, const BodyPlan& plan,
                                                               float gaitSpeed);

    // Monster locomotion flags, set from the body's speed.
    static constexpr const char* kWalking = MonsterLocomotion::kWalking;
    static constexpr const char* kRunning = MonsterLocomotion::kRunning;
};

}  // namespace sq
