#include "scenes/content/MusicLoops.h"

#include <array>
#include <string_view>

namespace sq {

namespace {

using W = ClipSynth::Wave;
using Note = ClipSynth::Note;

constexpr float kRest = 99.f;

// A loop under construction: places notes on a beat grid and wraps their tails round the end.
struct Track {
    ClipSynth& s;
    float beat;  // seconds
    Samples out;

    Track(ClipSynth& synth, float bpm, int beats) : s(synth), beat(60.f / bpm) {
        out = s.Silence(beat * static_cast<float>(beats));
    }
    void Add(const Samples& x, float atBeat, float gain = 1.f) {
        s.MixInto(out, x, atBeat * beat, gain, true);
    }
};

void Kick(Track& t, float at, float gain) {
    t.Add(t.s.Render({.wave = W::Sine,
                      .hz = 150.f,
                      .endHz = 42.f,
                      .seconds = 0.22f,
                      .envelope = {0.001f, 0.22f, 0.f, 0.05f}}),
          at, gain);
}

void Snare(Track& t, float at, float gain) {
    Samples x = t.s.Render({.wave = W::Noise, .seconds = 0.14f, .envelope = {0.001f, 0.14f, 0.f, 0.05f}});
    t.s.HighPass(x, 900.f);
    t.s.LowPass(x, 7000.f);
    t.s.MixInto(x,
                t.s.Render({.wave = W::Triangle,
                            .hz = 200.f,
                            .endHz = 160.f,
                            .seconds = 0.07f,
                            .envelope = {0.001f, 0.07f, 0.f, 0.03f},
                            .gain = 0.8f}),
                0.f);
    t.Add(x, at, gain);
}

void Hat(Track& t, float at, float gain, float decay) {
    Samples x = t.s.Render({.wave = W::Noise, .seconds = decay, .envelope = {0.001f, decay, 0.f, 0.02f}});
    t.s.HighPass(x, 6000.f);
    t.s.HighPass(x, 6000.f);
    t.Add(x, at, gain);
}

// A line of notes on an eighth-note grid. Steps left out of a bar's array are rests.
struct Step {
    float semitone = kRest;
    float eighths = 1.f;
};

template <size_t N>
void Line(Track& t, const std::array<Step, N>& steps, float startBeat, const Note& voice, float gain,
          float lowPass) {
    float at = startBeat;
    for (const Step& st : steps) {
        if (st.semitone != kRest) {
            Note n = voice;
            n.hz = ClipSynth::NoteHz(st.semitone);
            n.seconds = st.eighths * t.beat * 0.5f * 0.85f;
            Samples x = t.s.Render(n);
            if (lowPass > 0.f) t.s.LowPass(x, lowPass);
            t.Add(x, at, gain);
        }
        at += st.eighths * 0.5f;
    }
}

// A copy of the loop, later and quieter, laid back over it.
void Echo(Track& t, const Samples& dry, float delayBeats, float feedback) {
    t.Add(dry, 0.f);
    t.Add(dry, delayBeats, feedback);
    t.Add(dry, delayBeats * 2.f, feedback * feedback);
}

Samples Master(Track& t, float peak) {
    t.s.HighPass(t.out, 25.f);  // no DC or sub rumble to eat the headroom
    ClipSynth::Normalize(t.out, peak);
    return std::move(t.out);
}

}  // namespace

Samples MusicLoops::Gameplay(ClipSynth& s) {
    constexpr int kBars = 8;
    Track t(s, 140.f, kBars * 4);

    // Chord roots (semitones from A4) and triads per bar: Am F C G Am F G E.
    const std::array<float, kBars> roots = {-24, -28, -21, -26, -24, -28, -26, -29};
    const std::array<std::array<float, 3>, kBars> triads = {{{-12, -9, -5},
                                                             {-16, -12, -9},
                                                             {-9, -5, -2},
                                                             {-14, -10, -7},
                                                             {-12, -9, -5},
                                                             {-16, -12, -9},
                                                             {-14, -10, -7},
                                                             {-17, -13, -10}}};

    for (int bar = 0; bar < kBars; ++bar) {
        const float b0 = static_cast<float>(bar * 4);
        for (int beat = 0; beat < 4; ++beat) {
            Kick(t, b0 + static_cast<float>(beat), 0.9f);
            if (beat % 2 == 1) Snare(t, b0 + static_cast<float>(beat), 0.45f);
        }
        for (int e = 0; e < 8; ++e) Hat(t, b0 + static_cast<float>(e) * 0.5f, e % 2 ? 0.22f : 0.12f, 0.04f);
        if (bar % 4 == 3) Hat(t, b0 + 3.5f, 0.2f, 0.25f);  // open hat into the next phrase
        if (bar == kBars - 1)                              // a short fill back to the top
            for (float f : {3.25f, 3.5f, 3.75f}) Snare(t, b0 + f, 0.3f);

        // Bass: eighths on the root with octave jumps and a fifth to lead on.
        const float r = roots[bar];
        const std::array<Step, 8> bass = {{{r}, {r}, {r + 12}, {r}, {r}, {r + 12}, {r}, {r + 7}}};
        Note bassVoice = {.wave = W::Saw, .envelope = {0.003f, 0.12f, 0.35f, 0.04f}};
        Line(t, bass, b0, bassVoice, 0.42f, 900.f);
        Line(t, bass, b0, {.wave = W::Sine, .envelope = {0.003f, 0.15f, 0.6f, 0.04f}}, 0.25f, 0.f);

        // Off-beat chord stabs give it the bounce.
        for (int beat = 0; beat < 4; ++beat)
            for (float st : triads[bar])
                t.Add(s.Render({.wave = W::Triangle,
                                .hz = ClipSynth::NoteHz(st),
                                .seconds = 0.08f,
                                .envelope = {0.002f, 0.08f, 0.f, 0.04f}}),
                      b0 + static_cast<float>(beat) + 0.5f, 0.08f);
    }

    // The lead, one bar per line; it climbs to the leading tone at the end so the loop resolves onto its
    // start.
    using L = std::array<Step, 8>;
    const std::array<L, kBars> lead = {{
        {{{0}, {3}, {7}, {12}, {10}, {7}, {5}, {7}}},
        {{{8, 2}, {7}, {3}, {0, 2}, {3}, {kRest}}},
        {{{-2}, {3}, {7}, {10}, {8}, {7}, {5}, {3}}},
        {{{5, 2}, {2, 2}, {-2, 2}, {5, 2}}},
        {{{0}, {3}, {7}, {12}, {10}, {7}, {5}, {7}}},
        {{{8, 2}, {12}, {8}, {7, 2}, {3}, {kRest}}},
        {{{5, 2}, {10, 2}, {8}, {7}, {5}, {2}}},
        {{{2, 2}, {5, 2}, {7, 2}, {-1, 2}}},
    }};
    Track dry(s, 140.f, kBars * 4);
    Note leadVoice = {.wave = W::Square, .envelope = {0.004f, 0.15f, 0.55f, 0.06f}, .duty = 0.25f};
    for (int bar = 0; bar < kBars; ++bar)
        Line(dry, lead[bar], static_cast<float>(bar * 4), leadVoice, 0.2f, 3500.f);
    Echo(t, dry.out, 0.75f, 0.3f);

    return Master(t, 0.8f);
}

Samples MusicLoops::Menu(ClipSynth& s) {
    constexpr int kBars = 8;
    Track t(s, 120.f, kBars * 4);

    // C Am F G, twice; roots and arpeggio notes in semitones from A4.
    const std::array<float, 4> roots = {-21, -24, -28, -26};
    const std::array<std::array<float, 4>, 4> arps = {
        {{-9, -5, -2, 3}, {-12, -9, -5, 0}, {-16, -12, -9, -4}, {-14, -10, -7, -2}}};
    for (int bar = 0; bar < kBars; ++bar) {
        const float b0 = static_cast<float>(bar * 4);
        const int chord = bar % 4;
        Kick(t, b0, 0.6f);
        Kick(t, b0 + 2.5f, 0.4f);
        Snare(t, b0 + 1.f, 0.18f);
        Snare(t, b0 + 3.f, 0.18f);
        for (int e = 0; e < 8; ++e) Hat(t, b0 + static_cast<float>(e) * 0.5f, e % 2 ? 0.1f : 0.06f, 0.03f);

        const float r = roots[chord];
        const std::array<Step, 4> bass = {{{r, 2}, {r, 2}, {r + 7, 2}, {r + 12, 2}}};
        Line(t, bass, b0, {.wave = W::Triangle, .envelope = {0.005f, 0.3f, 0.5f, 0.08f}}, 0.5f, 0.f);

        // Up-and-down arpeggio in sixteenths, soft and round.
        const auto& a = arps[chord];
        const std::array<float, 8> order = {a[0], a[1], a[2], a[3], a[2] + 12, a[3], a[2], a[1]};
        for (int i = 0; i < 16; ++i)
            t.Add(s.Render({.wave = W::Triangle,
                            .hz = ClipSynth::NoteHz(order[i % 8] + 12.f),
                            .seconds = 0.06f,
                            .envelope = {0.003f, 0.12f, 0.f, 0.08f}}),
                  b0 + static_cast<float>(i) * 0.25f, 0.1f);
    }

    // A bell tune: sine with a quiet octave partial; the second half answers the first.
    using L = std::array<Step, 8>;
    const std::array<L, kBars> tune = {{
        {{{7, 2}, {10, 2}, {12, 3}, {10}}},
        {{{7, 2}, {3, 2}, {0, 4}}},
        {{{3, 2}, {5, 2}, {7, 3}, {8}}},
        {{{7, 2}, {5, 2}, {2, 4}}},
        {{{7, 2}, {10, 2}, {12, 3}, {15}}},
        {{{14, 2}, {12, 2}, {7, 4}}},
        {{{8, 2}, {7, 2}, {5, 2}, {3, 2}}},
        {{{2, 2}, {-2, 2}, {3, 4}}},
    }};
    Track dry(s, 120.f, kBars * 4);
    Note bell = {.wave = W::Sine, .envelope = {0.005f, 0.5f, 0.3f, 0.3f}};
    Note partial = {.wave = W::Sine, .envelope = {0.002f, 0.2f, 0.f, 0.1f}};
    for (int bar = 0; bar < kBars; ++bar) {
        Line(dry, tune[bar], static_cast<float>(bar * 4), bell, 0.3f, 0.f);
        std::array<Step, 8> up = tune[bar];
        for (Step& st : up)
            if (st.semitone != kRest) st.semitone += 12.f;
        Line(dry, up, static_cast<float>(bar * 4), partial, 0.08f, 0.f);
    }
    Echo(t, dry.out, 1.5f, 0.25f);

    return Master(t, 0.75f);
}

}  // namespace sq
