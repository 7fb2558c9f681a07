#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// A sensor volume on a car: while a "Car1" car is inside it, the wheels on this object and below stand;
// 3 s after such a car has left they turn again. A neighbour back within those 3 s stops them once more, but
// the restart already on its way still comes; the next physics step with the neighbour inside stops them
// again.
class CarTrigger : public Behaviour {
public:
    static constexpr float kRestartSeconds = 3.f;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetWheels(bool on);
    Routine RestartWheels();
};

}  // namespace sq
