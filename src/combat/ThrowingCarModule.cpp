/*
 * Watches for the thrown flag, then arms the damage zone, while the car's own trigger contacts
 * deduct health.
 */
#include "combat/ThrowingCarModule.h"

#include "combat/CarLift.h"
#include "combat/HealthController.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"

namespace sq {

void ThrowingCarModule::Start() {
    carLift = scene().FindObjectOfType<CarLift>();
}

void ThrowingCarModule::Update() {
    // PlayOnce latches after arming, so a box switched off later is not switched on again here.
    if (!thisCarIsThrown || PlayOnce) return;
    if (auto* box = enemyKiller->GetComponent<BoxCollider>()) box->SetEnabled(true);
    PlayOnce = true;
}

void ThrowingCarModule::OnTriggerStay(Collider& other) {
    if (!other.gameObject().CompareTag("LiftCar") || !thisCarIsThrown) return;
    if (auto* health = other.gameObject().GetComponent<HealthController>()) health->HealthDeduct(kDamage);
}

}  // namespace sq
