/*
 * Start locks the cursor and fetches the body and the child named "Camera"; each frame Update
 * turns the view from the mouse first, then walks along the new facing.
 */
#include "combat/CharacterControl.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"

namespace sq {

void CharacterControl::Start() {
    Input::SetCursorLocked(true);
    charController = GetComponent<CharacterController>();
    cam = transform().Find("Camera");
}

void CharacterControl::Update() {
    float k = sensitivity * Time::deltaTime();
    Vec2 mouse{Input::GetAxisRaw("Mouse X") * k, Input::GetAxisRaw("Mouse Y") * k};
    xRotation -= mouse.y;
    cam->SetLocalRotation(math::Euler(std::clamp(xRotation, -kTiltLimit, kTiltLimit), 0, 0));
    transform().Rotate(Vec3(0, 1, 0), mouse.x);
    Vec3 move = transform().right() * Input::GetAxis("Horizontal") +
                transform().forward() * Input::GetAxis("Vertical");
    // Forward and sideways together have length 1.41; cutting that to 1 keeps diagonal walking no
    // faster than straight, while shorter inputs keep their partial speed.
    if (glm::length(move) > 1.f) move = glm::normalize(move);
    float s = Input::GetKey(KeyCode::LeftShift) ? speed * kRunFactor : speed;
    charController->SimpleMove(move * s);
}

}  // namespace sq
