#pragma once

namespace sq {

// The ear of the game, one for the whole run. While paused every source falls silent but keeps its place and
// state: a paused clock goes on ticking from where it stopped.
class AudioListener {
public:
    static bool pause() { return pause_; }
    static void SetPause(bool on);
    // Master volume, 0 to 1.
    static float volume() { return volume_; }
    static void SetVolume(float v);

    // Engine side: a new engine starts unpaused at full volume.
    static void Reset();

private:
    static inline bool pause_ = false;
    static inline float volume_ = 1.f;
};

}  // namespace sq
