#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// A development probe: says so in the log whenever something stands within 10 m ahead of its object.
class RaycastTest : public Behaviour {
public:
    static constexpr float kReach = 10.f;
    void Update() override;
};

}  // namespace sq
