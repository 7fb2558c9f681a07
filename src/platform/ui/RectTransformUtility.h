#pragma once
#include "platform/core/Math.h"

namespace sq {

class Camera;
class RectTransform;

// Screen points against interface rectangles. Every canvas is a screen overlay, so a screen point looks
// straight into the screen and the camera argument is accepted and ignored (pass the event's
// pressEventCamera, or null).
class RectTransformUtility {
public:
    // The point of the rectangle's plane under `screenPoint`, relative to the pivot, in the rectangle's local
    // units (canvas and element scales divided out). False when the plane is seen edge-on or has no area.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* cam, Vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                             const Camera* cam = nullptr);
};

}  // namespace sq
