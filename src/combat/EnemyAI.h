#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class Animator;
class NavMeshAgent;
class ParticleSystem;

// An enemy's mind: notices the player inside followThreshold (then chases it for good), turns to it slowly,
// walks to it on the navmesh, and in reach strikes with one of three attacks at most once a second. The
// attack clips switch the limb colliders through the operations below.
class EnemyAI : public Behaviour {
public:
    Ref<GameObject> L_Arm;
    Ref<GameObject> R_Arm;
    Ref<GameObject> Leg;
    Ref<Transform> Player;
    Ref<Animator> anim;
    Ref<NavMeshAgent> navComponent;
    float fwdSpeed = 5.f;
    float followThreshold = 0;
    float attackThreshold = 0;
    bool isAlert = false;
    bool isAttacking = true;  // readiness: the next attack may start
    Ref<GameObject> bloodSplashEffect;
    Ref<Transform> mouth;
    Ref<ParticleSystem> WhenHit;

    static constexpr float kTurnFactor = 0.01f;  // per frame, so the turn follows the frame rate
    static constexpr float kAttackPause = 1.f;

    EnemyAI();
    void Start() override;
    void Update() override;

    void bloodsplatter();
    void Attack();
    void DisableisAttack();
    void L_Arm_collider_enable();
    void L_Arm_collider_disable();
    void R_Arm_collider_enable();
    void R_Arm_collider_disable();
    void Leg_collider_enable();
    void Leg_collider_disable();
    void All_colliders_disable();

private:
    static void SetLimbCollider(const Ref<GameObject>& limb, bool on);
    void FindPlayer();
    void Idle();
};

}  // namespace sq
