#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/input/Input.h"

namespace sq {

// A key that presses the button on its object, for keyboard play: the same handler, the same visibility rules
// (a hidden button's key does nothing). A named input button presses it too, with any of its keys (a
// controller's button beside a key).
class KeyButton : public Behaviour {
public:
    KeyCode key = KeyCode::None;
    std::string button;
    void Update() override;
};

}  // namespace sq
