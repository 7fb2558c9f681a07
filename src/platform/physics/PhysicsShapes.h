#pragma once
// Conversions between our math types and Bullet's, and the small rules every shape shares. Included only by
// the physics layer's own sources.
#include <btBulletCollisionCommon.h>

#include <cstring>
#include <memory>

#include "platform/core/Math.h"

namespace sq::physics {

inline btVector3 ToBt(Vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vec3 FromBt(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Quat& r, Vec3 p) {
    return btTransform(ToBt(r), ToBt(p));
}

// NaN fails every comparison, so these also turn NaN away.
inline bool Positive(float v) {
    return v > 0.f && v < 1e30f;
}
inline bool Positive(Vec3 v) {
    return Positive(v.x) && Positive(v.y) && Positive(v.z);
}

// Bullet's default 4 cm collision margin swallows small shapes; keep it well inside the smallest extent.
inline btScalar MarginFor(float smallestHalfExtent) {
    return btMin(btScalar(0.04), btScalar(0.2f * smallestHalfExtent));
}

inline void PutKey(float out[8], Vec3 center, float a, float b = 0, float c = 0, float d = 0) {
    const float v[8] = {center.x, center.y, center.z, a, b, c, d, 0};
    std::memcpy(out, v, sizeof v);
}

// A capsule along axis 0, 1 or 2 of the given full height (caps included), scaled as a capsule keeps its
// roundness: the radius by the largest of the two other axes.
std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int axis, Vec3 scale);

}  // namespace sq::physics
