#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sq {

class AudioSource;
class NavMeshAgent;

// A traffic car: drives the loop of waypoints under MovingPoints on the road area, and holds the template
// that takes its place when it is wrecked.
class NavMeshMovementTraffic : public Behaviour {
public:
    Ref<NavMeshAgent> agent;
    Ref<Transform> destination;
    Ref<Transform> MovingPoints;
    int pointCount = 0;
    float distance = 0;
    Vec3 previousVel{0, 0, 0};
    std::vector<Ref<Transform>> targertArray;
    static inline bool canMove = true;  // one switch for every traffic car
    Ref<Transform> agentDestination;
    float targetSwitchDistance = 5.f;
    Ref<GameObject> DestructionPrefab;

    NavMeshMovementTraffic();
    void Start() override;
    void Update() override;
    void PauseMovement();
    void ResumeMovement();

    // A weapon or a kill zone wrecks `car`: a copy of its destruction template (when it is a traffic car)
    // takes its place, the explosion plays, and the car goes.
    static void Wreck(GameObject& car, const Ref<AudioSource>& explosion);
};

}  // namespace sq
