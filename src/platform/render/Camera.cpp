/*
 * Chooses which camera draws a scene and maps points between the world and screen pixels. Enabling
 * a camera adds it to its scene's RenderWorld, and the choice scans that list. Both directions of
 * the mapping share one view pose, screen size and checked lens, so they undo each other except
 * for points in the camera's own plane. No matrix is cached, so a changed pose, field or window
 * size shows in the next call.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/ClipSpace.h"
#include "platform/render/RenderWorld.h"

namespace sq {

Camera* Camera::main() {
    if (!SceneManager::hasActiveScene()) return nullptr;
    return MainOf(SceneManager::GetActiveScene());
}

Camera* Camera::MainOf(Scene& scene) {
    Camera* best = nullptr;
    for (Camera* c : RenderWorld::Of(scene).cameras()) {
        // A full tie keeps the earlier camera: with three at depth 0 and the last two tagged, the
        // second wins.
        if (!best || c->depth > best->depth ||
            (c->depth == best->depth && c->CompareTag("MainCamera") && !best->CompareTag("MainCamera")))
            best = c;
    }
    return best;
}

Vec2 Camera::screenSize() {
    return {static_cast<float>(std::max(Input::screenWidth(), 1)),
            static_cast<float>(std::max(Input::screenHeight(), 1))};
}

float Camera::aspect() const {
    Vec2 s = screenSize();
    return s.x / s.y;
}

Camera::Lens Camera::lens() const {
    Lens l{fieldOfView, nearClipPlane, farClipPlane};
    bool fovOk = math::IsFinite(l.fov) && l.fov > 0.01f && l.fov < 179.f;
    bool nearOk = math::IsFinite(l.nearPlane) && l.nearPlane > 0;
    // If near is unusable, far is compared with 0.3, the near that replaces it: near -1 with far
    // 0.2 replaces both.
    bool farOk = math::IsFinite(l.farPlane) && l.farPlane > (nearOk ? l.nearPlane : 0.3f);
    if (fovOk && nearOk && farOk) return l;
    if (!reported_) {
        reported_ = true;
        Log::Error("'{}': camera lens fov {} near {} far {} is not usable; drawing with 60, 0.3, 1000",
                   gameObject().name, l.fov, l.nearPlane, l.farPlane);
    }
    return {fovOk ? l.fov : 60.f, nearOk ? l.nearPlane : 0.3f, farOk ? l.farPlane : 1000.f};
}

Vec3 Camera::viewPosition() const {
    return transform().position() + viewOffset;
}

Quat Camera::viewRotation() const {
    // Multiplying on the right rolls about the camera's own forward axis, not the world's Z.
    return viewRoll == 0 ? transform().rotation()
                         : transform().rotation() * math::AngleAxis(viewRoll, {0, 0, 1});
}

Mat4 Camera::worldToCameraMatrix() const {
    return ClipSpace::View(viewPosition(), viewRotation());
}

Mat4 Camera::projectionMatrix() const {
    return projectionMatrix(aspect());
}

Mat4 Camera::projectionMatrix(float aspectRatio) const {
    Lens l = lens();
    if (!math::IsFinite(aspectRatio) || aspectRatio <= 0) aspectRatio = 16.f / 9.f;
    return ClipSpace::Perspective(l.fov, aspectRatio, l.nearPlane, l.farPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec4 eye = worldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * eye;
    // For this projection w is the depth ahead of the eye, so a point level with the eye would
    // divide by zero.
    if (std::abs(clip.w) < 1e-9f) return {0, 0, eye.z};
    Vec2 ndc = Vec2(clip) / clip.w, size = screenSize();
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Lens l = lens();
    Vec2 size = screenSize();
    Vec2 ndc = Vec2(screen) / size * 2.f - 1.f;
    // In eye space a pixel at depth z sits at (ndc * halfExtent * z, z).
    float halfHeight = std::tan(l.fov * 0.5f * math::kDeg2Rad);
    // Pixel x 960 of 1280 gives ndc 0.5; at 60 degrees, 16:9 and depth 10, eye x is 0.5 * 0.577 *
    // 1.778 * 10, about 5.13.
    Vec3 eye(ndc.x * halfHeight * aspect() * screen.z, ndc.y * halfHeight * screen.z, screen.z);
    return viewPosition() + viewRotation() * eye;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    if (!math::IsFinite(Vec3(screen, 0))) {
        Log::Error("'{}': ScreenPointToRay at a point that is not a number; the ray looks ahead",
                   gameObject().name);
        screen = screenSize() * 0.5f;
    }
    // The checked near is above zero, so the two points differ and the direction can be
    // normalized.
    float nearPlane = lens().nearPlane;
    Vec3 onNear = ScreenToWorldPoint({screen, nearPlane});
    Vec3 farther = ScreenToWorldPoint({screen, nearPlane * 2.f});
    return {onNear, glm::normalize(farther - onNear)};
}

void Camera::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}
void Camera::OnDisable() {
    RenderWorld::Of(scene()).Remove(this);
}

}  // namespace sq
