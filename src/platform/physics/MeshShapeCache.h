#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/MeshData.h"

class btBvhTriangleMeshShape;

namespace sq {

// One Bullet triangle tree per mesh, shared by every MeshCollider on it and freed with the last of them.
class MeshShapeCache {
public:
    // Null with `error` filled in when the mesh cannot serve as collision geometry.
    std::shared_ptr<btBvhTriangleMeshShape> Get(const std::shared_ptr<const MeshData>& mesh,
                                                std::string& error);

private:
    std::unordered_map<const MeshData*, std::weak_ptr<btBvhTriangleMeshShape>> shapes_;
};

}  // namespace sq
