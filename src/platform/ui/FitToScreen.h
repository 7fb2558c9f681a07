#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// Keeps an element on a plain-pixel canvas exactly the size of the screen, through its sizeDelta (the touch
// panel's arithmetic reads its size from there).
class FitToScreen : public Behaviour {
public:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace sq
