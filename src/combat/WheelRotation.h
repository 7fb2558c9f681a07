#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// Spins a car's wheel about its own x axis by a fixed angle every frame: the frame time taken when it starts,
// times 500 degrees, whatever the later frame times (it turns on while the game is paused).
class WheelRotation : public Behaviour {
public:
    static constexpr float kDegreesPerSecondOfFirstFrame = 500.f;
    float speed = 0;

    void Start() override;
    void Update() override;
};

}  // namespace sq
