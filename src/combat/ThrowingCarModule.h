#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class AudioSource;
class CarLift;

// On every liftable car: once thrown, the car's damage zone switches on (once), and the car hurts liftable
// targets it passes through.
class ThrowingCarModule : public Behaviour {
public:
    Ref<GameObject> enemyKiller;
    Ref<CarLift> carLift;
    bool thisCarIsThrown = false;
    Ref<AudioSource> explosion;
    bool PlayOnce = false;

    static constexpr float kDamage = 100.f;

    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(Collision& collision) override;

private:
    bool landed_ = false;
};

}  // namespace sq
