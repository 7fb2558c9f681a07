/*
 * Scales a capsule given by its full height and converts it to the cylinder length Bullet expects.
 */
#include "platform/physics/PhysicsShapes.h"

namespace sq::physics {

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int axis, Vec3 scale) {
    float along = scale[axis];
    float across = glm::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float r = radius * across;
    float h = height * along;
    // Radius 0.5 and height 2 leave a cylinder of 1; radius 1 and height 1 clamp to 0, a plain
    // sphere.
    float cylinder = glm::max(0.f, h - 2.f * r);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

}  // namespace sq::physics
