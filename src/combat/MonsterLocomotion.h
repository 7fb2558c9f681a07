#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class Animator;
class CharacterController;

// Tells the monster's animator whether its body walks or runs, from the body's horizontal speed.
class MonsterLocomotion : public Behaviour {
public:
    // The animator flags it sets.
    static constexpr const char* kWalking = "isWalking";
    static constexpr const char* kRunning = "isRunning";

    float walkFrom = 0.3f;  // m/s
    float runFrom = 6.f;
    Ref<CharacterController> body;
    Ref<Animator> anim;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace sq
