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
        float reach = length;
        // Solid things, then the view blockers: other triggers (reach volumes, weapons, kill zones) never
        // block the view.
        constexpr int kSolids = ~((1 << kPlayerLayer) | (1 << kViewBlockerLayer));
        if (Physics::SphereCast(from, 0.25f, ray / length, hit, reach, kSolids, false)) reach = hit.distance;
        if (Physics::SphereCast(from, 0.25f, ray / length, hit, reach, 1 << kViewBlockerLayer, true))
            reach = hit.distance;
        if (reach < length) wanted = from + ray / length * std::max(0.5f, reach - wallMargin);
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
