#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// Removes its object a while after it starts: splashes and bursts that are copied into the world and
// forgotten.
class DestroyAfter : public Behaviour {
public:
    float seconds = 2.f;
    // Only a copy standing on its own goes; the original, riding on its fighter, stays to be copied again.
    bool onlyWhenLoose = false;

    void Start() override;

private:
    Routine Remove();
};

}  // namespace sq
