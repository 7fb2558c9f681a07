#pragma once
#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace sq {

class Camera;

// One pointer event as a handler sees it. Positions are screen pixels with the origin at the bottom left.
struct PointerEventData {
    int pointerId = kMousePointerId;  // a finger id, or the mouse
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // since the previous event of this pointer
    Vec2 pressPosition{0, 0};
    // The camera that drew the pressed canvas; every canvas here is a screen overlay, so this is always null.
    const Camera* pressEventCamera = nullptr;
};

}  // namespace sq
