#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sq {

// The voices the device thread plays. It knows nothing of scenes: the game hands it, once a frame and under
// the device lock, what should sound now; between hand-overs it runs on its own play positions. A voice that
// goes away fades out over a few milliseconds rather than clicking off.
class AudioMixer {
public:
    // What one playing source asks for.
    struct Voice {
        uint64_t id = 0;  // a new id for every Play: a restart is a new voice
        std::shared_ptr<const AudioClip> clip;
        double seconds =
            0;  // where the game thinks it is; used when the mixer has not heard of the voice yet
        bool fresh = false;  // just started: begin at the very first sample, however far the game has counted
        float gain = 1.f;
        float pitch = 1.f;
        bool loop = false;
    };

    explicit AudioMixer(int outputRate = 48000);

    void SetOutputRate(int rate);
    int outputRate() const { return rate_; }

    // Game thread, with the device locked. `master` is 0 while the listener is paused: the mixer then fades
    // to silence and holds every position.
    void Apply(const std::vector<Voice>& voices, float master);
    // Device thread (or a test), with the device locked: `frames` mono samples, each within ±1.
    void Mix(float* out, int frames);
    // Voices still sounding, fading ones included.
    int voiceCount() const;
    void Clear();

private:
    // Ended: the clip ran out; Faded: went quiet on a stop or a pause and may be asked back.
    enum class State { Live, Tail, Fading, Faded, Ended };
    struct Playing {
        uint64_t id;
        std::shared_ptr<const AudioClip> clip;
        double pos;   // in clip samples
        double step;  // clip samples per output sample
        float gain;
        float current;  // the gain actually reached, ramped towards `gain`
        bool loop;
        bool matched;
        State state;
    };

    void MixVoice(Playing& v, float* out, int frames);

    int rate_;
    float master_ = 1.f;
    float masterCurrent_ = 1.f;
    std::vector<Playing> voices_;
    std::vector<Playing> next_;
};

}  // namespace sq
