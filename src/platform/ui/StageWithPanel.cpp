/*
 * Passes its own object's enabling and disabling on to a separate stage object.
 */
#include "platform/ui/StageWithPanel.h"

#include "platform/core/GameObject.h"

namespace sq {

void StageWithPanel::OnEnable() {
    if (stage) stage->SetActive(true);
}

void StageWithPanel::OnDisable() {
    if (stage) stage->SetActive(false);
}

}  // namespace sq
