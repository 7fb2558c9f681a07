#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class CharacterController;

// Keyboard and mouse control: the axes walk, the mouse turns the body and tilts the camera, left Shift runs.
class CharacterControl : public Behaviour {
public:
    float speed = 10.f;
    float sensitivity = 100.f;  // degrees per second per unit of mouse axis
    float xRotation = 0;        // not limited itself: the view stays at the limit until the mouse comes back
    Ref<Transform> cam;
    Ref<CharacterController> charController;

    static constexpr float kTiltLimit = 70.f;
    static constexpr float kRunFactor = 1.6f;

    void Start() override;
    void Update() override;
};

}  // namespace sq
