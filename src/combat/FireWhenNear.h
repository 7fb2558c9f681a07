#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// Now and then, while the monster is near, asks this car's fire piece to fire at it ("DestoyCars").
class FireWhenNear : public Behaviour {
public:
    Ref<GameObject> target;
    float range = 0;
    float every = 1.f;

    void Start() override;

private:
    Routine Watch();
};

}  // namespace sq
