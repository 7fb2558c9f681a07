/*
 * Derives clip planes from a matrix and tests boxes against them.
 */
#include "platform/render/Frustum.h"

namespace sq {

Frustum::Frustum(const Mat4& m) {
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    // GL keeps x, y and z within -w..w, and each bound gives one plane.
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (Vec4& p : planes_) p /= glm::length(Vec3(p));
}

bool Frustum::Intersects(const Bounds& box) const {
    Vec3 c = box.center(), h = box.size() * 0.5f;
    for (const Vec4& p : planes_) {
        Vec3 n(p);
        // Adding the projected half size tests the corner farthest along n.
        if (glm::dot(n, c) + glm::dot(glm::abs(n), h) + p.w < 0) return false;
    }
    return true;
}

}  // namespace sq
