#include "scenes/fighters/MonsterBuilder.h"

#include <array>

#include "combat/CarLift.h"
#include "combat/CharacterControl.h"
#include "combat/HealthController.h"
#include "combat/MonsterLocomotion.h"
#include "combat/WeaponDamage.h"
#include "gameplay/PlayTuning.h"
#include "platform/anim/Animator.h"
#include "platform/core/DestroyAfter.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Minimap.h"
#include "scenes/fighters/FighterAssembly.h"
#include "scenes/fighters/MonsterLooks.h"
#include "scenes/level/ParticlePresets.h"
#include "store/StoreData.h"

namespace sq {

namespace {

constexpr float kBodyRadius = 0.6f;
constexpr float kStepOffset = 0.3f;
constexpr float kWalkingSpeed = 10.f;  // the controls' default, m/s
// The car rig: the reach volume's size and distance ahead, the hold box (a car's size, lying across the
// shoulders) and how far behind the held car it sits, so that switching it on shoves the car forward.
constexpr Vec3 kReachSize{3, 3, 3};
constexpr float kReachAhead = 3.f;
constexpr Vec3 kHoldBox{2.0f, 1.4f, 4.4f};
constexpr float kHoldBoxBehind = 1.4f;
constexpr float kCarHalfHeight = 0.7f;

// Played fast enough that the feet roughly keep up with the ground at walking speed.
float GaitSpeed(const BodyPlan& plan) {
    const float metresPerRunCycle = 2.6f * plan.legLength, runCycleSeconds = 0.5f;
    return 0.6f * kWalkingSpeed * runCycleSeconds / metresPerRunCycle;
}

const std::shared_ptr<AnimatorController>& Controller(int index) {
    static std::array<std::shared_ptr<AnimatorController>, kMonsterCount> made;
    auto& c = made[static_cast<size_t>(index)];
    const MonsterLook& look = MonsterLooks::Get(index);
    if (!c)
        c = FighterRig::MonsterController(std::string(look.name) + "Monster", look.plan,
                                          GaitSpeed(look.plan));
    return c;
}

// The reach volume ahead, the hold point above the head and the carrier the held car hangs from.
void AddCarRig(GameObject& root, const FighterFrame& f) {
    Scene& s = root.scene();
    GameObject& carry = s.CreateGameObject("CarCarry", &f.parts.body->transform());
    carry.transform().SetLocalPosition({0, f.plan.shoulderY + f.plan.armLength + kCarHalfHeight, 0.1f});
    GameObject& hold = s.CreateGameObject("CarHold", &carry.transform());
    hold.transform().SetLocalEulerAngles({0, 90, 0});  // across the shoulders; local +x points back
    auto& box = hold.AddComponent<BoxCollider>();
    box.size = kHoldBox;
    box.center = {kHoldBoxBehind, -0.2f, 0};
    box.SetEnabled(false);

    GameObject& reach = s.CreateGameObject("CarReach", &root.transform());
    reach.transform().SetLocalPosition({0, kReachSize.y * 0.5f, kReachAhead});
    auto& volume = reach.AddComponent<BoxCollider>();
    volume.size = kReachSize;
    volume.isTrigger = true;
    auto& lift = reach.AddComponent<CarLift>();
    lift.carTransform = hold.transform();
    lift.liftCarParent = carry;
}

}  // namespace

StoreData::Strength MonsterStrength(int index) {
    // The gameplay scene opens only when store.json was read, so a missing entry is a fault of the caller.
    if (const StoreData::Strength* s = StoreData::StrengthOf(index)) return *s;
    throw MissingReference("store.json lists no monster " + std::to_string(index));
}

GameObject& BuildBloodStain(Scene& scene) {
    GameObject& stain = scene.CreateGameObject("BloodStain");
    stain.SetActive(false);
    ParticlePresets::Apply("Blood", stain.AddComponent<ParticleSystem>());
    stain.AddComponent<DestroyAfter>().seconds = PlayTuning::Get().effects.bloodStainSeconds;
    return stain;
}

GameObject& BuildMonster(Scene& scene, int index, Transform& holder, const MonsterAssets& assets) {
    if (index < 0 || index >= kMonsterCount) {
        Log::Error("'{}': there is no monster {}; monster 0 is built instead", holder.gameObject().name,
                   index);
        index = 0;
    }
    const MonsterLook& look = MonsterLooks::Get(index);
    GameObject& root = FighterAssembly::Root(scene, look.name, &holder, "Player");
    FighterFrame f =
        FighterAssembly::Body(root, look.plan, look.dress, std::string(look.name) + "Skin", look.colour);
    const float headY = look.plan.legLength + look.plan.waist + look.plan.torso;

    GameObject& mouth = FighterAssembly::Mouth(f, {0, 0.15f, 0.4f});
    GameObject& cam = scene.CreateGameObject("Camera", &root.transform());
    cam.transform().SetLocalPosition({0, headY + 0.3f, 0});

    const StoreData::Strength strength = MonsterStrength(index);
    FighterAssembly::Arm(root, f, {"Enemy", strength.punchDamage, strength.kickDamage, look.fistRadius, {}});

    auto& body = root.AddComponent<CharacterController>();
    body.radius = kBodyRadius;
    body.height = look.height;
    body.center = {0, look.height * 0.5f, 0};
    body.stepOffset = kStepOffset;
    root.AddComponent<CharacterControl>().SetEnabled(false);  // the scene picks touch or keyboard

    root.AddComponent<Animator>(Controller(index));
    root.AddComponent<MonsterLocomotion>();
    auto& health = FighterAssembly::Health(root, true, strength.health);
    health.playerMouth = mouth;
    health.bloodStain = assets.bloodStain;
    root.AddComponent<MinimapMarker>().colour = {0.2f, 0.9f, 0.3f, 1};

    AddCarRig(root, f);
    return root;
}

}  // namespace sq
