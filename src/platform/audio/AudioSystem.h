#pragma once
#include <cstdint>

namespace sq {

class AudioSource;

// The process's one sound output. Headless, or with no sound card, there is no device and every source keeps
// its state exactly as it would with one, so tests can assert what plays. With a device, the SDL callback
// thread sees only the mixer's own voice list, never a scene object.
class AudioSystem {
public:
    static constexpr int kPreferredRate = 48000;

    // Opens the default device unless `headless`. No device → silence and one log line. Opening again keeps
    // an open device; opening headless closes it. Either way the listener starts unpaused and nothing plays.
    static void Open(bool headless);
    static void Close();
    static bool hasDevice();
    static int outputRate();

    // Once a frame, last: play positions move on by real time (unless the listener is paused), one-shots that
    // ran out stop, and the mixer gets what should sound now.
    static void Update(float unscaledDeltaTime);

    // Mixes `frames` mono samples just as the device callback would, moving the mixer on. Safe beside a
    // running device.
    static void Render(float* out, int frames);
    // Sources playing now (paused ones included), and voices the mixer is still sounding.
    static int playingCount();
    static int mixerVoiceCount();

private:
    friend class AudioSource;
    static void Track(AudioSource& source);
    static void Untrack(AudioSource& source);
    static uint64_t NextVoiceId();
};

}  // namespace sq
