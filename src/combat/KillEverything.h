#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class AudioSource;

// A trigger volume that hurts enemies standing in it (50 a step, so 50 a second through the hit window) and
// wrecks traffic cars.
class KillEverything : public Behaviour {
public:
    static constexpr float kDamage = 50.f;
    Ref<AudioSource> CarExplosion;

    void OnTriggerStay(Collider& other) override;
};

}  // namespace sq
