#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

namespace sq {

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};  // points away from the other collider, towards the one receiving the callback
    float separation = 0;
};

// What OnCollisionEnter receives: the other side of a pair of solid colliders that began to touch.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if it has one
    Vec3 relativeVelocity{0};        // the other side's velocity minus this side's, just before the step
    std::vector<ContactPoint> contacts;

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

}  // namespace sq
