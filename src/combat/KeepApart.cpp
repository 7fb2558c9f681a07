/*
 * Late in each frame, moves this body out along the ground until its circle and the player's just
 * touch; height plays no part in the test.
 */
#include "combat/KeepApart.h"

#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"

namespace sq {

void KeepApart::LateUpdate() {
    if (!player_) {
        GameObject* p = scene().FindWithTag("Player");
        if (!p) return;
        player_ = p->transform();
        auto* body = p->GetComponent<CharacterController>();
        playerRadius_ = body ? body->radius : 0.f;
    }
    const Vec3 here = transform().position();
    Vec3 away = here - player_->position();
    away.y = 0;
    const float gap = radius + playerRadius_;
    const float distance = glm::length(away);
    if (distance >= gap) return;
    // Straight on top of each other: step back the way this body faces.
    Vec3 direction = distance > 1e-4f ? away / distance : -transform().forward();
    direction.y = 0;
    // Facing straight up or down leaves no ground direction, and normalizing a zero vector would
    // give NaN.
    if (glm::length(direction) < 1e-4f) return;
    // With radii adding up to 1.2 and a distance of 0.9, the step is 0.3 outward.
    const Vec3 to = here + glm::normalize(direction) * (gap - distance);
    auto* agent = GetComponent<NavMeshAgent>();
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->Warp(to);
    else
        transform().SetPosition(to);
}

}  // namespace sq
