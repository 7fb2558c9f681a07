/*
 * Enabling a collider enters it in its scene's physics world; disabling or destroying it takes it
 * out. While it is out, queries fall back to the object hierarchy and position.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sq {

Collider::Collider() = default;
// Of this class's fields a copy takes only isTrigger and starts outside the world; sharing world_
// would have its destructor remove a collider that was never added.
Collider::Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger) {}

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (world_ && body_) return body_;
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    Bounds b;
    if (!world_ || !shape_) {
        b.min = b.max = transform().position();
        return b;
    }
    return world_->BoundsOf(*this);
}

void Collider::OnEnable() {
    scene().Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

std::unique_ptr<btCollisionShape> Collider::ReportBad(const std::string& what) const {
    if (!badLogged_)
        Log::Error("'{}': {}; the collider is left out of the physics world", gameObject().name, what);
    badLogged_ = true;
    return nullptr;
}

}  // namespace sq
