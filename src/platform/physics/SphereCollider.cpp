/*
 * Builds a Bullet sphere from radius and scale, and fills the shape key from center and radius.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <fmt/format.h>

#include "platform/physics/PhysicsShapes.h"

namespace sq {

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    // The absolute value lets mirrored scales work: radius 0.5 under (1, -3, 2) gives 1.5.
    Vec3 s = glm::abs(scale);
    float r = radius * glm::max(s.x, glm::max(s.y, s.z));
    if (!physics::Positive(r) || !math::IsFinite(center))
        return ReportBad(fmt::format("sphere radius {} must be positive", radius));
    return std::make_unique<btSphereShape>(r);
}

void SphereCollider::ShapeKey(float out[8]) const {
    physics::PutKey(out, center, radius);
}

}  // namespace sq
