#pragma once
// Standard motions for the humanoid rigs of primitive parts that monsters and enemies are made of. Each part
// is an empty object at its joint (the mesh hangs below it as the scene likes); limbs hang down along -Y, so
// a negative X angle swings an arm or leg forward. The clips move transforms only: each rig adds its own
// weapon switches and events, timed with the hit windows below.
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"

namespace sq::rig {

enum class Side { Left, Right };

// Where each part hangs below the animator's object, and its rest position under its parent.
struct RigLayout {
    std::string hips = "Hips", body = "Hips/Body", head = "Hips/Body/Head";
    std::string armL = "Hips/Body/ArmL", armR = "Hips/Body/ArmR", legL = "Hips/LegL", legR = "Hips/LegR";
    Vec3 hipsRest{0, 1.0f, 0}, bodyRest{0, 0.1f, 0}, headRest{0, 0.9f, 0};
    Vec3 armLRest{-0.45f, 0.75f, 0}, armRRest{0.45f, 0.75f, 0}, legLRest{-0.18f, 0, 0}, legRRest{0.18f, 0, 0};
};

struct RigParts {
    GameObject *hips, *body, *head, *armL, *armR, *legL, *legR;
};

// Creates the parts of `layout` under `root` at their rest positions (parts that already exist are kept).
RigParts MakeParts(GameObject& root, const RigLayout& layout = {});

// Timings, in seconds, for the switches and events a rig adds.
inline constexpr float kPunchLength = 0.5f, kPunchHitFrom = 0.18f, kPunchHitTo = 0.32f;
inline constexpr float kKickLength = 0.6f, kKickHitFrom = 0.24f, kKickHitTo = 0.42f;
inline constexpr float kSpecialLength = 1.4f, kSpecialSlam = 1.05f;
inline constexpr float kLiftLength = 1.0f;
inline constexpr float kThrowLength = 0.6f, kThrowRelease = 0.3f;
inline constexpr float kHitLength = 0.4f, kDeadLength = 1.2f;

// Looping.
std::shared_ptr<AnimationClip> Idle(const RigLayout& rig = {});
std::shared_ptr<AnimationClip> Walk(const RigLayout& rig = {});
std::shared_ptr<AnimationClip> Run(const RigLayout& rig = {});
std::shared_ptr<AnimationClip> Dance(const RigLayout& rig = {});
// Once through.
std::shared_ptr<AnimationClip> Punch(Side side = Side::Right, const RigLayout& rig = {});
std::shared_ptr<AnimationClip> Kick(Side side = Side::Right, const RigLayout& rig = {});
std::shared_ptr<AnimationClip> Special(const RigLayout& rig = {});
// Ends with the arms held up, and holds there while the state lasts (carrying).
std::shared_ptr<AnimationClip> Lift(const RigLayout& rig = {});
std::shared_ptr<AnimationClip> Throw(const RigLayout& rig = {});
std::shared_ptr<AnimationClip> GettingHit(const RigLayout& rig = {});
// Falls on its back and stays down.
std::shared_ptr<AnimationClip> Dead(const RigLayout& rig = {});

}  // namespace sq::rig
