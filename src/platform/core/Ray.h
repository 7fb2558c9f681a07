#pragma once
#include "platform/core/Math.h"

namespace sq {

// A half-line in the world: from the camera through a pixel, or a physics probe.
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace sq
