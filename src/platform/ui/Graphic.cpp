/*
 * Ties a graphic to its object's RectTransform, against which hits are tested.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace sq {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Graphic::Awake() {
    rectTransform();
}

bool Graphic::IsHitBy(Vec2 screenPoint) const {
    // The flags come first, so a graphic that is off skips the geometry.
    return raycastTarget && isActiveAndEnabled() &&
           RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

}  // namespace sq
