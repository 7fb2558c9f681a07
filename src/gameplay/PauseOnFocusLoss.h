#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameManager;

// When the window loses focus (on a phone: the app goes to the background) during play, the level pauses as
// if its pause button had been pressed; the input layer has already let go of every key and finger.
class PauseOnFocusLoss : public Behaviour {
public:
    Ref<GameManager> hud;
    void Update() override;
};

}  // namespace sq
