#pragma once
#include <array>

#include "platform/core/Math.h"
#include "platform/core/MeshData.h"

namespace sq {

// The six planes of a view volume, for throwing out what cannot be seen before it costs a draw.
class Frustum {
public:
    // From a world-to-clip matrix (GL clip space).
    explicit Frustum(const Mat4& worldToClip);
    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;  // inside where dot(xyz, p) + w >= 0
};

}  // namespace sq
