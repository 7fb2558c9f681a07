/*
 * Makes sounds as arrays of float samples. Render writes a note's envelope into the buffer and
 * then multiplies the wave over it; the filters, MixInto and Normalize change such buffers in
 * place, and Concat joins several into a new one. The noise register is the one thing that carries
 * over between calls, so noise depends on what noise was made before it, while the other waves do
 * not.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sq {

namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// The step of a naive saw or square, smoothed over one sample on each side, so high notes do not alias into
// a buzz.
float PolyBlep(float t, float dt) {
    // `t` is the phase from 0 to 1 and `dt` the phase step of one sample. The result runs from -1
    // at the jump up to 0 one sample later, and from 0 to 1 in the sample before it. For a saw at
    // phase 0 that gives 2 * 0 - 1 - (-1) = 0, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

}  // namespace

ClipSynth::ClipSynth(int sampleRate, uint32_t seed)
    : rate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultRate) {
    // The shifts and XORs in NextNoise would keep a zero state at zero for good, so a zero seed
    // becomes 1.
    noise_ = seed ? seed : 1u;
}

int ClipSynth::SamplesFor(float seconds) const {
    // Written as a negation so that NaN gives 0 samples, as zero and negative times do.
    if (!(seconds > 0.f)) return 0;
    return static_cast<int>(std::lround(static_cast<double>(seconds) * rate_));
}

float ClipSynth::NextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // Scales the full 32-bit range to -1…1.
    return static_cast<float>(noise_) * (2.f / 4294967295.f) - 1.f;
}

Samples ClipSynth::Render(const Note& n) {
    const float gate = std::max(n.seconds, 0.f);
    const Envelope& e = n.envelope;
    const float release = std::max(e.release, 0.f);
    // The release comes on top of the note's length: at 48000 Hz, 0.2 s with a 0.05 s release
    // takes 9600 + 2400 = 12000 samples.
    Samples out(static_cast<size_t>(SamplesFor(gate + release)), 0.f);
    if (out.empty()) return out;

    // Everything runs as per-sample products (no exp or pow in the loops): a minute of music is made at
    // start-up.
    const float rate = static_cast<float>(rate_);
    const size_t attackEnd = std::min(out.size(), static_cast<size_t>(std::max(e.attack, 0.f) * rate));
    const size_t gateEnd = std::min(out.size(), static_cast<size_t>(SamplesFor(gate)));
    // After `decay` seconds e^-5, about 0.7%, of the way down to the sustain level is left. The
    // floor of 1e-4 keeps a zero decay from dividing by zero.
    const float decayStep = std::exp(-5.f / (std::max(e.decay, 1e-4f) * rate));
    const size_t releaseLen = out.size() - gateEnd;
    const float releaseStep = releaseLen ? std::exp(-4.f / static_cast<float>(releaseLen)) : 1.f;
    float level = 0.f;  // the envelope's value when the release begins
    // Recording the level at every step lets the release start from wherever the note got to. With
    // a 0.1 s attack and a 0.05 s gate it starts near 0.5, not at a full 1, so there is no jump.
    for (size_t i = 0; i < gateEnd && i < attackEnd; ++i) level = out[i] = static_cast<float>(i) / attackEnd;
    float decay = 1.f;
    for (size_t i = attackEnd; i < gateEnd; ++i) {
        level = out[i] = e.sustain + (1.f - e.sustain) * decay;
        decay *= decayStep;
    }
    float releaseExp = 1.f;
    for (size_t i = gateEnd; i < out.size(); ++i) {
        const float x = static_cast<float>(i - gateEnd) / static_cast<float>(releaseLen);
        // The exponential alone would end near e^-4, about 1.8%, and click; the straight fall
        // multiplied in brings it down to zero.
        out[i] = level * releaseExp * (1.f - x);
        releaseExp *= releaseStep;
    }

    const float startHz = std::max(n.hz, 0.f);
    // A ratio needs both ends above zero, so otherwise the pitch stays at its start. The slide is
    // spread over all the samples, release included: from 440 to 220 Hz over 4 samples, each step
    // multiplies by about 0.841.
    const float endHz = n.endHz > 0.f && startHz > 0.f ? n.endHz : startHz;
    // Exponential slide: equal musical steps per second, as a falling drum or a rising whoosh sounds.
    const float slide = std::pow(endHz / std::max(startHz, 1e-6f), 1.f / static_cast<float>(out.size()));
    const float duty = std::clamp(n.duty, 0.05f, 0.95f);
    const float gain = n.gain;
    // One loop per wave, so the inner loop has no switch in it.
    auto oscillate = [&](auto wave) {
        float hz = startHz;
        float phase = 0.f;
        for (float& v : out) {
            // Half a cycle per sample is the highest pitch the rate can carry. The cap also means
            // a single subtraction is enough to bring the phase back below 1.
            const float dt = std::min(hz / rate, 0.5f);
            v *= gain * wave(phase, dt);
            phase += dt;
            if (phase >= 1.f) phase -= 1.f;
            hz *= slide;
        }
    };
    switch (n.wave) {
        case Wave::Sine:
            oscillate([](float p, float) { return std::sin(kTwoPi * p); });
            break;
        case Wave::Triangle:
            oscillate([](float p, float) { return 4.f * std::abs(p - 0.5f) - 1.f; });
            break;
        case Wave::Saw:
            oscillate([](float p, float dt) { return 2.f * p - 1.f - PolyBlep(p, dt); });
            break;
        case Wave::Square:
            oscillate([duty](float p, float dt) {
                // Moves the falling edge to phase 0, where PolyBlep expects a jump: a phase equal
                // to `duty` becomes 0.
                float shifted = p + 1.f - duty;
                if (shifted >= 1.f) shifted -= 1.f;
                // Less the pulse's average, so a narrow pulse does not push the mix off centre.
                return (p < duty ? 1.f : -1.f) + PolyBlep(p, dt) - PolyBlep(shifted, dt) - (2.f * duty - 1.f);
            });
            break;
        case Wave::Noise:
            // Noise has no pitch, so hz, endHz and duty do not matter here.
            for (float& v : out) v *= gain * NextNoise();
            break;
    }
    return out;
}

void ClipSynth::LowPass(Samples& s, float cutoffHz) const {
    if (!(cutoffHz > 0.f)) return;
    // The share of the gap to the input closed with each sample: a 1000 Hz cutoff at 48000 Hz
    // gives about 0.12. A lower cutoff gives a smaller share and a duller sound.
    const float a = 1.f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(rate_));
    float y = 0.f;
    for (float& x : s) {
        y += a * (x - y);
        x = y;
    }
}

void ClipSynth::HighPass(Samples& s, float cutoffHz) const {
    if (!(cutoffHz > 0.f)) return;
    const float a = 1.f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(rate_));
    float low = 0.f;
    for (float& x : s) {
        low += a * (x - low);
        // What the low-pass follows is taken away, leaving the part that changes faster than the
        // cutoff.
        x -= low;
    }
}

void ClipSynth::MixInto(Samples& dst, const Samples& src, float atSeconds, float gain, bool wrap) const {
    if (src.empty()) return;
    size_t at = static_cast<size_t>(SamplesFor(atSeconds));
    if (wrap) {
        if (dst.empty()) return;
        at %= dst.size();
        // Each pass fills up to the end of `dst` and goes on from its start. With 10 samples in
        // `dst`, 8 added at 6 land on 6 to 9 and then 0 to 3; a source longer than `dst` goes
        // round more than once.
        for (size_t i = 0; i < src.size();) {
            const size_t run = std::min(src.size() - i, dst.size() - at);
            for (size_t k = 0; k < run; ++k) dst[at + k] += src[i + k] * gain;
            i += run;
            at = 0;
        }
        return;
    }
    // Any gap between the old end and the new sound is filled with silence; a buffer that is long
    // enough keeps its length.
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

Samples ClipSynth::Concat(std::initializer_list<const Samples*> parts) {
    Samples out;
    size_t n = 0;
    for (const Samples* p : parts) n += p->size();
    out.reserve(n);
    for (const Samples* p : parts) out.insert(out.end(), p->begin(), p->end());
    return out;
}

float ClipSynth::Peak(const Samples& s) {
    float peak = 0.f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

void ClipSynth::Normalize(Samples& s, float peak) {
    const float current = Peak(s);
    // Scaling near-silence would mean dividing by almost zero.
    if (current <= 1e-9f) return;
    const float k = peak / current;
    for (float& x : s) x *= k;
}

float ClipSynth::NoteHz(float semitonesFromA4) {
    // Twelve semitones double the pitch: 12 gives 880 Hz and -12 gives 220 Hz.
    return 440.f * std::exp2(semitonesFromA4 / 12.f);
}

}  // namespace sq
