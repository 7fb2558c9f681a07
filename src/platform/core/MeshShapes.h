#pragma once
#include "platform/core/MeshData.h"

namespace sq {

// Primitive meshes centred on the origin, with normals and uvs, wound counter-clockwise seen from outside.
class MeshShapes {
public:
    static MeshData Box(Vec3 size);
    // A horizontal rectangle in the XZ plane facing +Y.
    static MeshData Plane(Vec2 size);
};

}  // namespace sq
