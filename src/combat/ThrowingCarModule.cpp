#include "combat/ThrowingCarModule.h"

#include "combat/CarLift.h"
#include "combat/HealthController.h"
#include "combat/HitFeel.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"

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
    if (auto* health = other.gameObject().GetComponent<HealthController>()) {
        bool lands = health->isHit;
        health->HealthDeduct(kDamage);
        if (lands) HitFeel::CarStrike(scene(), other.gameObject());
    }
}

void ThrowingCarModule::OnCollisionEnter(Collision& collision) {
    // The first solid thing a thrown car meets after it leaves the hands is where it lands.
    if (!thisCarIsThrown || landed_) return;
    // The monster's own hands and body are where it starts from, not where it lands.
    for (const Transform* t = &collision.transform(); t; t = t->parent())
        if (t->gameObject().CompareTag("Player")) return;
    landed_ = true;
    HitFeel::CarLanding(scene(), gameObject(), glm::length(collision.relativeVelocity));
}

}  // namespace sq
