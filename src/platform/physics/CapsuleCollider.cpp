/*
 * Checks the capsule's values, builds its Bullet shape along the chosen axis and packs them into
 * the shape's key.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <fmt/format.h>

#include "platform/physics/PhysicsShapes.h"

namespace sq {

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    if (direction < 0 || direction > 2)
        return ReportBad(fmt::format("capsule direction {} must be 0, 1 or 2", direction));
    // Written as !(x > 0) so that NaN is refused too, which x <= 0 would let through.
    if (!math::IsFinite(center) || !(radius > 0.f) || !(height > 0.f))
        return ReportBad(fmt::format("capsule radius {} and height {} must be positive", radius, height));
    return physics::MakeCapsule(radius, height, direction, glm::abs(scale));
}

void CapsuleCollider::ShapeKey(float out[8]) const {
    physics::PutKey(out, center, radius, height, static_cast<float>(direction));
}

}  // namespace sq
