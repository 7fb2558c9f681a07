#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// Keeps a camera aimed at the player and, from three seconds on, narrows its view a degree a frame down to
// 2°.
class LookAtCamera : public Behaviour {
public:
    Ref<GameObject> Player;
    void Update() override;

private:
    Routine zoom();
};

}  // namespace sq
