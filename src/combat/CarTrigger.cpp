/*
 * Contact disables the WheelRotation components; leaving enables them again through a delayed
 * coroutine.
 */
#include "combat/CarTrigger.h"

#include "combat/WheelRotation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace sq {

void CarTrigger::SetWheels(bool on) {
    for (WheelRotation* wheel : GetComponentsInChildren<WheelRotation>()) wheel->SetEnabled(on);
}

void CarTrigger::OnTriggerStay(Collider& other) {
    if (other.gameObject().CompareTag("Car1")) SetWheels(false);
}

void CarTrigger::OnTriggerExit(Collider& other) {
    // Each exit starts its own wait: cars leaving at 0 s and 1 s switch the wheels on at 3 s and
    // again at 4 s.
    if (other.gameObject().CompareTag("Car1")) StartRoutine(RestartWheels());
}

Routine CarTrigger::RestartWheels() {
    co_await Wait(kRestartSeconds);
    SetWheels(true);
}

}  // namespace sq
