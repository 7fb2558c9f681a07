#include "combat/PlayerControls.h"

#include "combat/CharacterControl.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sq {

namespace {
// Held, not just pressed: a key already down when the controls appear (after the tutorial) counts too.
bool MovementKeyHeld() {
    for (KeyCode k : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::UpArrow, KeyCode::DownArrow,
                      KeyCode::LeftArrow, KeyCode::RightArrow})
        if (Input::GetKey(k)) return true;
    return false;
}
}  // namespace

void PlayerControls::Start() {
    UseKeyboard(mode == Mode::Keyboard);
}

void PlayerControls::UseKeyboard(bool on) {
    keyboardActive_ = on;
    if (keyboard) keyboard->SetEnabled(on);
    Input::SetCursorLocked(on);
    if (!on) {
        // Touch takes over from wherever the keyboard left the monster.
        inputVectorLook = Vec3(0);
        if (joystickImgLook) RectTransform::Of(joystickImgLook->gameObject()).SetAnchoredPosition({0, 0});
        TakeBase();
    } else {
        inputVectorAnalogic = Vec3(0);
        toqueAnalogic = toqueLook = false;
        if (joystickImgAnalog) RectTransform::Of(joystickImgAnalog->gameObject()).SetAnchoredPosition({0, 0});
    }
}

void PlayerControls::Update() {
    if (!keyboardActive_ && mode != Mode::Touch && MovementKeyHeld()) UseKeyboard(true);
    if (!keyboardActive_) MobileControl::Update();
}

void PlayerControls::OnPointerDown(const PointerEventData& e) {
    if (keyboardActive_) {
        if (mode == Mode::Keyboard) return;
        UseKeyboard(false);
    }
    MobileControl::OnPointerDown(e);
}

void PlayerControls::OnEnable() {
    if (!keyboardActive_) return;
    if (keyboard) keyboard->SetEnabled(true);
    Input::SetCursorLocked(true);
}

void PlayerControls::OnDisable() {
    // Hidden with the HUD (pause, a result screen, the monster's fall): the keyboard lets go of the monster
    // too, and the pointer is free to press the panels' buttons.
    if (keyboard) keyboard->SetEnabled(false);
    Input::SetCursorLocked(false);
}

}  // namespace sq
