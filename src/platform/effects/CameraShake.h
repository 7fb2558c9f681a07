#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace sq {

class Camera;

// A shake on a camera. Hits and blasts add trauma (0…cap); its square drives a smooth noise offset and roll
// that die away as the trauma decays. The shake goes on the camera's view nudge, never its transform, so what
// moves the camera (a follow camera's easing) is not disturbed and a spent shake leaves exactly the camera's
// own pose. The offset is swept from the camera's spot first, so a shake never takes the view into a wall.
// Put it on the camera's object after whatever places the camera: it reads the pose of this frame.
class CameraShake : public Behaviour {
public:
    float maxOffset = 0.3f;    // metres at full trauma
    float maxRoll = 3.f;       // degrees at full trauma
    float frequency = 15.f;    // noise cycles a second
    float decay = 1.2f;        // trauma lost a second
    float cap = 1.f;           // the most trauma that shakes can sum to
    float wallMargin = 0.15f;  // kept between the shaken view and what the sweep meets
    int layerMask = -1;        // what the sweep meets

    void AddTrauma(float amount);
    float trauma() const { return trauma_; }

    void LateUpdate() override;
    void OnDisable() override;

    // The shake of trauma `t` at noise time `seconds`, before the wall sweep: offset in the camera's frame
    // and roll in degrees. Zero exactly at t = 0.
    Vec3 OffsetAt(float t, float seconds) const;
    float RollAt(float t, float seconds) const;

private:
    void Apply(Camera& camera, Vec3 offset, float roll);

    float trauma_ = 0;
    float noiseTime_ = 0;
};

}  // namespace sq
