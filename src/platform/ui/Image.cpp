#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace sq {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount))
        return Log::Error("'{}': ignored a fill amount that is not a number", gameObject().path());
    fillAmount_ = math::Clamp01(amount);
}

}  // namespace sq
