/*
 * Makes a Bullet box from the scaled size, and packs the values behind it into a key for
 * comparison.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <fmt/format.h>
#include "platform/physics/PhysicsShapes.h"

namespace sq {

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    // abs lets a mirrored scale through: size 2 at scale -3 gives a half extent of 3.
    Vec3 half = size * glm::abs(scale) * 0.5f;
    if (!physics::Positive(half) || !math::IsFinite(center))
        return ReportBad(fmt::format("box size ({}, {}, {}) must be positive", size.x, size.y, size.z));
    auto box = std::make_unique<btBoxShape>(physics::ToBt(half));
    box->setMargin(physics::MarginFor(glm::min(half.x, glm::min(half.y, half.z))));
    return box;
}

void BoxCollider::ShapeKey(float out[8]) const {
    physics::PutKey(out, center, size.x, size.y, size.z);
}

}  // namespace sq
