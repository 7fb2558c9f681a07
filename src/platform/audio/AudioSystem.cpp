/*
 * Connects the sources of the game thread to the mixer that the SDL callback draws from. Play and
 * Stop edit a list of raw pointers; Update turns each unpaused source on it into a voice and hands
 * the whole set to the mixer. The callback asks the mixer for mono blocks and copies them to every
 * output channel. Both threads touch the mixer, so Update, Render and the voice count take the
 * device lock around it.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace sq {

namespace {

struct State {
    SDL_AudioDeviceID device = 0;
    int channels = 1;
    AudioMixer mixer{AudioSystem::kPreferredRate};
    std::vector<float> scratch;  // the callback's mono buffer, sized when the device opens
    std::vector<AudioSource*> sources;
    std::vector<AudioMixer::Voice> snapshot;
    uint64_t nextVoice = 1;
};

// Never destroyed: an SDL callback still running while the process exits must find it alive.
State& S() {
    static State* s = new State;
    return *s;
}

void Callback(void*, Uint8* stream, int bytes) {
    State& s = S();
    // One frame is a float for each channel: 4096 bytes in stereo are 4096 / 4 / 2 = 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / s.channels;
    auto* out = reinterpret_cast<float*>(stream);
    // A request larger than the scratch buffer is served in pieces: 1200 frames with a 512-sample
    // buffer go as 512, 512 and 176. An empty buffer would give n = 0 and loop forever, so it must
    // be sized before the device starts.
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, static_cast<int>(s.scratch.size()));
        s.mixer.Mix(s.scratch.data(), n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < s.channels; ++c) out[(done + i) * s.channels + c] = s.scratch[i];
        done += n;
    }
}

class DeviceLock {
public:
    // The id is copied so that the unlock reaches the same device as the lock. With id 0 there is
    // no callback thread to hold off, and nothing is locked.
    DeviceLock() : device_(S().device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

void TellNoDevice(const char* why) {
    Log::Error("audio: no sound device, playing silently ({})", why);
}

bool OpenDevice() {
    State& s = S();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TellNoDevice(SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioSystem::kPreferredRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 10 ms: a punch should land with the hit
    want.callback = &Callback;
    SDL_AudioSpec have{};
    // Rate and channel count may differ from the request, but the sample format may not, so SDL
    // converts if it must and the callback can write floats.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (s.device == 0) {
        TellNoDevice(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.channels = std::max<int>(have.channels, 1);
    s.scratch.assign(std::max<int>(have.samples, 256), 0.f);
    s.mixer.SetOutputRate(have.freq);
    Log::Info("audio: {} Hz, {} channel(s) on the '{}' driver", have.freq, s.channels,
              SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    // SDL opens a device paused. The channel count, scratch buffer and rate are set before this
    // line because the callback may run as soon as it is unpaused.
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

}  // namespace

void AudioSystem::Open(bool headless) {
    State& s = S();
    AudioListener::Reset();
    if (headless) {
        Close();
        // Chosen, not missing: only a debug line, so a headless run's log and trace stay the game's own.
        Log::Debug("audio: headless, playing silently");
    } else if (!s.device) {
        OpenDevice();
    }
    // A device opened above is already calling back, so emptying the mixer needs the lock.
    DeviceLock lock;
    s.mixer.Clear();
    s.mixer.Apply({}, 1.f);
}

void AudioSystem::Close() {
    State& s = S();
    if (!s.device) return;
    // Closing waits for the callback to finish, which is why the mixer can be cleared below
    // without the lock.
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.mixer.Clear();
    s.mixer.SetOutputRate(kPreferredRate);
}

bool AudioSystem::hasDevice() {
    return S().device != 0;
}
int AudioSystem::outputRate() {
    return S().mixer.outputRate();
}

void AudioSystem::Update(float unscaledDeltaTime) {
    State& s = S();
    // A negative, infinite or NaN frame time counts as zero, so positions neither run back nor
    // become NaN.
    const double dt = std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.f ? unscaledDeltaTime : 0.0;
    const bool paused = AudioListener::pause();

    s.snapshot.clear();
    std::vector<AudioSource*>& list = s.sources;
    for (size_t i = 0; i < list.size(); ++i) {
        AudioSource& src = *list[i];
        // While the listener is paused Advance is not called at all, but the voices still go to
        // the mixer, which can then hold them at a master gain of 0.
        if (!paused && !src.Advance(dt)) continue;
        if (!src.isPlaying()) continue;
        s.snapshot.push_back({src.voice_, src.playingClip_, src.time_, src.fresh_,
                              src.mute ? 0.f : src.volume_, src.pitch_, src.loop});
        // Cleared once the voice is in the snapshot. A source paused straight after Play is
        // skipped above and keeps the flag until it is first handed over.
        src.fresh_ = false;
    }
    // Tests playing_ and not isPlaying(), so paused sources stay listed and can resume.
    std::erase_if(list, [](AudioSource* src) { return !src->playing_; });

    {
        // The snapshot is complete by now, so the callback is held up for the hand-over alone.
        DeviceLock lock;
        s.mixer.Apply(s.snapshot, paused ? 0.f : AudioListener::volume());
    }
    s.snapshot.clear();
}

void AudioSystem::Render(float* out, int frames) {
    if (!out || frames <= 0) return;
    DeviceLock lock;
    S().mixer.Mix(out, frames);
}

int AudioSystem::playingCount() {
    return static_cast<int>(S().sources.size());
}

int AudioSystem::mixerVoiceCount() {
    DeviceLock lock;
    return S().mixer.voiceCount();
}

void AudioSystem::Track(AudioSource& source) {
    auto& list = S().sources;
    // A restarted source is already listed; a second entry would advance it twice a frame.
    if (std::find(list.begin(), list.end(), &source) == list.end()) list.push_back(&source);
}

void AudioSystem::Untrack(AudioSource& source) {
    std::erase(S().sources, &source);
}

uint64_t AudioSystem::NextVoiceId() {
    // Counting starts at 1, which leaves 0 for a source that has not been played.
    return S().nextVoice++;
}

}  // namespace sq
