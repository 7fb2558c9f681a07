#pragma once
// Vector and rotation helpers in the world's conventions: metres, +X right, +Y up, +Z forward, angles in
// degrees, Euler(x, y, z) = Ry * Rx * Rz.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sq {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}
// Degrees, each in [0, 360).
Vec3 ToEuler(const Quat& q);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +Z onto `forward` with `up` as near to +Y of the result as possible; a zero direction gives identity.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);

inline float Clamp01(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
bool IsFinite(float v);
bool IsFinite(Vec3 v);
bool IsFinite(const Quat& q);

}  // namespace math
}  // namespace sq
