#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// Turns its object to lie flat on the screen of the main camera, left to the left: floating health bars.
class FaceCamera : public Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace sq
