/*
 * Makes a fighter one step at a time: an inactive tagged root, the dressed rig, a mouth, the
 * weapons and the health. Body has to run before Mouth and Arm, which take the frame it returns,
 * while Health needs only the root.
 */
#include "scenes/fighters/FighterAssembly.h"

#include "combat/HealthController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "scenes/content/GameSounds.h"
#include "scenes/fighters/FighterParts.h"

namespace sq {

GameObject& FighterAssembly::Root(Scene& scene, const std::string& name, Transform* parent, const char* tag) {
    GameObject& root = scene.CreateGameObject(name, parent);
    root.SetActive(false);
    root.tag = tag;
    return root;
}

FighterFrame FighterAssembly::Body(GameObject& root, const BodyPlan& plan, Dress dress,
                                   const std::string& paintName, Vec3 colour) {
    FighterFrame f = FighterRig::Frame(root, plan);
    dress(f, FighterParts::Paint(paintName, colour));
    return f;
}

GameObject& FighterAssembly::Mouth(const FighterFrame& frame, Vec3 at) {
    GameObject& mouth = frame.parts.head->scene().CreateGameObject("Mouth", &frame.parts.head->transform());
    mouth.transform().SetLocalPosition(at);
    return mouth;
}

// The stats arrive by value, so filling in the explosion source changes this copy and not the
// caller's. Each call adds one such source under the root.
void FighterAssembly::Arm(GameObject& root, const FighterFrame& frame, WeaponStats stats) {
    GameObject& boom = root.scene().CreateGameObject("CarExplosion", &root.transform());
    auto& explosion = boom.AddComponent<AudioSource>();
    explosion.clip = ClipLibrary::Get("CarExplosion");
    stats.carExplosion = explosion;
    FighterWeapons::Arm(frame, stats);
}

// For an enemy, power is the health figure from its tuning. The caller sets the reward and health
// bar on the returned component.
HealthController& FighterAssembly::Health(GameObject& root, bool isPlayer, float power) {
    auto& death = root.AddComponent<AudioSource>();
    death.clip = ClipLibrary::Get("Death");
    auto& health = root.AddComponent<HealthController>();
    health.isPlayer = isPlayer;
    health.power = power;
    health.deathSound = death;
    return health;
}

}  // namespace sq
