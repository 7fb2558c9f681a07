#include "combat/FollowCamera.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace sq {

void FollowCamera::LateUpdate() {
    if (!pivot) {
        GameObject* player = scene().FindWithTag("Player");
        if (!player) return;
        pivot = player->transform().Find("Camera");
        if (!pivot) return;
        placed_ = false;
    }
    Transform& p = *pivot;
    Vec3 from = p.position();
    Vec3 wanted = p.TransformPoint(offset / p.lossyScale());
    Vec3 ray = wanted - from;
    float length = glm::length(ray);
    if (length > 1e-3f) {
        RaycastHit hit;
        // Solid things only: triggers (reach volumes, weapons, kill zones) never block the view.
        if (Physics::SphereCast(from, 0.25f, ray / length, hit, length, ~(1 << kPlayerLayer), false))
            wanted = from + ray / length * std::max(0.5f, hit.distance - wallMargin);
    }
    Vec3 here = transform().position();
    // Frame-rate independent easing; the first frame (or a jump across the map) snaps.
    float t = 1.f - std::exp(-sharpness * Time::unscaledDeltaTime());
    bool jump = !placed_ || glm::length(wanted - here) > 30.f;
    transform().SetPosition(jump ? wanted : here + (wanted - here) * t);
    placed_ = true;
    Vec3 aim = from + p.forward() * lookAhead;
    transform().LookAt(aim);
}

}  // namespace sq
