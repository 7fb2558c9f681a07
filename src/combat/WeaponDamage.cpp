/*
 * Each trigger entry is tested twice, independently: a collider tagged OtherTag loses health, and
 * one tagged "Car" is wrecked.
 */
#include "combat/WeaponDamage.h"

#include "combat/HealthController.h"
#include "combat/HitFeel.h"
#include "combat/NavMeshMovementTraffic.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace sq {

void WeaponDamage::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag(OtherTag)) {
        Log::Error("{} has hit {}", gameObject().tag, OtherTag);
        if (auto* health = o.GetComponent<HealthController>()) {
            // Read before HealthDeduct, so the blow effect depends on the state the hit found.
            bool lands = health->isHit;  // a fighter inside its hit window takes nothing
            health->HealthDeduct(damage);
            // Without a HealthController on the weapon or above it, the damage still counts but no
            // blow is shown.
            if (auto* attacker = gameObject().GetComponentInParent<HealthController>(); lands && attacker)
                HitFeel::Blow(scene(), attacker->gameObject(), o);
        }
    }
    if (o.CompareTag("Car")) {
        Log::Error("Car hit");
        NavMeshMovementTraffic::Wreck(o, CarExplosion);
    }
}

}  // namespace sq
