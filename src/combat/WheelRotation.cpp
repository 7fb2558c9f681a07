/*
 * Samples the frame time once and reuses it: 0.02 s gives 10 degrees every update.
 */
#include "combat/WheelRotation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace sq {

void WheelRotation::Start() {
    speed = Time::deltaTime();
}

void WheelRotation::Update() {
    transform().Rotate(Vec3(speed * kDegreesPerSecondOfFirstFrame, 0, 0));
}

}  // namespace sq
