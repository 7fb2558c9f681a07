#pragma once
#include "platform/physics/Collider.h"

namespace sq {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ShapeCenter() const override { return center; }
    void ShapeKey(float out[8]) const override;
};

}  // namespace sq
