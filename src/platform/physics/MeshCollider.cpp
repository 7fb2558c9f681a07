#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsShapes.h"
#include "platform/physics/PhysicsWorld.h"

namespace sq {

namespace {
// Holds the shared tree alive for as long as this collider's scaled view of it.
class SharedMeshShape : public btScaledBvhTriangleMeshShape {
public:
    SharedMeshShape(std::shared_ptr<btBvhTriangleMeshShape> shape, Vec3 scale)
        : btScaledBvhTriangleMeshShape(shape.get(), physics::ToBt(scale)), keep_(std::move(shape)) {}

private:
    std::shared_ptr<btBvhTriangleMeshShape> keep_;
};
}  // namespace

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    if (!math::IsFinite(scale) || scale.x == 0.f || scale.y == 0.f || scale.z == 0.f)
        return ReportBad("mesh collider scale must not be zero");
    if (!sharedMesh) return nullptr;  // not given one yet: nothing to collide with, and nothing wrong
    std::string error;
    auto shape = world()->meshes().Get(sharedMesh, error);
    if (!shape) return ReportBad(error);
    return std::make_unique<SharedMeshShape>(std::move(shape), scale);
}

void MeshCollider::ShapeKey(float out[8]) const {
    const MeshData* p = sharedMesh.get();
    std::memset(out, 0, 8 * sizeof(float));
    std::memcpy(out, &p, sizeof p);
}

}  // namespace sq
