#include "combat/NavMeshMovementTraffic.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"

namespace sq {

NavMeshMovementTraffic::NavMeshMovementTraffic() {
    Expose("PauseMovement", &NavMeshMovementTraffic::PauseMovement);
    Expose("ResumeMovement", &NavMeshMovementTraffic::ResumeMovement);
}

void NavMeshMovementTraffic::Start() {
    if (MovingPoints) {
        targertArray.clear();
        for (Transform* t : MovingPoints->children()) targertArray.emplace_back(t);
    }
    // The reference point rides along with the car; the agent is always handed last frame's placement of it.
    // It starts where the car stands, so a car without waypoints stays parked rather than heading for the
    // world's origin.
    GameObject& ref = scene().CreateGameObject("ReferenceMovingPoint");
    ref.transform().SetPosition(transform().position());
    ref.transform().SetParent(&transform(), true);
    agentDestination = transform().Find("ReferenceMovingPoint");
    agent = GetComponent<NavMeshAgent>();
    agent->SetDestination(agentDestination->position());
    canMove = true;
    pointCount = 0;
}

void NavMeshMovementTraffic::Update() {
    if (targertArray.empty()) return;  // no waypoints: the car stays parked
    destination = targertArray[static_cast<size_t>(pointCount)];
    if (canMove) {
        agent->SetDestination(agentDestination->position());
        agentDestination->SetPosition(destination->position());
    }
    distance = math::Distance(transform().position(), destination->position());
    if (distance < targetSwitchDistance) ++pointCount;
    if (pointCount >= static_cast<int>(targertArray.size())) pointCount = 0;
}

void NavMeshMovementTraffic::PauseMovement() {
    agent->Stop();
    canMove = false;
}

void NavMeshMovementTraffic::ResumeMovement() {
    agent->Resume();
    canMove = true;
}

void NavMeshMovementTraffic::Wreck(GameObject& car, const Ref<AudioSource>& explosion) {
    if (car.isDestroyed()) return;  // already wrecked this frame, by another weapon or an earlier step
    if (auto* traffic = car.GetComponent<NavMeshMovementTraffic>()) {
        // The template waits hidden; its copy is the wreck that shows.
        car.scene()
            .Instantiate(*traffic->DestructionPrefab, car.transform().position(), car.transform().rotation())
            .SetActive(true);
    }
    // The car goes at the end of the frame either way, so a zone without its explosion sound wrecks it once.
    car.scene().Destroy(car);
    explosion->Play();
}

}  // namespace sq
