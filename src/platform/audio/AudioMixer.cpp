#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace sq {

namespace {

// About 5 ms at 48 kHz: long enough to hide a step in level, short enough to keep a punch a punch.
constexpr int kRampFrames = 256;
// A one-shot whose game side ended this close to its real end plays out rather than fading.
constexpr double kTailSeconds = 0.06;

// Linear up to the knee, then a smooth bend that never reaches full scale.
float SoftLimit(float x) {
    constexpr float kKnee = 0.8f;
    const float a = std::abs(x);
    if (a <= kKnee) return x;
    const float bent = kKnee + (1.f - kKnee) * std::tanh((a - kKnee) / (1.f - kKnee));
    return x < 0.f ? -bent : bent;
}

}  // namespace

AudioMixer::AudioMixer(int outputRate) : rate_(outputRate > 0 ? outputRate : 48000) {
    voices_.reserve(64);
    next_.reserve(64);
}

void AudioMixer::SetOutputRate(int rate) {
    if (rate > 0) rate_ = rate;
}

void AudioMixer::Apply(const std::vector<Voice>& voices, float master) {
    master_ = std::isfinite(master) ? std::clamp(master, 0.f, 1.f) : 0.f;
    for (Playing& p : voices_) p.matched = false;
    next_.clear();

    for (const Voice& v : voices) {
        if (!v.clip || v.clip->sampleCount() == 0) continue;
        const double step = static_cast<double>(v.clip->frequency()) / rate_ * std::max(v.pitch, 0.01f);
        const float gain = std::isfinite(v.gain) ? std::clamp(v.gain, 0.f, 1.f) : 0.f;
        auto it =
            std::find_if(voices_.begin(), voices_.end(), [&](const Playing& p) { return p.id == v.id; });
        if (it != voices_.end()) {
            it->matched = true;
            // Ended: the mixer reached the end a moment before the game did; it stays silent, but remembered.
            if (it->state != State::Ended) it->state = State::Live;
            it->gain = gain;
            it->step = step;
            it->loop = v.loop;
            next_.push_back(std::move(*it));
            continue;
        }
        const double len = v.clip->sampleCount();
        double pos = v.fresh ? 0.0 : v.seconds * v.clip->frequency();
        pos = v.loop ? std::fmod(std::max(pos, 0.0), len) : std::clamp(pos, 0.0, len);
        // A fresh start has its attack in the clip; a resume from the middle comes in on a ramp.
        next_.push_back({v.id, v.clip, pos, step, gain, v.fresh ? gain : 0.f, v.loop, true, State::Live});
    }

    for (Playing& p : voices_) {
        if (p.matched || p.state == State::Ended || p.state == State::Faded) continue;
        if (p.state == State::Live) {
            const double left = (p.clip->sampleCount() - p.pos) / p.clip->frequency();
            p.state = !p.loop && left < kTailSeconds ? State::Tail : State::Fading;
        }
        next_.push_back(std::move(p));
    }
    voices_.swap(next_);
    next_.clear();  // drops the finished voices' clips here, on the game thread
}

void AudioMixer::MixVoice(Playing& v, float* out, int frames) {
    const float* data = v.clip->samples().data();
    const int n = v.clip->sampleCount();
    const float target = v.state == State::Fading ? 0.f : v.gain;
    const float delta = (target - v.current) / static_cast<float>(kRampFrames);
    float g = v.current;
    for (int i = 0; i < frames; ++i) {
        if (i < kRampFrames) g = i == kRampFrames - 1 ? target : g + delta;
        const int i0 = static_cast<int>(v.pos);
        const float frac = static_cast<float>(v.pos - i0);
        const int i1 = i0 + 1 < n ? i0 + 1 : (v.loop ? 0 : i0);
        out[i] += (data[i0] + (data[i1] - data[i0]) * frac) * g;
        v.pos += v.step;
        if (v.pos >= n) {
            if (!v.loop) {
                v.state = State::Ended;
                return;
            }
            v.pos = std::fmod(v.pos, static_cast<double>(n));
        }
    }
    v.current = frames >= kRampFrames ? target : g;
    if (v.state == State::Fading && v.current == 0.f) v.state = State::Faded;
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + frames, 0.f);
    // Paused and already faded: nothing moves, so every voice resumes exactly where it stopped.
    if (master_ == 0.f && masterCurrent_ == 0.f) return;
    for (Playing& v : voices_)
        if (v.state != State::Ended && v.state != State::Faded) MixVoice(v, out, frames);

    const float delta = (master_ - masterCurrent_) / static_cast<float>(kRampFrames);
    float m = masterCurrent_;
    for (int i = 0; i < frames; ++i) {
        if (i < kRampFrames) m = i == kRampFrames - 1 ? master_ : m + delta;
        out[i] = SoftLimit(out[i] * m);
    }
    masterCurrent_ = frames >= kRampFrames ? master_ : m;
}

int AudioMixer::voiceCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Playing& p) {
        return p.state != State::Ended && p.state != State::Faded;
    }));
}

void AudioMixer::Clear() {
    voices_.clear();
    next_.clear();
}

}  // namespace sq
