/*
 * Holds the car's navmesh agent stopped unless at least one wheel under it is enabled.
 */
#include "combat/DriveWithWheels.h"

#include "combat/WheelRotation.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

namespace sq {

void DriveWithWheels::LateUpdate() {
    auto* agent = GetComponent<NavMeshAgent>();
    if (!agent) return;
    bool turning = false;
    for (WheelRotation* wheel : GetComponentsInChildren<WheelRotation>())
        turning = turning || wheel->enabled();
    // Acts only when the two disagree; with no wheels found, the agent is stopped.
    if (agent->isStopped() == turning) agent->SetStopped(!turning);
}

}  // namespace sq
