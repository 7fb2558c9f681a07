#pragma once
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace sq {

class Collider;
class PhysicsWorld;

// Queries on the active scene's physics world. Layer masks take one bit per GameObject layer.
class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                        int layerMask = kAllLayers, bool queryTriggers = true);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, bool queryTriggers = true);
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kAllLayers,
                           bool queryTriggers = true);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                                                bool queryTriggers = true);

    // A segment for this frame's debug view (the developer's probes draw with it); colour channels 0…1.
    static void DrawDebugLine(Vec3 from, Vec3 to, Vec3 color);

    // The active scene's world, or null while nothing in it has made one.
    static PhysicsWorld* world();
};

}  // namespace sq
