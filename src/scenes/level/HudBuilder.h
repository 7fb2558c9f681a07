#pragma once
#include "platform/core/Ref.h"

namespace sq {

class GameManager;
class GameObject;
class Image;
class MobileControl;
class Scene;
class Text;
class instructions;

// What the level's interface hands to the play controller and the tutorial lines.
struct HudParts {
    Ref<GameObject> hud;            // the in-level HUD: bars, labels, action buttons
    Ref<GameObject> touchControls;  // the touch overlay: stick and look pad
    Ref<MobileControl> touchPanel;
    Ref<Image> healthBar, timeBar, specialCover;
    Ref<Text> enemies, reward, timeLeft;
    Ref<GameObject> punchBtn, kickBtn, specialBtn, liftBtn, throwBtn, pauseBtn, nextBtn;
    Ref<GameObject> pauseScreen, levelFailedScreen, levelCompleteScreen, timesUpScreen, loadingPanel,
        winCanvas;
    Ref<GameObject> instructionArea, instructionBox;
    Ref<Text> instructionText;
};

// Builds the HUD, the touch overlay, the result and pause panels, the tutorial box and the loading cover;
// their buttons call `gm`. The HUD and the overlay start hidden (the tutorial shows them), the cover shown.
HudParts BuildHud(Scene& scene, GameManager& gm);

}  // namespace sq
