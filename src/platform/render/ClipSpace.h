#pragma once
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Math.h"

namespace sq {

// The one place where our left-handed world (+Z ahead of the eye) meets GL's clip space (depth -1..1, +Z
// behind the eye). Everything else in the renderer speaks world and eye coordinates.
class ClipSpace {
public:
    // Vertical field of view in degrees.
    static Mat4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
        return glm::perspectiveLH_NO(fovDegrees * math::kDeg2Rad, aspect, nearPlane, farPlane);
    }
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                             float farPlane) {
        return glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane);
    }
    // World to eye for an eye at `position` turned by `rotation` (it looks along rotation * +Z).
    static Mat4 View(Vec3 position, Quat rotation) {
        Mat4 eye = glm::mat4_cast(rotation);
        eye[3] = Vec4(position, 1);
        return glm::inverse(eye);
    }
};

}  // namespace sq
