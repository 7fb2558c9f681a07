/*
 * Synthesises the game's short sounds from layered notes. Typically a recipe renders a first
 * layer, or starts from an empty or silent buffer, mixes further layers in at offsets in seconds,
 * and passes the sum through Finish. Gains inside a recipe therefore set only the balance between
 * its layers, while the peak given to Finish sets the level. Band filters one layer before it is
 * mixed; a LowPass on the whole mix dulls all its layers together.
 */
#include "scenes/content/EffectSounds.h"

#include <cmath>

namespace sq {

namespace {

using W = ClipSynth::Wave;
using Note = ClipSynth::Note;

// A percussive note: quick attack, falls away over `decay`, no sustain.
Note Hit(W wave, float hz, float endHz, float decay, float gain = 1.f) {
    // The envelope reads attack, decay, sustain, release. The note lasts as long as its decay, so
    // it has all but died away when the release begins. Noise layers pass 0 for both pitches.
    return {.wave = wave,
            .hz = hz,
            .endHz = endHz,
            .seconds = decay,
            .envelope = {0.001f, decay, 0.f, 0.04f},
            .gain = gain};
}

// A held note with a short fade at both ends.
Note Held(W wave, float hz, float seconds, float gain, float release = 0.08f) {
    // The level holds at 0.7, so unlike a Hit this note is still sounding when its time is up, and
    // the release keeps it from being cut off.
    return {
        .wave = wave, .hz = hz, .seconds = seconds, .envelope = {0.01f, 0.15f, 0.7f, release}, .gain = gain};
}

// Renders a note and keeps what lies between the two cut-offs. A highPassHz of 0 skips that
// filter, so a pitched layer keeps its lowest partial; lowPassHz has no such switch and must be a
// real frequency. Further low passes make the cut steeper and the layer duller.
Samples Band(ClipSynth& s, const Note& n, float highPassHz, float lowPassHz, int lowPasses = 1) {
    Samples x = s.Render(n);
    if (highPassHz > 0.f) s.HighPass(x, highPassHz);
    for (int i = 0; i < lowPasses; ++i) s.LowPass(x, lowPassHz);
    return x;
}

// Must come last, since another mix or filter would change the peak. Layers add up, and gains
// reach 1.3, so the raw sum can pass full scale until it is scaled here.
Samples Finish(Samples x, float peak) {
    ClipSynth::Normalize(x, peak);
    return x;
}

// A run of notes one after another, each `step` seconds after the last.
void Phrase(ClipSynth& s, Samples& out, std::initializer_list<float> semitones, float start, float step,
            W wave, float gain) {
    float t = start;
    for (float st : semitones) {
        // At twice the step, a note is still ringing when the next one begins, which joins the run
        // together.
        s.MixInto(out, s.Render(Hit(wave, ClipSynth::NoteHz(st), 0.f, step * 2.f, gain)), t);
        t += step;
    }
}

}  // namespace

Samples EffectSounds::ButtonClick(ClipSynth& s) {
    Samples x = s.Render(Hit(W::Sine, 1900.f, 1100.f, 0.03f));
    s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.008f, 0.5f), 3000.f, 9000.f), 0.f);
    return Finish(std::move(x), 0.5f);
}

// Three layers start together: a falling sine for weight, 50 ms of noise for the slap and 12 ms of
// brighter noise for the edge.
Samples EffectSounds::Punch(ClipSynth& s) {
    Samples x = s.Render(Hit(W::Sine, 170.f, 55.f, 0.14f));
    s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.05f, 0.8f), 200.f, 2200.f), 0.f);
    s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.012f, 0.4f), 2500.f, 8000.f), 0.f);
    return Finish(std::move(x), 0.9f);
}

// Built like Punch but lower and longer: the sine falls from 130 to 42 Hz over 0.2 s, and the main
// noise is low-passed twice.
Samples EffectSounds::Kick(ClipSynth& s) {
    Samples x = s.Render(Hit(W::Sine, 130.f, 42.f, 0.2f));
    s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.08f, 0.9f), 120.f, 1400.f, 2), 0.f);
    s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.015f, 0.5f), 3000.f, 9000.f), 0.f);
    return Finish(std::move(x), 0.9f);
}

Samples EffectSounds::PlayerHit(ClipSynth& s) {
    // A grunt under the thud, so the player's own hits read apart from the enemies'.
    Samples x = Band(s, Hit(W::Saw, 150.f, 85.f, 0.18f, 0.7f), 0.f, 900.f, 2);
    s.MixInto(x, s.Render(Hit(W::Sine, 120.f, 50.f, 0.12f)), 0.f);
    s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.04f, 0.5f), 300.f, 2500.f), 0.f);
    return Finish(std::move(x), 0.85f);
}

// Led by noise, with a quiet square tone and no sine thump, so it is lighter than PlayerHit.
Samples EffectSounds::EnemyHit(ClipSynth& s) {
    Samples x = Band(s, Hit(W::Noise, 0, 0, 0.07f), 400.f, 3200.f);
    s.MixInto(x, Band(s, Hit(W::Square, 230.f, 110.f, 0.09f, 0.35f), 0.f, 1800.f), 0.f);
    return Finish(std::move(x), 0.8f);
}

Samples EffectSounds::BloodSplat(ClipSynth& s) {
    Samples x = Band(s, Hit(W::Noise, 0, 0, 0.09f), 150.f, 1300.f, 2);
    // Droplets landing after the splat.
    const float drops[][2] = {
        {0.07f, 900.f}, {0.12f, 1250.f}, {0.19f, 760.f}, {0.26f, 1100.f}, {0.33f, 980.f}};
    // A row holds start time and pitch. A drop falls to 60% of its pitch: the first goes from 900
    // to 540 Hz in 25 ms.
    for (auto& d : drops) s.MixInto(x, s.Render(Hit(W::Sine, d[1], d[1] * 0.6f, 0.025f, 0.35f)), d[0]);
    return Finish(std::move(x), 0.75f);
}

Samples EffectSounds::Death(ClipSynth& s) {
    // Written out because Hit has no sustain, which the long groan needs.
    Note groan = {
        .wave = W::Saw, .hz = 320.f, .endHz = 70.f, .seconds = 0.8f, .envelope = {0.02f, 0.6f, 0.4f, 0.2f}};
    Samples x = Band(s, groan, 0.f, 1400.f, 2);
    // The body lands just before the 0.8 s groan ends, so no gap opens between them.
    s.MixInto(x, s.Render(Hit(W::Sine, 110.f, 40.f, 0.3f)), 0.75f);
    return Finish(std::move(x), 0.85f);
}

Samples EffectSounds::SpecialAttack(ClipSynth& s) {
    // The attack takes 0.25 of the 0.3 s, so the noise swells towards the blast instead of
    // striking.
    Note whoosh = {.wave = W::Noise, .seconds = 0.3f, .envelope = {0.25f, 0.1f, 0.6f, 0.05f}, .gain = 0.5f};
    Samples x = Band(s, whoosh, 800.f, 5000.f);
    Samples blast = Band(s, Hit(W::Noise, 0, 0, 0.9f), 40.f, 3000.f, 2);
    s.MixInto(blast, s.Render(Hit(W::Sine, 90.f, 28.f, 0.8f, 1.2f)), 0.f);
    s.MixInto(blast, Band(s, Hit(W::Saw, 60.f, 35.f, 0.6f, 0.6f), 0.f, 500.f), 0.f);
    // The blast has its own buffer so that one offset moves all its layers; 0.32 s is just after
    // the whoosh's 0.3 s.
    s.MixInto(x, blast, 0.32f);
    return Finish(std::move(x), 0.95f);
}

Samples EffectSounds::CarLift(ClipSynth& s) {
    // Metal straining as the weight comes up, over a low rumble.
    Note strain = {
        .wave = W::Saw, .hz = 70.f, .endHz = 120.f, .seconds = 0.7f, .envelope = {0.08f, 0.3f, 0.7f, 0.15f}};
    Samples x = Band(s, strain, 0.f, 700.f, 2);
    Note creak = {.wave = W::Square,
                  .hz = 310.f,
                  .endHz = 360.f,
                  .seconds = 0.5f,
                  .envelope = {0.1f, 0.3f, 0.3f, 0.1f},
                  .gain = 0.25f,
                  .duty = 0.15f};
    // Enters late and runs to 0.65 s, within the 0.7 s strain.
    s.MixInto(x, Band(s, creak, 200.f, 1500.f), 0.15f);
    s.MixInto(x, Band(s, Held(W::Noise, 0, 0.7f, 0.4f, 0.15f), 30.f, 300.f, 2), 0.f);
    return Finish(std::move(x), 0.8f);
}

Samples EffectSounds::CarCrash(ClipSynth& s) {
    Samples x = Band(s, Hit(W::Noise, 0, 0, 0.5f), 60.f, 5000.f);
    // Inharmonic partials: struck sheet metal rather than a bell.
    for (float hz : {523.f, 787.f, 1147.f, 1631.f})
        s.MixInto(x, s.Render(Hit(W::Sine, hz, hz * 0.97f, 0.6f, 0.18f)), 0.f);
    s.MixInto(x, s.Render(Hit(W::Sine, 95.f, 38.f, 0.35f, 0.9f)), 0.f);
    s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.3f, 0.5f), 1500.f, 7000.f), 0.18f);  // glass
    return Finish(std::move(x), 0.9f);
}

Samples EffectSounds::CarExplosion(ClipSynth& s) {
    Samples x = Band(s, Hit(W::Noise, 0, 0, 1.3f), 30.f, 2200.f, 2);
    s.MixInto(x, s.Render(Hit(W::Sine, 70.f, 24.f, 1.1f, 1.3f)), 0.f);
    for (float t : {0.15f, 0.32f, 0.41f, 0.6f, 0.78f})  // debris crackle
        s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.02f, 0.5f), 2000.f, 8000.f), t);
    return Finish(std::move(x), 0.95f);
}

Samples EffectSounds::Reward(ClipSynth& s) {
    Samples x;
    s.MixInto(x, s.Render(Hit(W::Square, ClipSynth::NoteHz(14), 0.f, 0.09f, 0.6f)), 0.f);  // B5
    Note ring = {.wave = W::Square,
                 .hz = ClipSynth::NoteHz(19),
                 .seconds = 0.08f,  // E6
                 .envelope = {0.002f, 0.35f, 0.f, 0.05f},
                 .gain = 0.6f,
                 .duty = 0.3f};
    // Enters before the first note's 0.09 s are up, so the two run into each other.
    s.MixInto(x, s.Render(ring), 0.075f);
    s.MixInto(x, s.Render(Hit(W::Sine, ClipSynth::NoteHz(31), 0.f, 0.3f, 0.25f)), 0.075f);  // sparkle
    s.LowPass(x, 7000.f);
    return Finish(std::move(x), 0.6f);
}

Samples EffectSounds::PowerUp(ClipSynth& s) {
    // Climbs a little over two octaves in 0.45 s.
    Note rise = {.wave = W::Square,
                 .hz = 280.f,
                 .endHz = 1250.f,
                 .seconds = 0.45f,
                 .envelope = {0.01f, 0.4f, 0.5f, 0.08f},
                 .gain = 0.5f,
                 .duty = 0.25f};
    Samples x = s.Render(rise);
    s.LowPass(x, 4000.f);
    return Finish(std::move(x), 0.6f);
}

Samples EffectSounds::CountdownBeep(ClipSynth& s) {
    Samples x = s.Render(Held(W::Sine, 880.f, 0.14f, 1.f, 0.03f));
    // The octave above, at a fifth of the gain, brightens the beep without changing its pitch.
    s.MixInto(x, s.Render(Held(W::Triangle, 1760.f, 0.14f, 0.2f, 0.03f)), 0.f);
    return Finish(std::move(x), 0.6f);
}

Samples EffectSounds::ClockTicking(ClipSynth& s) {
    // One tick at the top of a one-second loop.
    Samples x = s.Silence(1.f);
    s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.012f), 1800.f, 9000.f), 0.f);
    s.MixInto(x, s.Render(Hit(W::Sine, 2600.f, 2200.f, 0.02f, 0.5f)), 0.f);
    s.MixInto(x, s.Render(Hit(W::Sine, 1300.f, 0.f, 0.03f, 0.3f)), 0.f);
    return Finish(std::move(x), 0.6f);
}

Samples EffectSounds::HeartBeat(ClipSynth& s) {
    // Lub-dub once a second; the second harmonic keeps it audible on small speakers.
    Samples x = s.Silence(1.f);
    // Both tones of a beat fall to 70% of their pitch: the first beat's lower one goes from 62 to
    // 43.4 Hz.
    auto beat = [&](float at, float hz, float gain) {
        s.MixInto(x, s.Render(Hit(W::Sine, hz, hz * 0.7f, 0.13f, gain)), at);
        s.MixInto(x, s.Render(Hit(W::Sine, hz * 2.f, hz * 1.4f, 0.07f, gain * 0.4f)), at);
    };
    beat(0.f, 62.f, 1.f);
    beat(0.27f, 75.f, 0.7f);
    s.LowPass(x, 900.f);
    // Exactly one second, so the loop keeps an even pulse whatever the mixing did to the length.
    x.resize(static_cast<size_t>(s.SamplesFor(1.f)));
    return Finish(std::move(x), 0.85f);
}

Samples EffectSounds::Victory(ClipSynth& s) {
    // A rising C major arpeggio into a held chord.
    Samples x;
    // The notes start at 0, 0.12, 0.24 and 0.36 s; the chord enters at 0.48, where a fifth would
    // fall. A new step means moving the 0.48 offsets too.
    Phrase(s, x, {-9, -5, -2, 3}, 0.f, 0.12f, W::Square, 0.35f);
    for (float st : {-9.f, -5.f, -2.f, 3.f}) {
        Note chord = {.wave = W::Square,
                      .hz = ClipSynth::NoteHz(st),
                      .seconds = 1.1f,
                      .envelope = {0.01f, 0.5f, 0.5f, 0.5f},
                      .gain = 0.22f,
                      .duty = 0.3f};
        s.MixInto(x, s.Render(chord), 0.48f);
        s.MixInto(x, s.Render(Held(W::Triangle, ClipSynth::NoteHz(st - 12.f), 1.1f, 0.3f, 0.5f)), 0.48f);
    }
    // A drum on every second step, the last one under the chord.
    for (float t : {0.f, 0.24f, 0.48f}) s.MixInto(x, s.Render(Hit(W::Sine, 150.f, 50.f, 0.15f, 0.6f)), t);
    s.MixInto(x, Band(s, Hit(W::Noise, 0, 0, 0.6f, 0.25f), 3000.f, 10000.f), 0.48f);  // cymbal
    s.LowPass(x, 6000.f);
    return Finish(std::move(x), 0.8f);
}

Samples EffectSounds::Failure(ClipSynth& s) {
    // Four falling steps, the last one drooping.
    Samples x;
    const float steps[] = {-2.f, -3.f, -4.f};
    for (int i = 0; i < 3; ++i) {
        // Lowered an octave: the first step is -14, about 196 Hz. Notes of 0.3 s placed 0.4 s
        // apart stay separate.
        Samples n = Band(s, Held(W::Saw, ClipSynth::NoteHz(steps[i] - 12.f), 0.3f, 0.6f, 0.1f), 0.f, 1600.f);
        s.MixInto(x, n, 0.4f * static_cast<float>(i));
    }
    Note droop = {.wave = W::Saw,
                  .hz = ClipSynth::NoteHz(-17.f),
                  .endHz = ClipSynth::NoteHz(-19.f),
                  .seconds = 0.9f,
                  .envelope = {0.01f, 0.5f, 0.6f, 0.4f},
                  .gain = 0.6f};
    // 1.2 s is the fourth slot of the 0.4 s spacing.
    s.MixInto(x, Band(s, droop, 0.f, 1400.f), 1.2f);
    return Finish(std::move(x), 0.8f);
}

Samples EffectSounds::TimesUp(ClipSynth& s) {
    // Two-tone alarm, then a long low buzzer.
    Samples x;
    for (int i = 0; i < 4; ++i) {
        // Starts on the higher tone. The fourth beep begins at 0.48 s and lasts 0.13, leaving a
        // short gap before the buzzer at 0.7.
        float hz = i % 2 ? 520.f : 660.f;
        s.MixInto(x, s.Render(Held(W::Square, hz, 0.13f, 0.4f, 0.02f)), 0.16f * static_cast<float>(i));
    }
    s.MixInto(x, s.Render(Held(W::Saw, 220.f, 0.6f, 0.5f, 0.15f)), 0.7f);
    s.MixInto(x, s.Render(Held(W::Saw, 222.5f, 0.6f, 0.4f, 0.15f)), 0.7f);  // a slight beat makes it a buzzer
    s.LowPass(x, 3500.f);
    return Finish(std::move(x), 0.8f);
}

Samples EffectSounds::Fountain(ClipSynth& s) {
    // A swelling fizz with sparkles scattered over it.
    Note fizz = {.wave = W::Noise, .seconds = 1.8f, .envelope = {0.5f, 1.f, 0.6f, 0.6f}, .gain = 0.5f};
    Samples x = Band(s, fizz, 2500.f, 9000.f);
    // A fixed seed, so the sparkles fall in the same places on every render. The unsigned
    // arithmetic wraps, as the generator needs.
    uint32_t r = 12345u;
    for (int i = 0; i < 24; ++i) {
        r = r * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 give a fraction below 1, so t runs from 0.1 to about 2 s; the
        // first sparkle lands near 0.139 s.
        const float t = 0.1f + static_cast<float>(r >> 8) / 16777216.f * 1.9f;
        // Twelve bits spread the pitch from 2000 to just under 5000 Hz; the first sparkle gets
        // about 2331.
        const float hz = 2000.f + static_cast<float>((r >> 4) & 0xfff) / 4096.f * 3000.f;
        s.MixInto(x, s.Render(Hit(W::Sine, hz, hz * 1.2f, 0.06f, 0.3f)), t);
    }
    return Finish(std::move(x), 0.6f);
}

}  // namespace sq
