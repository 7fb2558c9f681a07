#include "combat/LookAtCamera.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace sq {

namespace {
constexpr float kZoomDelay = 3.f;
constexpr float kNarrowestView = 2.f;
constexpr float kZoomStep = 1.f;
}  // namespace

void LookAtCamera::Update() {
    transform().LookAt(Player->transform().position());
    // One zoom a frame, each after its own delay: from three seconds on the view narrows a degree a frame.
    StartRoutine(zoom());
}

Routine LookAtCamera::zoom() {
    co_await Wait(kZoomDelay);
    Camera* cam = GetComponent<Camera>();
    if (!cam) throw MissingReference("'" + gameObject().name + "' has no camera");
    if (cam->fieldOfView > kNarrowestView) cam->fieldOfView -= kZoomStep;
}

}  // namespace sq
