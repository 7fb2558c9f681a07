/*
 * Passes an agent's movement requests to the scene's NavWorld and reads its progress back from the
 * Detour crowd. SetDestination, SetStopped and ResetPath keep the intent in flags, where
 * needsRequest_ marks a target still to be requested. An agent may have no world or no crowd slot,
 * so each crowd access first checks world_ and crowdIndex_.
 */
#include "platform/nav/NavMeshAgent.h"

#include <DetourCrowd.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavWorld.h"

namespace sq {

// Copies the settings and the destination but not world_ or crowdIndex_, which belong to the
// original's registration; the copy registers itself in OnEnable.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed(other.speed),
      acceleration(other.acceleration),
      angularSpeed(other.angularSpeed),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      height(other.height),
      baseOffset(other.baseOffset),
      updateRotation(other.updateRotation),
      areaMask(other.areaMask),
      destinationRef_(other.destinationRef_),
      hasDestination_(other.hasDestination_),
      destination_(other.destination_),
      stopped_(other.stopped_) {}

NavMeshAgent::~NavMeshAgent() {
    if (world_) world_->Unregister(*this);
}

void NavMeshAgent::OnEnable() {
    scene().Service<NavWorld>().Register(*this);
    triedJoin_ = false;
    held_ = false;
    // An agent enabled with a destination, kept from before or copied, asks for its path again.
    needsRequest_ = hasDestination_;
}

void NavMeshAgent::OnDisable() {
    if (world_) world_->Unregister(*this);
}

// Height must be above zero while the other sizes may be zero; baseOffset may also be negative.
bool NavMeshAgent::ValidSettings() const {
    auto ok = [](float v) { return math::IsFinite(v) && v >= 0; };
    return ok(speed) && ok(acceleration) && ok(radius) && ok(height) && height > 0 && ok(stoppingDistance) &&
           math::IsFinite(baseOffset);
}

NavWorld* NavMeshAgent::WorldFor(Vec3 point, const char* operation) {
    if (!math::IsFinite(point)) {
        Log::Error("'{}': {} to a point that is not a finite number; ignored", gameObject().name, operation);
        return nullptr;
    }
    // An agent that is not registered uses the scene's service, so a destination can be set before
    // it is enabled.
    NavWorld& w = world_ ? *world_ : scene().Service<NavWorld>();
    w.EnsureBuilt();
    return &w;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    NavWorld* w = WorldFor(target, "SetDestination");
    if (!w) return false;
    Vec3 onMesh;
    const uint64_t ref = w->Destination(target, *this, onMesh);
    // A failed lookup returns before any member changes, so the earlier destination stays in
    // force.
    if (!ref) return false;
    destination_ = onMesh;
    destinationRef_ = ref;
    hasDestination_ = true;
    needsRequest_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    needsRequest_ = false;
    held_ = false;
    if (world_ && crowdIndex_ >= 0) world_->crowd_->resetMoveTarget(crowdIndex_);
}

// Stopping clears the crowd's target but keeps the destination, so SetStopped(false) can request
// it again; ResetPath forgets it.
void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    held_ = false;
    needsRequest_ = !stopped && hasDestination_;
    if (stopped && world_ && crowdIndex_ >= 0) world_->crowd_->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::Warp(Vec3 position) {
    NavWorld* w = WorldFor(position, "Warp");
    if (!w) return false;
    Vec3 onMesh;
    if (!w->NearestFar(position, areaMask, onMesh)) return false;
    // With baseOffset 1, a mesh point at height 0 puts the object at height 1.
    const Vec3 at = onMesh + Vec3(0, baseOffset, 0);
    if (world_)
        world_->Teleport(*this, at);
    else
        transform().SetPosition(at);
    return true;
}

Vec3 NavMeshAgent::velocity() const {
    if (!world_ || crowdIndex_ < 0) return Vec3(0);
    const float* v = world_->crowd_->getAgent(crowdIndex_)->vel;
    return {v[0], v[1], v[2]};
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0;
    // Until the crowd has a valid path, the straight-line distance stands in, which can be shorter
    // than the route.
    if (!world_ || crowdIndex_ < 0 || held_) return math::Distance(transform().position(), destination_);
    const dtCrowdAgent* ag = world_->crowd_->getAgent(crowdIndex_);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID)
        return math::Distance(transform().position(), destination_);
    return NavWorld::Remaining(*ag);
}

bool NavMeshAgent::hasPath() const {
    return hasDestination_ && !held_ && !stopped_ && world_ && crowdIndex_ >= 0 &&
           world_->crowd_->getAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    if (!hasDestination_ || stopped_ || !world_ || crowdIndex_ < 0) return false;
    const unsigned char s = world_->crowd_->getAgent(crowdIndex_)->targetState;
    // needsRequest_ covers the gap before the crowd has been given the new target, when its state
    // still describes the old one.
    return needsRequest_ || s == DT_CROWDAGENT_TARGET_REQUESTING ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE || s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace sq
