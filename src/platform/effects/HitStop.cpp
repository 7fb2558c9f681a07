#include "platform/effects/HitStop.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace sq {

void HitStop::Freeze(GameObject& model, int frames) {
    if (frames <= 0 || !model.activeInHierarchy()) return;
    HitStop* stop = model.GetComponent<HitStop>();
    if (!stop) stop = &model.AddComponent<HitStop>();
    stop->framesLeft_ = std::max(stop->framesLeft_, frames);
    stop->Hold();
}

void HitStop::LateUpdate() {
    // Late in the frame, just before it is drawn: a frame with frames left is drawn held.
    if (framesLeft_ > 0) {
        --framesLeft_;
    } else if (held_) {
        Release();
    }
}

void HitStop::OnDisable() {
    framesLeft_ = 0;
    Release();
}

void HitStop::Hold() {
    held_ = true;
    for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>()) r->HoldPose(transform());
}

void HitStop::Release() {
    held_ = false;
    for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>(true)) r->ReleasePose();
}

}  // namespace sq
