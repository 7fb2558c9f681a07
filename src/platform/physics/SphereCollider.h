#pragma once
#include "platform/physics/Collider.h"

namespace sq {

// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ShapeCenter() const override { return center; }
    void ShapeKey(float out[8]) const override;
};

}  // namespace sq
