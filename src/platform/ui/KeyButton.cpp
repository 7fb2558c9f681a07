/*
 * On a fresh press of the key or the named input button, clicks the object's interactable Button.
 */
#include "platform/ui/KeyButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace sq {

void KeyButton::Update() {
    if (!Input::GetKeyDown(key) && (button.empty() || !Input::GetButtonDown(button))) return;
    if (auto* b = GetComponent<Button>(); b && b->interactable) b->Click();
}

}  // namespace sq
