#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// Ends the run `seconds` of game time after it starts (a headless level, once its result screen is up).
class QuitAfter : public Behaviour {
public:
    float seconds = 10.f;
    void Start() override;

private:
    Routine QuitLater();
};

}  // namespace sq
