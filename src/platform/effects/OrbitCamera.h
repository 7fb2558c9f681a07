#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sq {

// A camera that circles a target and looks at it: turned by a drag of a finger or the mouse (not one that
// starts on a button), coasting on after the release and slowing to a stop, and turning by itself at
// `speed` while nobody drags. Pitch stays within its limits whatever the drag. It runs on unscaled time, so
// it turns on a paused or finished game.
class OrbitCamera : public Behaviour {
public:
    Ref<Transform> target;
    Vec3 targetOffset{0, 1.5f, 0};  // the point looked at, from the target
    float distance = 8.f;
    float yaw = 0;     // degrees about the vertical; 0 looks along +Z at the target
    float pitch = 15;  // degrees above the horizontal
    float minPitch = -5, maxPitch = 60;
    float speed = 0;                // degrees a second of turning by itself
    float degreesPerPixel = 0.25f;  // of a drag
    float coastDamping = 3.f;       // how fast the coasting dies away, a second
    // A turn by itself that lasts this long, then stops (0: for ever); Skip ends it at once.
    float speedSeconds = 0;
    // Takes its distance, yaw and pitch from where the camera stands when it is shown.
    bool fromCurrentPose = false;
    bool draggable = true;
    bool skipOnTap = false;  // a press anywhere (a button's too) skips a timed turn by itself

    // Turns as a drag of `pixels` would (x turns about the vertical, y tilts).
    void Drag(Vec2 pixels, float seconds);
    void Release();
    // Ends a turn by itself, at the pose it would have ended at.
    void Skip();
    bool turningByItself() const;
    Vec2 coasting() const { return coast_; }  // degrees a second

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    Vec3 Focus() const;
    void Clamp();
    void ReadPointers();

    Vec2 coast_{0};  // yaw and pitch speeds after a release
    float turned_ = 0;
    bool dragging_ = false;
    int pointer_ = 0;
    Vec2 last_{0};
    float startYaw_ = 0;
};

// Turns its object about the vertical at a steady rate, in scaled time.
class Turntable : public Behaviour {
public:
    float degreesPerSecond = 30.f;
    void Update() override;
};

}  // namespace sq
