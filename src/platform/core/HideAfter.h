#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// An effect that puts itself away: hidden `seconds` after it is shown, ready to be shown again.
class HideAfter : public Behaviour {
public:
    float seconds = 1.f;
    void OnEnable() override;

private:
    Routine HideLater();
};

}  // namespace sq
