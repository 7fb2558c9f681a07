#include "platform/effects/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

namespace sq {

namespace {

// Smooth noise in -1…1 on its own hash, so a shake never draws from the game's random numbers (a seeded
// run plays the same with or without it).
float Hash(int32_t i, uint32_t channel) {
    uint32_t h = static_cast<uint32_t>(i) * 374761393u + channel * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.f;
}

float Noise(float x, uint32_t channel) {
    float cell = std::floor(x);
    float f = x - cell, s = f * f * (3.f - 2.f * f);
    auto i = static_cast<int32_t>(cell);
    return Hash(i, channel) + (Hash(i + 1, channel) - Hash(i, channel)) * s;
}

}  // namespace

void CameraShake::AddTrauma(float amount) {
    if (!math::IsFinite(amount) || amount <= 0) return;
    trauma_ = std::min(trauma_ + amount, std::max(cap, 0.f));
}

Vec3 CameraShake::OffsetAt(float t, float seconds) const {
    float x = seconds * frequency, k = t * t * maxOffset;
    return Vec3(Noise(x, 1), Noise(x, 2), Noise(x, 3) * 0.5f) * k;
}

float CameraShake::RollAt(float t, float seconds) const {
    return Noise(seconds * frequency, 4) * t * t * maxRoll;
}

void CameraShake::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    if (trauma_ <= 0) return Apply(*camera, Vec3(0), 0);
    float dt = Time::deltaTime();
    noiseTime_ += dt;
    trauma_ = std::max(trauma_ - decay * dt, 0.f);
    Vec3 local = OffsetAt(trauma_, noiseTime_);
    Vec3 offset = transform().rotation() * local;
    float length = glm::length(offset);
    if (length > 1e-5f) {
        RaycastHit hit;
        // Solid things only; a sphere a little wider than the near plane, so no wall face comes into view.
        if (Physics::SphereCast(transform().position(), camera->nearClipPlane, offset / length, hit,
                                length + wallMargin, layerMask, false))
            offset *= std::max(hit.distance - wallMargin, 0.f) / length;
    }
    Apply(*camera, offset, RollAt(trauma_, noiseTime_));
}

void CameraShake::OnDisable() {
    trauma_ = 0;
    if (Camera* camera = GetComponent<Camera>()) Apply(*camera, Vec3(0), 0);
}

void CameraShake::Apply(Camera& camera, Vec3 offset, float roll) {
    camera.viewOffset = offset;
    camera.viewRoll = roll;
}

}  // namespace sq
