/*
 * Answers each entry into the trigger with two separate tag checks, one costing health and one
 * wrecking the car.
 */
#include "combat/WeaponDamage.h"

#include "combat/HealthController.h"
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
        if (auto* health = o.GetComponent<HealthController>()) health->HealthDeduct(damage);
    }
    // Not an else: with OtherTag set to "Car", one entry does both.
    if (o.CompareTag("Car")) {
        Log::Error("Car hit");
        NavMeshMovementTraffic::Wreck(o, CarExplosion);
    }
}

}  // namespace sq
