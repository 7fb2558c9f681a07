#include "platform/ui/FitToScreen.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace sq {

void FitToScreen::Fit() {
    Vec2 screen{static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
    // In the units of the canvas it is on.
    const Transform* parent = transform().parent();
    const float scale = parent ? parent->lossyScale().x : 1.f;
    if (scale > 0) screen /= scale;
    RectTransform& r = RectTransform::Of(gameObject());
    if (r.sizeDelta() != screen) r.SetSizeDelta(screen);
}

}  // namespace sq
