#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class AudioSource;

// A trigger volume (a fighter's limb, say) that hurts colliders of one tag as they enter it, and wrecks any
// traffic car it touches.
class WeaponDamage : public Behaviour {
public:
    std::string OtherTag;
    float damage = 0;
    Ref<AudioSource> CarExplosion;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace sq
