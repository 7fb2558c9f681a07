#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/Log.h"

namespace sq {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), rate_(sampleRate), samples_(std::move(samples)) {
    if (rate_ <= 0) {
        Log::Error("audio: clip '{}' has sample rate {}; using {}", name_, rate_, kDefaultRate);
        rate_ = kDefaultRate;
    }
    // A sample the mixer cannot use would poison the whole output, so it goes silent here, once.
    int bad = 0;
    for (float& s : samples_) {
        if (!std::isfinite(s)) {
            s = 0.f;
            ++bad;
        } else if (s > 1.f || s < -1.f) {
            s = s > 0.f ? 1.f : -1.f;
            ++bad;
        }
    }
    if (bad) Log::Error("audio: clip '{}' had {} samples out of range; they were clamped", name_, bad);
}

}  // namespace sq
