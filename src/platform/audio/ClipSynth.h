#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sq {

using Samples = std::vector<float>;

// The small instrument kit every sound of the game is built from: band-limited oscillators, envelopes, pitch
// slides, a gentle filter, and mixing onto a timeline. Its noise has its own seed so that making sounds never
// moves the game's random numbers.
class ClipSynth {
public:
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    // Attack and release in seconds; decay is the time to fall (almost all the way) to the sustain level.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.2f;
        float sustain = 0.f;
        float release = 0.05f;
    };

    struct Note {
        Wave wave = Wave::Sine;
        float hz = 440.f;
        float endHz = 0.f;     // the pitch slides there over the whole note; 0 keeps it steady
        float seconds = 0.2f;  // until the release begins
        Envelope envelope;
        float gain = 1.f;
        float duty = 0.5f;  // square wave only
    };

    explicit ClipSynth(int sampleRate = AudioClip::kDefaultRate, uint32_t seed = 0x5eed);

    int rate() const { return rate_; }
    int SamplesFor(float seconds) const;
    Samples Silence(float seconds) const { return Samples(static_cast<size_t>(SamplesFor(seconds)), 0.f); }

    // One note, attack to the end of its release.
    Samples Render(const Note& note);

    // One-pole filters: soft enough to use on anything, run twice for a steeper slope.
    void LowPass(Samples& s, float cutoffHz) const;
    void HighPass(Samples& s, float cutoffHz) const;

    // Adds `src` into `dst` from `atSeconds` on. The buffer grows to fit, unless `wrap`: then whatever passes
    // the end comes round to the start, which keeps a music loop seamless.
    void MixInto(Samples& dst, const Samples& src, float atSeconds, float gain = 1.f,
                 bool wrap = false) const;
    static Samples Concat(std::initializer_list<const Samples*> parts);
    // Scales so the loudest sample is `peak` (nothing happens to silence).
    static void Normalize(Samples& s, float peak);
    static float Peak(const Samples& s);
    // Semitones from A4 (440 Hz).
    static float NoteHz(float semitonesFromA4);

private:
    float NextNoise();

    int rate_;
    uint32_t noise_;
};

}  // namespace sq
