#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace sq {

// Plays one clip from a scene object. Play positions follow real time, not the time scale: pausing a level
// does not hold its music, the game stops it. A source on an object that is deactivated or destroyed stops.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // A copy takes the settings, not the playing: it starts silent (or by playOnAwake).
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;  // plays whenever the source becomes enabled on an active object
    bool mute = false;         // keeps playing, unheard

    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0…1
    float pitch() const { return pitch_; }
    void SetPitch(float p);  // clamped to 0.1…3; also the playing speed

    // From the start, even when already playing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False while paused; stays true while the listener is paused.
    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the clip being played.
    float time() const { return static_cast<float>(time_); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    // Moves the play position on by real seconds; false once a one-shot has run out.
    bool Advance(double seconds);
    void Emit(const char* action) const;

    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool playing_ = false;
    bool paused_ = false;
    bool fresh_ = false;  // started since the mixer last heard
    double time_ = 0;
    uint64_t voice_ = 0;
    std::shared_ptr<const AudioClip> playingClip_;
};

}  // namespace sq
