#pragma once
#include "platform/core/Math.h"

namespace sq {

// One segment of the physics debug view, in world space; colour channels 0…1.
struct DebugLine {
    Vec3 from{0};
    Vec3 to{0};
    Vec3 color{1};
};

}  // namespace sq
