/*
 * Each OnEnable starts a routine that waits `seconds`, then deactivates the whole object.
 */
#include "platform/core/HideAfter.h"

#include "platform/core/GameObject.h"

namespace sq {

void HideAfter::OnEnable() {
    StartRoutine(HideLater());
}

Routine HideAfter::HideLater() {
    co_await Wait(seconds);
    gameObject().SetActive(false);
}

}  // namespace sq
