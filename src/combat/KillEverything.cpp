/*
 * Each physics step, an "Enemy" inside the volume gets a damage call, and a "Car" is handed to the
 * traffic code's Wreck.
 */
#include "combat/KillEverything.h"

#include "combat/HealthController.h"
#include "combat/NavMeshMovementTraffic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace sq {

void KillEverything::OnTriggerStay(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag("Enemy")) {
        Log::Error("Enemy detected");
        // The first call closes the hit window, so calls from the following steps return early
        // until it opens again.
        if (auto* health = o.GetComponent<HealthController>()) health->HealthDeduct(kDamage);
    }
    if (o.CompareTag("Car")) {
        Log::Error("Car detected");
        NavMeshMovementTraffic::Wreck(o, CarExplosion);
    }
}

}  // namespace sq
