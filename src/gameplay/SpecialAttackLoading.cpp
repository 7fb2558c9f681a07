#include "gameplay/SpecialAttackLoading.h"

#include "gameplay/GameManager.h"
#include "gameplay/PlayTuning.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace sq {

void SpecialAttackLoading::Start() {
    hud = scene().FindObjectOfType<GameManager>();
}

void SpecialAttackLoading::Update() {
    Image& cover = *loadingCover;
    if (cover.fillAmount() > 0 && !hud->specialAttackPressed) {
        cover.SetFillAmount(cover.fillAmount() - PlayTuning::Get().actions.specialDrainPerFrame);
    } else {
        cover.gameObject().SetActive(false);
        cover.SetFillAmount(1);
    }
    if (hud->specialAttackPressed) {
        cover.gameObject().SetActive(true);
        hud->specialAttackPressed = false;
    }
    // The cover takes the presses while it shows: the special is ready again once it has drained.
    if (auto* button = GetComponent<Button>()) button->interactable = !cover.gameObject().activeSelf();
}

}  // namespace sq
