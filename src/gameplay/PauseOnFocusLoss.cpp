#include "gameplay/PauseOnFocusLoss.h"

#include "gameplay/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace sq {

void PauseOnFocusLoss::Update() {
    if (Application::isFocused()) return;
    GameManager& gm = *hud;
    // Only while the level runs with its controls up: a result screen or the tutorial needs no pause.
    if (gm.isPaused || gm.isLevelEnd || !gm.gameplayUI || !gm.gameplayUI->activeInHierarchy()) return;
    gm.Paused();
}

}  // namespace sq
