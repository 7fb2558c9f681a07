#pragma once
// Geometry on the CPU side, shared by the renderer (uploaded to the GPU), the physics layer (static triangle
// meshes) and the navmesh builder (walkable triangles). Triangles wind counter-clockwise seen from outside.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;      // one per position, or empty
    std::vector<Vec2> uvs;          // one per position, or empty
    std::vector<uint32_t> indices;  // three per triangle

    size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const {
        Bounds b;
        if (positions.empty()) return b;
        b.min = b.max = positions.front();
        for (const Vec3& p : positions) {
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
        return b;
    }
};

}  // namespace sq
