#pragma once
// Meshes built from numbers: the boxes of the city, the parts of a rig, colliders' shapes. Each is centred on
// the origin, with normals and uvs. Triangles wind counter-clockwise seen from outside; in our left-handed
// world that makes cross(b - a, c - a) point inward, so the outward normal of a triangle is cross(c - a, b -
// a).
#include <utility>
#include <vector>

#include "platform/core/MeshData.h"

namespace sq {

class Primitives {
public:
    static MeshData Box(Vec3 size = {1, 1, 1});
    static MeshData Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Along Y; the height counts the two caps, and is at least the diameter.
    static MeshData Capsule(float radius = 0.5f, float height = 2.f, int segments = 24, int capRings = 6);
    static MeshData Cylinder(float radius = 0.5f, float height = 2.f, int segments = 24);
    // In the XZ plane, facing +Y; uvs run 0..1 across it.
    static MeshData Plane(float width = 10.f, float depth = 10.f, int subdivisions = 1);
    // One mesh of many parts, each placed by its matrix. A part with broken indices is left out.
    static MeshData Merge(const std::vector<std::pair<MeshData, Mat4>>& parts);
    // Appends one placed part to `into`; false (and nothing added) when its indices are broken.
    static bool Append(MeshData& into, const MeshData& part, const Mat4& placement);
};

}  // namespace sq
