/*
 * Places the camera once, on enabling, from the target's facing at that moment; afterwards it only
 * turns to watch the target.
 */
#include "scenes/FrontView.h"

#include "platform/core/GameObject.h"

namespace sq {

void FrontView::OnEnable() {
    Transform& t = target->transform();
    transform().SetPosition(t.position() + t.right() * offset.x + Vec3(0, offset.y, 0) +
                            t.forward() * offset.z);
    LateUpdate();
}

void FrontView::LateUpdate() {
    transform().LookAt(target->transform().position() + Vec3(0, 1.6f, 0));
}

}  // namespace sq
