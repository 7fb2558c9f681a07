#pragma once
#include "combat/MobileControl.h"

namespace sq {

class CharacterControl;

// The touch control of the level, which hands over to the keyboard and mouse while they are in use: a
// movement key switches to keyboard play, a press on the touch panel back to touch play (a mouse drag counts
// as a finger). Only one of the two drives the monster at a time, so they never fight over its heading.
class PlayerControls : public MobileControl {
public:
    enum class Mode { Auto, Touch, Keyboard };  // Touch and Keyboard never switch
    Ref<CharacterControl> keyboard;
    Mode mode = Mode::Auto;
    bool keyboardActive() const { return keyboardActive_; }

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UseKeyboard(bool on);
    bool keyboardActive_ = false;
};

}  // namespace sq
