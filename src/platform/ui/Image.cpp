/*
 * Reports an image's sprite changes to the trace once its scene is built, and keeps its fill
 * amount within 0…1. A copy takes the original's look, but its watched sprite is bound to the
 * copy, so later changes are traced under the copy's own path.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"

namespace sq {

namespace {
void TraceSprite(const Component& image, const std::shared_ptr<Sprite>& sprite) {
    if (Trace::enabled() && !image.scene().building())
        Trace::Emit("image", {{"path", image.gameObject().path()},
                              {"name", sprite ? nlohmann::json(sprite->name()) : nlohmann::json(nullptr)}});
}
}  // namespace

Image::Image() : sprite(*this, &TraceSprite) {}

Image::Image(const Image& other)
    : Graphic(other),
      sprite(*this, other.sprite),
      fillMethod(other.fillMethod),
      fillOrigin(other.fillOrigin),
      fillClockwise(other.fillClockwise),
      preserveAspect(other.preserveAspect),
      cornerRadius(other.cornerRadius),
      lip(other.lip),
      borderWidth(other.borderWidth),
      borderColor(other.borderColor),
      fillAmount_(other.fillAmount_) {}

void Image::SetFillAmount(float amount) {
    // NaN has no place in the range, so it is refused before clamping and the previous amount
    // stays; 1.3 is simply stored as 1.
    if (std::isnan(amount))
        return Log::Error("'{}': ignored a fill amount that is not a number", gameObject().path());
    fillAmount_ = math::Clamp01(amount);
}

}  // namespace sq
