#pragma once
#include "platform/core/Behaviour.h"
#include "platform/input/Input.h"

namespace sq {

// A key that presses the button on its object, for keyboard play: the same handler, the same visibility rules
// (a hidden button's key does nothing).
class KeyButton : public Behaviour {
public:
    KeyCode key = KeyCode::None;
    void Update() override;
};

}  // namespace sq
