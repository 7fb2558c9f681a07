#pragma once
#include "platform/core/Math.h"

namespace sq {

// An axis-aligned rectangle: x, y is its lower-left corner (y grows upward, as on screen).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // The lower and left edges belong to the rectangle, the upper and right ones do not, so two rectangles
    // that share an edge never both claim a point on it.
    bool Contains(Vec2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
};

}  // namespace sq
