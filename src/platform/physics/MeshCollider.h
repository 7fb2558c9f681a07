#pragma once
#include <memory>

#include "platform/physics/Collider.h"

namespace sq {

// Static triangle geometry (the city). Colliders on the same MeshData share one Bullet tree.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const MeshData> sharedMesh;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    void ShapeKey(float out[8]) const override;
};

}  // namespace sq
