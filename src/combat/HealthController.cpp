#include "combat/HealthController.h"

#include <algorithm>

#include "combat/EnemyAI.h"
#include "combat/HitFeel.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayTuning.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/services/Minimap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Coins.h"
#include "progress/Constants.h"
#include "progress/GameData.h"

namespace sq {

HealthController::HealthController() {
    Expose("HealthDeduct", &HealthController::HealthDeduct);
    Expose("DisableIsHit", &HealthController::DisableIsHit);
}

void HealthController::Start() {
    anim = GetComponent<Animator>();
    hud = scene().FindObjectOfType<GameManager>();
    // The spawner has set an enemy's power by now, so this is its full health.
    total_power = power;
}

void HealthController::HealthDeduct(float damage) {
    if (!isHit) return;
    if (!math::IsFinite(damage))
        return Log::Error("'{}': damage that is not a number ignored", gameObject().name);
    power = std::max(power - damage, 0.f);
    if (isPlayer) {
        HitFeel::PlayerHurt(scene(), damage);
        hud->UpdateHealthBar(power);
        // The stain is a template, kept inactive; its copy splashes when it appears.
        scene()
            .Instantiate(*bloodStain, playerMouth->transform().position(),
                         playerMouth->transform().rotation())
            .SetActive(true);
    } else {
        if (auto* enemy = GetComponent<EnemyAI>()) enemy->bloodsplatter();
        ShowEnemyBar();
    }
    isHit = false;
    anim->SetBool("isGettingHit", true);
    Invoke("DisableIsHit", PlayTuning::Get().endings.hitWindowSeconds);
    if (power > 0 || isDead) return;

    isDead = true;
    anim->SetBool("isDead", true);
    Minimap::RemoveMarker(gameObject());
    if (auto* enemy = GetComponent<EnemyAI>()) {
        GameData::SetRewardCoin(AddCoins(GameData::GetRewardCoin(), reward));
        hud->rewardText->SetText(FormatInt(GameData::GetRewardCoin()));
        enemy->SetEnabled(false);
    }
    if (auto* agent = GetComponent<NavMeshAgent>()) agent->Stop();
    deathSound->Play();
    if (!isPlayer || Constants::levelComplete) {
        hud->reward = AddCoins(hud->reward, reward);
        // The player has no bar of its own, and a fall after the win still goes this way.
        if (healthBar) healthBar->SetActive(false);
        StartRoutine(Gap());
    } else {
        Constants::levelComplete = true;
        StartRoutine(PlayerGap());
    }
}

void HealthController::ShowEnemyBar() {
    float ratio = total_power > 0 ? power / total_power : 0.f;
    if (auto* image = healthBar->GetComponent<Image>()) {
        image->SetFillAmount(ratio);
    } else {
        healthBar->transform().SetLocalScale({ratio, 1.0098f, 1.0098f});
    }
}

void HealthController::DisableIsHit() {
    anim->SetBool("isGettingHit", false);
    isHit = true;
}

Routine HealthController::Gap() {
    ++Constants::enemiesKilled;
    co_await Wait(PlayTuning::Get().endings.fallenSeconds);
    if (Constants::totalEnemies == Constants::enemiesKilled && !Constants::isEscapeLevel) {
        // Only the first ending of a level counts: a second victory, or one after the player fell or the time
        // ran out, would pay the level twice or cover another result screen.
        if (hud->BeginEnding(GameManager::Outcome::Victory)) {
            Constants::levelComplete = true;
            hud->isLevelEnd = true;
            hud->reward = AddCoins(hud->reward, hud->levelReward);
            hud->waitForDance();
        }
    }
    scene().Destroy(gameObject());
}

Routine HealthController::PlayerGap() {
    // A fall after the time ran out is not a second result: the time's-up screen stays.
    bool first = hud->BeginEnding(GameManager::Outcome::Defeat);
    hud->gameplayUI->SetActive(false);
    hud->touchControlsUI->SetActive(false);
    hud->isLevelEnd = true;
    co_await Wait(PlayTuning::Get().endings.fallenSeconds);
    if (first) hud->LevelFailed();
}

}  // namespace sq
