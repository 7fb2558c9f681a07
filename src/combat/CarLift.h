#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameManager;

// The reach volume in front of the monster: offers the liftable car inside it to the lift button.
class CarLift : public Behaviour {
public:
    Ref<GameManager> hud;
    Ref<GameObject> carToBeLifted;
    Ref<Transform> carTransform;  // the hold point in the monster's hands
    Ref<GameObject> liftCarParent;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace sq
