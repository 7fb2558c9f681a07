#include "scenes/fighters/EnemyBuilder.h"

#include <array>
#include <string>

#include "combat/EnemyAI.h"
#include "combat/HealthController.h"
#include "combat/KeepApart.h"
#include "gameplay/PlayTuning.h"
#include "platform/anim/Animator.h"
#include "platform/core/DestroyAfter.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/FaceCamera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Minimap.h"
#include "scenes/fighters/EnemyLooks.h"
#include "scenes/fighters/FighterAssembly.h"
#include "scenes/fighters/FighterParts.h"
#include "scenes/level/ParticlePresets.h"

namespace sq {

namespace {

constexpr float kBarWidth = 0.8f;
constexpr float kAgentAcceleration = 12.f;
constexpr float kAgentTurn = 360.f;
constexpr float kAgentRadius = 0.45f;
// The agent halts this far inside the attack reach, so the blow that starts at the reach's edge lands.
constexpr float kStopInsideReach = 0.35f;

const std::shared_ptr<AnimatorController>& Controller(int kind) {
    static std::array<std::shared_ptr<AnimatorController>, EnemyLooks::kLastKind + 1> made;
    auto& c = made[static_cast<size_t>(kind)];
    const EnemyLook& look = EnemyLooks::Get(kind);
    const float speed = PlayTuning::Get().enemy(kind).speed;
    // The run cycle covers about 2.6 leg lengths in its 0.5 s.
    if (!c)
        c = FighterRig::EnemyController(std::string(look.name) + "Enemy", look.plan,
                                        speed * 0.5f / (2.6f * look.plan.legLength));
    return c;
}

// A thin red bar floating over the head; its pivot is its left end, so a smaller x scale shortens it
// leftwards.
GameObject& HealthBar(GameObject& root, float above) {
    Scene& s = root.scene();
    GameObject& holder = s.CreateGameObject("HealthBar", &root.transform());
    holder.transform().SetLocalPosition({0, above, 0});
    holder.AddComponent<FaceCamera>();
    GameObject& pivot = s.CreateGameObject("Bar", &holder.transform());
    pivot.transform().SetLocalPosition({-kBarWidth * 0.5f, 0, 0});
    FighterParts::Add(&pivot, "Fill", FighterParts::Shape::Box,
                      FighterParts::Paint("HealthBarRed", {0.95f, 0.08f, 0.05f}, 0.5f),
                      {kBarWidth * 0.5f, 0, 0}, {kBarWidth, 0.09f, 0.03f});
    return pivot;
}

ParticleSystem& BloodBurst(GameObject& mouth) {
    GameObject& blood = mouth.scene().CreateGameObject("Blood", &mouth.transform());
    auto& burst = blood.AddComponent<ParticleSystem>();
    ParticlePresets::Apply("Blood", burst);
    burst.playOnAwake = false;
    // The enemy leaves a copy of its burst wherever it is hit; the copies clear themselves away.
    auto& expire = blood.AddComponent<DestroyAfter>();
    expire.onlyWhenLoose = true;
    return burst;
}

}  // namespace

GameObject& BuildEnemyTemplate(Scene& scene, int kind, const EnemyAssets& assets) {
    if (kind < EnemyLooks::kFirstKind || kind > EnemyLooks::kLastKind) {
        Log::Error("there is no enemy kind {}; kind 1 is built instead", kind);
        kind = EnemyLooks::kFirstKind;
    }
    const EnemyLook& look = EnemyLooks::Get(kind);
    const PlayTuning::Enemy& stats = PlayTuning::Get().enemy(kind);
    GameObject& root = FighterAssembly::Root(scene, std::string("Enemy") + std::to_string(kind) + look.name,
                                             assets.parent, "Enemy");
    FighterFrame f =
        FighterAssembly::Body(root, look.plan, look.dress, std::string(look.name) + "Outfit", look.outfit);

    GameObject& mouth = FighterAssembly::Mouth(f, {0, 0.1f, 0.14f});
    ParticleSystem& blood = BloodBurst(mouth);
    FighterAssembly::Arm(root, f, {"Player", stats.damage, stats.damage, look.fistRadius, {}, false});

    // A solid body for the monster's weapons to hit; kinematic, so the navigation moves it and its own limbs
    // never pair with it.
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.radius = look.bodyRadius;
    capsule.height = look.height;
    capsule.center = {0, look.height * 0.5f, 0};
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    rb.SetUseGravity(false);

    root.AddComponent<Animator>(Controller(kind));
    auto& health = FighterAssembly::Health(root, false, stats.health);
    health.reward = stats.reward;
    health.healthBar = HealthBar(root, look.height + 0.3f);

    auto& ai = root.AddComponent<EnemyAI>();
    ai.L_Arm = *f.fistL;
    ai.R_Arm = *f.fistR;
    ai.Leg = *f.footR;
    ai.mouth = mouth.transform();
    ai.WhenHit = blood;
    ai.followThreshold = stats.followThreshold;
    ai.attackThreshold = stats.attackThreshold;
    ai.SetEnabled(false);  // the level's instructions switch it on

    auto& agent = root.AddComponent<NavMeshAgent>();
    agent.speed = stats.speed;
    agent.acceleration = kAgentAcceleration;
    agent.angularSpeed = kAgentTurn;
    agent.stoppingDistance = stats.attackThreshold - kStopInsideReach;
    agent.radius = look.bodyRadius > kAgentRadius ? look.bodyRadius : kAgentRadius;
    agent.height = look.height;
    agent.areaMask = kNavWalkMask | kNavRoadMask;
    agent.SetEnabled(false);

    root.AddComponent<KeepApart>().radius = look.bodyRadius;

    root.AddComponent<MinimapMarker>().colour = {1, 0.15f, 0.1f, 1};
    return root;
}

}  // namespace sq
