#pragma once
#include "platform/audio/ClipSynth.h"

namespace sq {

// The two music loops. Each is a whole number of bars whose tails wrap round to the start, so it loops
// without a seam.
class MusicLoops {
public:
    // 8 bars at 140 beats a minute: driving drums, a bouncing bass, a bright lead over
    // i-VI-III-VII-i-VI-VII-V.
    static Samples Gameplay(ClipSynth& s);
    // 8 bars at 120: soft drums, arpeggios and a bell tune over I-vi-IV-V.
    static Samples Menu(ClipSynth& s);
};

}  // namespace sq
