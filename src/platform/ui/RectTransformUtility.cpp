#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace sq {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                              const Camera*, Vec2& localPoint) {
    if (!math::IsFinite(screenPoint.x) || !math::IsFinite(screenPoint.y)) return false;
    rect.position();  // brings the Transform up to date with the layout
    const Mat4& m = rect.transform().localToWorldMatrix();
    Vec3 origin(m[3]), ax(m[0]), ay(m[1]);
    Vec3 normal = glm::cross(ax, ay);  // zero when an axis is scaled to nothing
    // Seen edge-on (within a few thousandths of a degree) the plane shows no area to point at.
    constexpr float kEdgeOn = 1e-5f;
    float area = glm::length(normal);
    if (area < 1e-12f || std::abs(normal.z) < kEdgeOn * area) return false;
    // The ray straight into the screen meets the element's plane here...
    Vec3 d(screenPoint.x - origin.x, screenPoint.y - origin.y, 0.f);
    d.z = -(normal.x * d.x + normal.y * d.y) / normal.z;
    // ...and d = a·ax + b·ay gives the local point (a, b); solved in the plane, so a flat z scale does no
    // harm.
    float xx = glm::dot(ax, ax), xy = glm::dot(ax, ay), yy = glm::dot(ay, ay);
    float det = xx * yy - xy * xy;
    float dx = glm::dot(d, ax), dy = glm::dot(d, ay);
    Vec2 local((yy * dx - xy * dy) / det, (xx * dy - xy * dx) / det);
    if (!math::IsFinite(local.x) || !math::IsFinite(local.y)) return false;
    localPoint = local;
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                                        const Camera* cam) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect.rect().Contains(local);
}

}  // namespace sq
