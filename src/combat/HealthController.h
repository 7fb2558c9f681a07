#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameObject;
class GameManager;
class AudioSource;
class Animator;

// The health of one fighter, the player's monster or an enemy. HealthDeduct is the only way to lower it; a
// hit closes the hit window for a second. Death counts the kill and pays the reward (enemies) or fails the
// level (the player).
class HealthController : public Behaviour {
public:
    Ref<GameObject> playerMouth;
    float power = 15;
    float total_power = 0;
    Ref<GameObject> healthBar;
    int reward = 0;
    bool isHit = true;
    bool isPlayer = false;
    bool isDead = false;
    Ref<GameObject> powerUpEffect;
    Ref<GameObject> bloodStain;
    Ref<GameManager> hud;
    Ref<AudioSource> deathSound;
    Ref<AudioSource> powerUpSound;
    Ref<Animator> anim;

    HealthController();
    void Start() override;

    void HealthDeduct(float damage);
    void DisableIsHit();

private:
    Routine Gap();
    Routine PlayerGap();
    void ShowEnemyBar();
};

}  // namespace sq
