/*
 * Arms a fighter's fists and feet: each armed limb gets a trigger volume and a WeaponDamage filled
 * from the spec.
 */
#include "scenes/FighterWeapons.h"

#include "combat/WeaponDamage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace sq {

namespace {

template <class C>
C& Weapon(GameObject& limb, const WeaponSpec& spec, float damage) {
    auto& volume = limb.AddComponent<C>();
    volume.isTrigger = true;
    // The volume starts switched off, so a limb does no harm by touch until other code enables it
    // for a blow.
    volume.SetEnabled(false);
    auto& weapon = limb.AddComponent<WeaponDamage>();
    weapon.OtherTag = spec.otherTag;
    weapon.damage = damage;
    weapon.CarExplosion = spec.carExplosion;
    return volume;
}

}  // namespace

void FighterWeapons::Arm(const FighterFrame& f, const WeaponSpec& spec) {
    for (GameObject* fist : {f.fistL, f.fistR})
        Weapon<SphereCollider>(*fist, spec, spec.punchDamage).radius = spec.fistRadius;
    for (GameObject* foot : {f.footL, f.footR}) {
        // The right foot is armed in any case, the left only when the spec asks for both.
        if (foot == f.footL && !spec.bothFeet) continue;
        auto& box = Weapon<BoxCollider>(*foot, spec, spec.kickDamage);
        // Long down the leg, so that the kicked foot reaches as far ahead as a fist.
        box.size = {spec.fistRadius * 2, spec.fistRadius * 3, f.plan.footLength + 0.15f};
        box.center = {0, -spec.fistRadius * 0.8f, 0};
    }
}

}  // namespace sq
