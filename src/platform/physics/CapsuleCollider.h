#pragma once
#include "platform/physics/Collider.h"

namespace sq {

// A capsule along one local axis (`direction`: 0 = X, 1 = Y, 2 = Z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ShapeCenter() const override { return center; }
    void ShapeKey(float out[8]) const override;
};

}  // namespace sq
