/*
 * Keeps the play state of one source and moves its position on, while the sounding is left to the
 * mixer. Play puts the source on AudioSystem's list; AudioSystem::Update then calls Advance,
 * unless the listener is paused, and copies the state into a voice. Stop, disabling and
 * destruction take the source off the list again.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace sq {

namespace {
// Float frame times summed over a clip's length must not leave a one-shot playing one frame too long.
constexpr double kEndSlack = 1e-6;
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

AudioSource::~AudioSource() {
    // The list holds raw pointers, so the source has to leave it before its memory goes.
    AudioSystem::Untrack(*this);
}

void AudioSource::SetVolume(float v) {
    // Tested before the clamp because std::clamp lets a NaN through; infinities are turned down
    // here too.
    if (!std::isfinite(v))
        return Log::Error("'{}': audio volume is not a number; kept at {}", gameObject().name, volume_);
    volume_ = std::clamp(v, 0.f, 1.f);
}

void AudioSource::SetPitch(float p) {
    if (!std::isfinite(p))
        return Log::Error("'{}': audio pitch is not a number; kept at {}", gameObject().name, pitch_);
    pitch_ = std::clamp(p, 0.1f, 3.f);
}

void AudioSource::Emit(const char* action) const {
    if (!Trace::enabled()) return;
    Trace::Emit("sound", {{"object", gameObject().path()},
                          {"clip", playingClip_ ? playingClip_->name() : std::string()},
                          {"action", action}});
}

void AudioSource::Play() {
    if (!clip) return Log::Error("'{}': Play without a clip", gameObject().path());
    if (!isActiveAndEnabled())
        return Log::Error("'{}': cannot play a disabled or inactive audio source", gameObject().path());
    // Held apart from `clip`, so assigning another clip during play changes nothing until the next
    // Play.
    playingClip_ = clip;
    playing_ = true;
    paused_ = false;
    fresh_ = true;
    time_ = 0;
    voice_ = AudioSystem::NextVoiceId();
    AudioSystem::Track(*this);
    Emit("play");
}

void AudioSource::Stop() {
    const bool wasOn = playing_;
    playing_ = paused_ = fresh_ = false;
    time_ = 0;
    AudioSystem::Untrack(*this);
    // Only a sound that was on is traced: the countdown stops its ticking every second whether or not it
    // ticks.
    if (wasOn) Emit("stop");
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::Advance(double seconds) {
    // A paused source reports true without moving, which keeps it apart from one that has
    // finished.
    if (!playing_ || paused_ || !playingClip_) return playing_;
    time_ += seconds * pitch_;
    const double length = playingClip_->length();
    if (time_ + kEndSlack < length) return true;
    if (loop && length > 0) {
        // The remainder copes with a frame longer than the clip: 2.5 s into a 1 s loop lands on
        // 0.5.
        time_ = std::fmod(time_, length);
        return true;
    }
    // The source stays on the list here, because Update is still walking it by index and removes
    // finished sources afterwards.
    playing_ = false;
    time_ = 0;
    return false;
}

}  // namespace sq
