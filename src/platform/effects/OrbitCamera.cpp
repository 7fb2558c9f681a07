/*
 * Keeps an orbit as yaw, pitch and distance, and turns it into a pose around the focus point once
 * a frame. Update feeds pointer events to Drag, then either coasts or advances the automatic turn,
 * never both in one frame; LateUpdate writes the transform from the result. Drag, Skip, OnEnable
 * and Update each finish through Clamp, so LateUpdate starts from finite angles within the limits.
 */
#include "platform/effects/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace sq {

namespace {
constexpr float kStill = 0.5f;  // degrees a second below which coasting has stopped
}

Vec3 OrbitCamera::Focus() const {
    return target ? target->position() + targetOffset : targetOffset;
}

void OrbitCamera::Clamp() {
    // std::clamp needs its bounds in order, so limits entered the wrong way round are swapped
    // here.
    float low = std::min(minPitch, maxPitch), high = std::max(minPitch, maxPitch);
    if (!math::IsFinite(pitch)) pitch = low;
    pitch = std::clamp(pitch, low, high);
    if (!math::IsFinite(yaw)) yaw = 0;
    // fmod keeps the sign: 370 becomes 10 and -370 becomes -10.
    yaw = std::fmod(yaw, 360.f);
}

void OrbitCamera::OnEnable() {
    coast_ = Vec2(0);
    dragging_ = false;
    turned_ = 0;
    if (fromCurrentPose && target) {
        Vec3 away = transform().position() - Focus();
        float length = glm::length(away);
        // Nearer than a millimetre there is no usable direction, so the configured values stay.
        if (length > 1e-3f) {
            distance = length;
            // Inverts LateUpdate: an offset of (0, 3, -4) gives distance 5, pitch about 36.9 and
            // yaw 0.
            pitch = std::asin(std::clamp(away.y / length, -1.f, 1.f)) * math::kRad2Deg;
            yaw = std::atan2(-away.x, -away.z) * math::kRad2Deg;
        }
    }
    Clamp();
    startYaw_ = yaw;
}

bool OrbitCamera::turningByItself() const {
    return speed != 0 && (speedSeconds <= 0 || turned_ < speedSeconds);
}

void OrbitCamera::Skip() {
    if (!turningByItself() || speedSeconds <= 0) return;
    yaw = startYaw_ + speed * speedSeconds;
    turned_ = speedSeconds;
    Clamp();
}

void OrbitCamera::Drag(Vec2 pixels, float seconds) {
    if (!math::IsFinite(Vec3(pixels, 0))) return;
    Vec2 turn = pixels * degreesPerPixel;
    yaw += turn.x;
    // Pixels count upward from the bottom, so dragging up lowers the pitch; 40 pixels at 0.25 make
    // 10 degrees.
    pitch -= turn.y;
    Clamp();
    // The speed of the last moves is what the camera coasts on with.
    if (seconds > 0) coast_ = glm::mix(coast_, Vec2(turn.x, -turn.y) / seconds, 0.5f);
    // A drag takes over from a turn by itself for good.
    turned_ = std::max(turned_, speedSeconds);
}

void OrbitCamera::Release() {
    dragging_ = false;
}

void OrbitCamera::ReadPointers() {
    for (const PointerEvent& e : Input::pointerEvents()) {
        // Comes before the draggable and button checks, so neither holds back a skip.
        if (e.kind == PointerEvent::Kind::Down && skipOnTap) Skip();
        if (!draggable) continue;
        if (e.kind == PointerEvent::Kind::Down && !dragging_) {
            GameObject* hit = EventSystem::Raycast(scene(), e.position);
            if (hit && hit->GetComponentInParent<Button>()) continue;  // a button's press, not a drag
            dragging_ = true;
            pointer_ = e.pointerId;
            last_ = e.position;
            coast_ = Vec2(0);
        } else if (dragging_ && e.pointerId == pointer_) {
            if (e.kind == PointerEvent::Kind::Move) {
                Drag(e.position - last_, Time::unscaledDeltaTime());
                last_ = e.position;
            } else if (e.kind != PointerEvent::Kind::Down) {
                Release();
            }
        }
    }
}

void OrbitCamera::Update() {
    float dt = Time::unscaledDeltaTime();
    if (draggable || skipOnTap) ReadPointers();
    if (dragging_) return;
    if (glm::length(coast_) > kStill) {
        // Exponential decay gives the same slowdown at any frame rate; at damping 3, a 60 degree
        // coast lasts about 1.6 seconds.
        coast_ *= std::exp(-coastDamping * dt);
        if (glm::length(coast_) <= kStill) coast_ = Vec2(0);
        yaw += coast_.x * dt;
        pitch += coast_.y * dt;
    } else if (turningByItself()) {
        // The last step is cut to the time left, so the turn ends at the yaw Skip would set.
        float step = speedSeconds > 0 ? std::min(dt, speedSeconds - turned_) : dt;
        yaw += speed * step;
        turned_ += step;
    }
    Clamp();
}

void OrbitCamera::LateUpdate() {
    Quat turn = math::Euler(pitch, yaw, 0);
    transform().SetPosition(Focus() - turn * Vec3(0, 0, 1) * distance);
    transform().SetRotation(turn);
}

void Turntable::Update() {
    transform().Rotate({0, 1, 0}, degreesPerSecond * Time::deltaTime());
}

}  // namespace sq
