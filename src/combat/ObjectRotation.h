#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// Spins an object about the chosen axes of its own.
class ObjectRotation : public Behaviour {
public:
    float speed = 0;  // degrees per second
    bool x = false, y = false, z = false;
    bool canMove = true;
    void Update() override;
};

}  // namespace sq
