#pragma once
#include "platform/audio/ClipSynth.h"

namespace sq {

// The recipes of the game's short sounds: hits, jingles, warnings. Each returns finished samples at the
// synth's rate, peaking below full scale so that a few at once still fit the mixer's headroom.
class EffectSounds {
public:
    static Samples ButtonClick(ClipSynth& s);
    static Samples Punch(ClipSynth& s);
    static Samples Kick(ClipSynth& s);
    static Samples PlayerHit(ClipSynth& s);
    static Samples EnemyHit(ClipSynth& s);
    static Samples BloodSplat(ClipSynth& s);
    static Samples Death(ClipSynth& s);
    static Samples SpecialAttack(ClipSynth& s);
    static Samples CarLift(ClipSynth& s);
    static Samples CarCrash(ClipSynth& s);
    static Samples CarExplosion(ClipSynth& s);
    static Samples Reward(ClipSynth& s);
    static Samples PowerUp(ClipSynth& s);
    static Samples CountdownBeep(ClipSynth& s);
    static Samples ClockTicking(ClipSynth& s);
    static Samples HeartBeat(ClipSynth& s);
    static Samples Victory(ClipSynth& s);
    static Samples Failure(ClipSynth& s);
    static Samples TimesUp(ClipSynth& s);
    static Samples Fountain(ClipSynth& s);
};

}  // namespace sq
