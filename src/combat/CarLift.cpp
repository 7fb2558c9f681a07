/*
 * Physics callbacks keep one liftable car on record: a car staying inside the volume is recorded
 * and the lift button shown, and its leaving undoes both.
 */
#include "combat/CarLift.h"

#include "gameplay/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace sq {

void CarLift::Start() {
    hud = scene().FindObjectOfType<GameManager>();
}

void CarLift::OnTriggerStay(Collider& other) {
    if (!other.gameObject().CompareTag("LiftCar")) return;
    // While this flag is set, another car in the volume cannot replace the recorded one.
    if (hud->carIsLifted) return;
    Log::Error("Car can be lifted");
    carToBeLifted = other.gameObject();
    hud->LiftBtn->SetActive(true);
}

void CarLift::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("LiftCar")) return;
    Log::Error("no car in reach");
    carToBeLifted = nullptr;
    hud->LiftBtn->SetActive(false);
}

}  // namespace sq
