/*
 * Keeps the padlock's active flag opposite to the button's interactable flag, switching it only on
 * a change.
 */
#include "platform/ui/LockBadge.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace sq {

void LockBadge::LateUpdate() {
    bool locked = !button->interactable;
    if (padlock->activeSelf() != locked) padlock->SetActive(locked);
}

}  // namespace sq
