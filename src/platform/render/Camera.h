#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ray.h"

namespace sq {

class Scene;

enum class CameraClear { Sky, SolidColor };

// The eye a frame is drawn from: it looks along its object's forward (+Z). Screen points are pixels with the
// origin at the bottom left of the window.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    CameraClear clearFlags = CameraClear::Sky;
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    // Of the enabled cameras the highest depth draws; among equals the one tagged "MainCamera", then the
    // first. A scene switches to a victory camera by showing one of a higher depth.
    float depth = 0;
    // A nudge of the view on top of the object's pose (a shake): a world offset and a roll about forward,
    // degrees. The transform keeps the camera's own pose, so what moves the camera never sees the nudge.
    Vec3 viewOffset{0};
    float viewRoll = 0;
    // The part of the screen the view is seen through, in shares of it (the lower left corner's x and y, then
    // the upper right's): the interface covers the rest with solid panels, so nothing is drawn there.
    Vec4 shownArea{0, 0, 1, 1};

    // Where the view is drawn from: the object's pose with the nudge.
    Vec3 viewPosition() const;
    Quat viewRotation() const;

    // The enabled camera that draws (see depth); null when there is none.
    static Camera* main();
    static Camera* MainOf(Scene& scene);

    // Pixels of the screen (the window, or 1280x720 headless).
    static Vec2 screenSize();
    float aspect() const;
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 projectionMatrix(float aspectRatio) const;

    // x and y in pixels, z the distance in front of the camera in metres (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The ray from the near plane through a pixel.
    Ray ScreenPointToRay(Vec2 screen) const;
    // A pixel and a distance in front of the camera back to the world.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Lens {
        float fov, nearPlane, farPlane;
    };
    // The lens values, with bad ones replaced (and reported once) so no NaN leaves the camera.
    Lens lens() const;
    mutable bool reported_ = false;
};

}  // namespace sq
