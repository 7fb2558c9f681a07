/*
 * Keeps the pause flag and master volume shared by the whole run, and traces SetPause only when
 * the flag changes.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace sq {

void AudioListener::SetPause(bool on) {
    if (pause_ == on) return;
    pause_ = on;
    if (Trace::enabled()) Trace::Emit("listener", {{"pause", on}});
}

void AudioListener::SetVolume(float v) {
    // std::clamp would let a NaN through, so it is turned away first.
    if (!std::isfinite(v)) return Log::Error("audio: listener volume is not a number; kept at {}", volume_);
    volume_ = std::clamp(v, 0.f, 1.f);
}

void AudioListener::Reset() {
    pause_ = false;
    volume_ = 1.f;
}

}  // namespace sq
