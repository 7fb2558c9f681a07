#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// A car of the street that drives only while its wheels turn, so a sensor that stops its wheels stops it.
// Late in the frame, after the sensors and their restarts have had their say.
class DriveWithWheels : public Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace sq
