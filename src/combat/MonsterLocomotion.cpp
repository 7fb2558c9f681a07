/*
 * Samples the body's velocity after the frame's updates and turns it into two animator flags.
 */
#include "combat/MonsterLocomotion.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"

namespace sq {

void MonsterLocomotion::Start() {
    body = GetComponent<CharacterController>();
    anim = GetComponent<Animator>();
}

void MonsterLocomotion::LateUpdate() {
    Vec3 v = body->velocity();
    float speed = glm::length(Vec2(v.x, v.z));
    // Vertical speed is left out, and 7 m/s sets both flags at the defaults.
    anim->SetBool(kWalking, speed > walkFrom);
    anim->SetBool(kRunning, speed > runFrom);
}

}  // namespace sq
