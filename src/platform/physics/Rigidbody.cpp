/*
 * Keeps a body's settings and passes them to its Bullet body while one exists. Setters store the
 * value first, so they also work before enabling: ApplySettings then does nothing, and the
 * velocity getters fall back on the stored fields. OnEnable and OnDisable join and leave the
 * scene's PhysicsWorld, which as a friend has access to the private state here. Non-finite numbers
 * are logged and dropped, leaving the previous value in place.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsShapes.h"
#include "platform/physics/PhysicsWorld.h"

namespace sq {

using physics::FromBt;
using physics::ToBt;

Rigidbody::Rigidbody() = default;

// Velocities are read through the getters, so copying a live body takes its current motion; the
// world, the Bullet body and pending moves are not carried over.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      constraints_(other.constraints_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    scene().Service<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

bool Rigidbody::Usable(Vec3 v, const char* what) const {
    if (math::IsFinite(v)) return true;
    Log::Error("'{}': ignored a {} that is not a finite number", gameObject().name, what);
    return false;
}

void Rigidbody::SetMass(float kilograms) {
    // Negating the comparison also rejects NaN, for which > is false.
    if (!(kilograms > 0.f) || !std::isfinite(kilograms))
        return Log::Error("'{}': ignored mass {}; a body's mass must be positive", gameObject().name,
                          kilograms);
    mass_ = kilograms;
    if (body_ && !isKinematic_) {
        btVector3 inertia(0, 0, 0);
        // With no child shapes the inertia stays zero, which Bullet takes as no rotation from
        // torque.
        if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
        body_->updateInertiaTensor();
        ApplySettings();
    }
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    ApplySettings();
}

// Changes only the flag; kinematicInWorld_ records the mode the Bullet body is in, so the two can
// differ for a while.
void Rigidbody::SetIsKinematic(bool on) {
    isKinematic_ = on;
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0.f) || !std::isfinite(drag))
        return Log::Error("'{}': ignored drag {}; it must be zero or more", gameObject().name, drag);
    drag_ = drag;
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0.f) || !std::isfinite(drag))
        return Log::Error("'{}': ignored angular drag {}; it must be zero or more", gameObject().name, drag);
    angularDrag_ = drag;
    ApplySettings();
}

void Rigidbody::SetConstraints(unsigned freeze) {
    constraints_ = freeze;
    ApplySettings();
}

void Rigidbody::ApplySettings() {
    if (!body_) return;
    btRigidBody& b = *body_;
    if (useGravity_ && !isKinematic_) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(ToBt(world_->gravity()));
    } else {
        // The flag stops Bullet's world from putting its own gravity back over the zero set below.
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    // Drag slows by 1 / (1 + dt * drag) each fixed step; Bullet's damping d slows by (1 - d)^dt.
    auto damping = [](float drag) {
        // Solves (1 - d)^dt = perStep for d. With a step of 0.02 and drag 5, perStep is 1 / 1.1 =
        // 0.909 and d is 1 - 0.909^50, about 0.99.
        float perStep = 1.f / (1.f + Time::fixedDeltaTime * drag);
        return 1.f - std::pow(perStep, 1.f / Time::fixedDeltaTime);
    };
    b.setDamping(damping(drag_), damping(angularDrag_));
    auto factor = [&](unsigned x, unsigned y, unsigned z) {
        return btVector3(constraints_ & x ? 0.f : 1.f, constraints_ & y ? 0.f : 1.f,
                         constraints_ & z ? 0.f : 1.f);
    };
    b.setLinearFactor(factor(kFreezePositionX, kFreezePositionY, kFreezePositionZ));
    b.setAngularFactor(factor(kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ));
}

Vec3 Rigidbody::velocity() const {
    if (!body_) return velocity_;
    return isKinematic_ ? kinematicVelocity_ : FromBt(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 v) {
    if (!Usable(v, "velocity")) return;
    velocity_ = v;
    if (body_ && !isKinematic_) {
        body_->setLinearVelocity(ToBt(v));
        // Bullet does not move a sleeping body, so it is woken; a zero velocity leaves it asleep.
        if (v != Vec3(0)) body_->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (!body_) return angularVelocity_;
    // Bullet and kinematicAngular_ use radians but angularVelocity_ holds degrees, so only this
    // branch converts.
    return (isKinematic_ ? kinematicAngular_ : FromBt(body_->getAngularVelocity())) * math::kRad2Deg;
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (!Usable(degreesPerSecond, "angular velocity")) return;
    angularVelocity_ = degreesPerSecond;
    if (body_ && !isKinematic_) {
        body_->setAngularVelocity(ToBt(degreesPerSecond * math::kDeg2Rad));
        if (degreesPerSecond != Vec3(0)) body_->activate(true);
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!Usable(force, "force")) return;
    if (isKinematic_) return;
    // Without a body there is no step for a force to act over, so Force and Acceleration are
    // dropped; an impulse of 10 on mass 2 adds 5 m/s.
    if (!body_) {
        if (mode == ForceMode::Impulse) velocity_ += force / mass_;
        if (mode == ForceMode::VelocityChange) velocity_ += force;
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass again, so the requested acceleration results whatever the
            // mass.
            body_->applyCentralForce(ToBt(force * mass_));
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + ToBt(force));
            break;
    }
    body_->activate(true);
}

void Rigidbody::MovePosition(Vec3 position) {
    // Only recorded for a later step; a second call before then replaces the first.
    if (Usable(position, "position")) movePosition_ = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (!math::IsFinite(rotation) || glm::length(rotation) < 1e-6f)
        return Log::Error("'{}': ignored a rotation that is not usable", gameObject().name);
    moveRotation_ = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const {
    return body_ && !isKinematic_ && !body_->isActive();
}

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

}  // namespace sq
