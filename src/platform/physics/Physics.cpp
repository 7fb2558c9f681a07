/*
 * Forwards static physics calls to the world of the active scene, which is looked up again on each
 * call, so no pointer outlives a scene change. Without a world, casts report no hit, overlap tests
 * return an empty list and debug lines are dropped.
 */
#include "platform/physics/Physics.h"

#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"

namespace sq {

PhysicsWorld* Physics::world() {
    if (!SceneManager::hasActiveScene()) return nullptr;
    return SceneManager::GetActiveScene().FindService<PhysicsWorld>();
}

void Physics::DrawDebugLine(Vec3 from, Vec3 to, Vec3 color) {
    if (PhysicsWorld* w = world()) w->AddProbeLine({from, to, color});
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                      bool queryTriggers) {
    PhysicsWorld* w = world();
    // With no world, `hit` is left as the caller passed it.
    return w && w->Raycast(origin, direction, maxDistance, hit, layerMask, queryTriggers);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, bool queryTriggers) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, hit, layerMask, queryTriggers);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, bool queryTriggers) {
    PhysicsWorld* w = world();
    // The world takes `maxDistance` before `hit`, the reverse of this signature.
    return w && w->SphereCast(origin, radius, direction, maxDistance, hit, layerMask, queryTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask, bool queryTriggers) {
    PhysicsWorld* w = world();
    return w ? w->OverlapSphere(center, radius, layerMask, queryTriggers) : std::vector<Collider*>{};
}

}  // namespace sq
