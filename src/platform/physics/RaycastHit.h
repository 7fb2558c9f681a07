/*
 * Carries the result of a physics query; both accessors go through collider, so they need it to be
 * non-null.
 */
#pragma once
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

namespace sq {

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

}  // namespace sq
