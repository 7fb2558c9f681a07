#include "platform/effects/CameraWindow.h"

#include <algorithm>
#include <cfloat>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace sq {

void CameraWindow::LateUpdate() {
    if (!camera) return;
    // The canvas lays its elements out in screen pixels, y up.
    Vec2 lo(FLT_MAX), hi(-FLT_MAX);
    for (Vec3 c : RectTransform::Of(gameObject()).worldCorners()) {
        lo = glm::min(lo, Vec2(c));
        hi = glm::max(hi, Vec2(c));
    }
    const Vec2 screen = Camera::screenSize();
    camera->shownArea = Vec4(lo / screen, hi / screen);
}

void CameraWindow::OnDisable() {
    if (camera) camera->shownArea = Vec4(0, 0, 1, 1);
}

}  // namespace sq
