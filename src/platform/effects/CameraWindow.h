#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class Camera;

// An element of the interface through which a camera's view is seen, with solid panels round it: each frame
// the camera is told the part of the screen the element covers, and draws only there. The camera sees the
// whole screen again when the element goes.
class CameraWindow : public Behaviour {
public:
    Ref<Camera> camera;

    void LateUpdate() override;
    void OnDisable() override;
};

}  // namespace sq
