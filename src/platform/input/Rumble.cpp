/*
 * Filters out rumbles that could not be felt, then traces the rest before handing them to the
 * device.
 */
#include "platform/input/Rumble.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Trace.h"

namespace sq {

void Rumble::Play(float strength, float seconds) {
    if (!math::IsFinite(strength) || !math::IsFinite(seconds) || seconds <= 0) return;
    strength = std::clamp(strength, 0.f, 1.f);
    if (strength == 0) return;
    // Rounding in double makes 0.3f trace as 0.3; the device still gets the unrounded values.
    auto rounded = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
    Trace::Emit("rumble", {{"strength", rounded(strength)}, {"seconds", rounded(seconds)}});
    if (device_) device_(strength, seconds);
}

void Rumble::SetDevice(Device device) {
    device_ = std::move(device);
}

}  // namespace sq
