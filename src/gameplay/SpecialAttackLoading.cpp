#include "gameplay/SpecialAttackLoading.h"

#include "gameplay/GameManager.h"
#include "gameplay/PlayTuning.h"
#include "platform/core/Scene.h"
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
}

}  // namespace sq
