/*
 * Moves one loose piece through its life, by age: Fly carries it until the lifetime is over, then
 * Update lowers it and at last destroys it. Fly sweeps a sphere along each step and either bounces
 * off the still surface it meets or takes the whole step; once resting it does nothing more.
 */
#include "platform/effects/Debris.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace sq {

namespace {
constexpr float kGravity = -9.81f;
// Gap left before a surface, so that the next sweep does not start in contact with it.
constexpr float kSkin = 0.01f;
constexpr float kRestSpeed = 0.4f;  // metres a second below which a piece on the ground lies still

// Only what never moves stops a piece: the buildings, the ground, parked furniture.
bool Still(const RaycastHit& hit) {
    return hit.collider && !hit.collider->attachedRigidbody() && !hit.collider->isTrigger;
}
}  // namespace

void Debris::Awake() {
    born_ = Time::time();
}

void Debris::Fly(float dt) {
    if (resting_ || dt <= 0) return;
    velocity.y += kGravity * dt;
    Vec3 at = transform().position();
    Vec3 step = velocity * dt;
    float length = glm::length(step);
    RaycastHit hit;
    if (length > 1e-5f &&
        Physics::SphereCast(at, radius, step / length, hit, length + kSkin, Physics::kAllLayers, false) &&
        Still(hit)) {
        at += step / length * std::max(hit.distance - kSkin, 0.f);
        Vec3 n = glm::normalize(hit.normal);
        // Negative when heading into the surface. With the default grip and bounce, (2, -4, 0) on
        // flat ground has into = -4 and leaves as (1.2, 1.2, 0).
        float into = glm::dot(velocity, n);
        Vec3 along = velocity - n * into;
        velocity = along * grip - n * into * bounce;
        spin *= grip;
        // On the ground and slow: it lies where it is.
        if (n.y > 0.7f && glm::length(velocity) < kRestSpeed)
            resting_ = true, velocity = Vec3(0), spin = Vec3(0);
    } else {
        at += step;
    }
    transform().SetPosition(at);
    if (spin != Vec3(0)) {
        float degrees = glm::length(spin) * dt;
        transform().SetRotation(math::AngleAxis(degrees, glm::normalize(spin)) * transform().rotation());
    }
}

// By default it flies or lies for 3 seconds, sinks at 1 metre a second and is gone at 4. Sinking
// makes no sweep, so the ground does not stop it.
void Debris::Update() {
    float age = Time::time() - born_;
    if (age >= lifetime + sinkSeconds) return scene().Destroy(gameObject());
    if (age < lifetime) return Fly(Time::deltaTime());
    float rate = sinkSeconds > 0 ? sinkDepth / sinkSeconds : 0.f;
    transform().SetPosition(transform().position() - Vec3(0, rate * Time::deltaTime(), 0));
}

}  // namespace sq
