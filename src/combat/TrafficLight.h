#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace sq {

// The stop line of a crossing: a "Car1" zone that stands in the lane while the light is red (the first car
// stops for it, the ones behind for the car ahead) and drops out of the way while it is green.
class TrafficLight : public Behaviour {
public:
    Vec3 stopAt{0, 0, 0};
    float redSeconds = 1.f;
    float greenSeconds = 1.f;

    void Start() override;

private:
    Routine Cycle();
};

}  // namespace sq
