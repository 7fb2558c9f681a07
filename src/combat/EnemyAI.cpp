/*
 * Update drives the enemy each frame: it looks up the player if needed, latches the alert, turns,
 * sends the agent after the target, and then runs, stands or strikes. isAttacking is cleared
 * before a strike and set again by the delayed DisableisAttack, which spaces the strikes out. The
 * limb and blood operations are exposed by name for callers outside this class.
 */
#include "combat/EnemyAI.h"

#include "combat/HealthController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace sq {

EnemyAI::EnemyAI() {
    Expose("bloodsplatter", &EnemyAI::bloodsplatter);
    Expose("Attack", &EnemyAI::Attack);
    Expose("DisableisAttack", &EnemyAI::DisableisAttack);
    Expose("L_Arm_collider_enable", &EnemyAI::L_Arm_collider_enable);
    Expose("L_Arm_collider_disable", &EnemyAI::L_Arm_collider_disable);
    Expose("R_Arm_collider_enable", &EnemyAI::R_Arm_collider_enable);
    Expose("R_Arm_collider_disable", &EnemyAI::R_Arm_collider_disable);
    Expose("Leg_collider_enable", &EnemyAI::Leg_collider_enable);
    Expose("Leg_collider_disable", &EnemyAI::Leg_collider_disable);
    Expose("All_colliders_disable", &EnemyAI::All_colliders_disable);
}

// When no player is found, Player stays null, which makes Update search again on the next frame.
void EnemyAI::FindPlayer() {
    GameObject* p = scene().FindWithTag("Player");
    Player = p ? &p->transform() : nullptr;
}

void EnemyAI::Start() {
    anim = GetComponent<Animator>();
    navComponent = GetComponent<NavMeshAgent>();
    FindPlayer();
}

void EnemyAI::Update() {
    if (!Player) FindPlayer();
    if (!Player) return Idle();  // nobody to chase (the player's monster is gone): stand and wait
    Vec3 target = Player->position();
    Vec3 here = transform().position();
    Vec3 offset = target - here;
    float distance = glm::length(offset);
    // Height counts here but not in the reach test below: a player 3 m away and 4 m up is 5 m off
    // for noticing, 3 m for striking. With the default threshold of 0 no distance qualifies.
    if (!(distance < followThreshold) && !isAlert) return;
    isAlert = true;
    offset.y = 0;
    // Each frame covers 1% of the angle still left: 90 degrees off becomes 89.1, then about 88.2.
    transform().SetRotation(
        math::Slerp(transform().rotation(), math::LookRotation(offset, Vec3(0, 1, 0)), kTurnFactor));
    navComponent->SetDestination(target);
    anim->SetBool("isIdle", false);
    float reach = glm::length(offset);
    if (reach > attackThreshold) {
        anim->SetBool("isRunning", true);
        anim->SetBool("isIdle", false);
        anim->SetBool("isAttacking", false);
        return;
    }
    auto* playerHealth = Player->gameObject().GetComponent<HealthController>();
    // A player without a HealthController counts as alive, so only the pause can hold back a
    // strike at it.
    if ((playerHealth && playerHealth->power <= 0) || !isAttacking) {
        anim->SetBool("isAttacking", false);
        anim->SetBool("isIdle", true);
        return;
    }
    // Cleared before the strike, so the frames in reach during the pause take the branch above
    // instead of striking again.
    isAttacking = false;
    Invoke("DisableisAttack", kAttackPause);
    transform().LookAt(target);
    Attack();
    anim->SetBool("isRunning", false);
}

// isAlert is left alone: an enemy already alerted chases the next player found at whatever
// distance.
void EnemyAI::Idle() {
    anim->SetBool("isRunning", false);
    anim->SetBool("isAttacking", false);
    anim->SetBool("isIdle", true);
}

void EnemyAI::Attack() {
    // Case 0 sets a bool that holds until Update or Idle clears it; the punches are triggers,
    // which are not cleared here.
    switch (Random::Range(0, 3)) {
        case 0:
            anim->SetBool("isAttacking", true);
            break;
        case 1:
            anim->SetTrigger("leftPunch");
            break;
        default:
            anim->SetTrigger("rightPunch");
            break;
    }
}

void EnemyAI::DisableisAttack() {
    isAttacking = true;
}

void EnemyAI::bloodsplatter() {
    scene().Instantiate(WhenHit->gameObject(), mouth->position(), Quat(1, 0, 0, 0));
    WhenHit->Play();
}

void EnemyAI::SetLimbCollider(const Ref<GameObject>& limb, bool on) {
    // A limb object that has no Collider is passed over.
    if (auto* c = limb->GetComponent<Collider>()) c->SetEnabled(on);
}

void EnemyAI::L_Arm_collider_enable() {
    SetLimbCollider(L_Arm, true);
}
void EnemyAI::L_Arm_collider_disable() {
    SetLimbCollider(L_Arm, false);
}
void EnemyAI::R_Arm_collider_enable() {
    SetLimbCollider(R_Arm, true);
}
void EnemyAI::R_Arm_collider_disable() {
    SetLimbCollider(R_Arm, false);
}
void EnemyAI::Leg_collider_enable() {
    SetLimbCollider(Leg, true);
}
void EnemyAI::Leg_collider_disable() {
    SetLimbCollider(Leg, false);
}

void EnemyAI::All_colliders_disable() {
    L_Arm_collider_disable();
    R_Arm_collider_disable();
    Leg_collider_disable();
}

}  // namespace sq
