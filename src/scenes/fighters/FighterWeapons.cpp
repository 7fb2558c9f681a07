/*
 * Hangs a collider and a WeaponDamage on each fist and each kicking foot, with one template doing
 * the setup that spheres and boxes share.
 */
#include "scenes/fighters/FighterWeapons.h"

#include "combat/WeaponDamage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace sq {

namespace {

template <class C>
C& Weapon(GameObject& limb, const WeaponStats& stats, float damage) {
    auto& volume = limb.AddComponent<C>();
    volume.isTrigger = true;
    volume.SetEnabled(false);
    auto& weapon = limb.AddComponent<WeaponDamage>();
    weapon.OtherTag = stats.otherTag;
    weapon.damage = damage;
    weapon.CarExplosion = stats.carExplosion;
    return volume;
}

}  // namespace

void FighterWeapons::Arm(const FighterFrame& f, const WeaponStats& stats) {
    for (GameObject* fist : {f.fistL, f.fistR})
        Weapon<SphereCollider>(*fist, stats, stats.punchDamage).radius = stats.fistRadius;
    for (GameObject* foot : {f.footL, f.footR}) {
        if (foot == f.footL && !stats.bothFeet) continue;
        auto& box = Weapon<BoxCollider>(*foot, stats, stats.kickDamage);
        // Long down the leg, so that the kicked foot reaches as far ahead as a fist.
        box.size = {stats.fistRadius * 2, stats.fistRadius * 3, f.plan.footLength + 0.15f};
        // With a fistRadius of 0.4 the box is 1.2 tall and its centre drops 0.32, so it runs from
        // 0.92 below the foot's origin to 0.28 above it.
        box.center = {0, -stats.fistRadius * 0.8f, 0};
    }
}

}  // namespace sq
