#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace sq {

class RectTransform;

// What an interface element draws: a colour over its rectangle, and whether pointers can hit it.
class Graphic : public Behaviour {
public:
    Vec4 color{1, 1, 1, 1};
    // Off: pointers go through to whatever lies below.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // Active, enabled, hit-testable and under the screen point.
    bool IsHitBy(Vec2 screenPoint) const;

    void Awake() override;
};

}  // namespace sq
