// The mixer behind the device: what comes out while sources play, pause and go away. The dummy SDL driver
// gives a real device (and a real callback thread) without a sound card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "AudioTestSupport.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "support/TestWorld.h"

namespace sq::test {
namespace {

constexpr int kBlock = 1024;

std::vector<float> Mixed(int frames = kBlock) {
    std::vector<float> out(static_cast<size_t>(frames), 0.f);
    AudioSystem::Render(out.data(), frames);
    return out;
}

// A loud speaker and a second one for stacking, on a real dummy device.
class AudioDeviceTest : public ::testing::Test {
protected:
    AudioDeviceTest()
        : world_([this](Scene& s) {
              music_ = &s.CreateGameObject("Music").AddComponent<AudioSource>();
              music_->clip = ToneClip("Loop", 1.f, AudioSystem::kPreferredRate, 0.9f);
              music_->loop = true;
          }) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioSystem::Open(false);
    }
    ~AudioDeviceTest() override {
        AudioSystem::Close();
        unsetenv("SDL_AUDIODRIVER");
    }

    AudioSource* music_ = nullptr;
    TestWorld world_;
};

TEST_F(AudioDeviceTest, OpensAndSoundsWhilePlayingSilentWhileListenerPaused) {
    ASSERT_TRUE(AudioSystem::hasDevice()) << "the dummy driver should always open";
    EXPECT_TRUE(Mixed() == std::vector<float>(kBlock, 0.f));

    music_->Play();
    world_.Step(1);
    EXPECT_GT(PeakOf(Mixed()), 0.5f);

    AudioListener::SetPause(true);
    world_.Step(1);
    Mixed();  // the fade down
    EXPECT_EQ(PeakOf(Mixed()), 0.f);
    EXPECT_TRUE(music_->isPlaying());

    AudioListener::SetPause(false);
    world_.Step(1);
    EXPECT_GT(PeakOf(Mixed()), 0.5f);
}

TEST_F(AudioDeviceTest, MuteAndZeroVolumeAreSilentButKeepPlaying) {
    music_->Play();
    music_->mute = true;
    world_.Step(1);
    Mixed();
    EXPECT_EQ(PeakOf(Mixed()), 0.f);
    music_->mute = false;
    music_->SetVolume(0.f);
    world_.Step(1);
    Mixed();
    EXPECT_EQ(PeakOf(Mixed()), 0.f);
    EXPECT_TRUE(music_->isPlaying());
}

TEST_F(AudioDeviceTest, ManyLoudVoicesStayWithinFullScale) {
    std::vector<AudioSource*> extra;
    for (int i = 0; i < 12; ++i) {
        auto& s = world_.Create("Extra" + std::to_string(i)).AddComponent<AudioSource>();
        s.clip = music_->clip;
        s.loop = true;
        s.Play();
    }
    world_.Step(1);
    float peak = 0.f;
    for (int i = 0; i < 8; ++i) {
        for (float x : Mixed()) {
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::abs(x));
        }
    }
    EXPECT_GT(peak, 0.8f);
    EXPECT_LE(peak, 1.f);
}

TEST_F(AudioDeviceTest, SceneGoingAwayWhileTheDevicePlaysFadesItsVoices) {
    music_->Play();
    world_.Step(1);
    ASSERT_EQ(AudioSystem::mixerVoiceCount(), 1);
    SceneManager::LoadScene("Other");
    world_.Step(1);  // the scene and its source are gone; the mixer still holds its own copy of the clip
    EXPECT_EQ(AudioSystem::playingCount(), 0);
    Mixed();
    Mixed();
    EXPECT_EQ(AudioSystem::mixerVoiceCount(), 0);
    EXPECT_EQ(PeakOf(Mixed()), 0.f);
}

TEST(AudioNoDevice, GoesOnSilentlyWithOneErrorLineAndTheSameState) {
    AudioSource* source = nullptr;
    TestWorld world([&](Scene& s) {
        source = &s.CreateGameObject("Beeper").AddComponent<AudioSource>();
        source->clip = ToneClip("Beep", 0.25f);
    });
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioSystem::Open(false);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(AudioSystem::hasDevice());
    EXPECT_EQ(Log::Count("audio: no sound device, playing silently"), 1);

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.StepSeconds(0.25);
    EXPECT_FALSE(source->isPlaying());
}

// Without a device the same mixer runs; these look at what it does with the game's play positions.
TEST(AudioMixerTest, FreshVoiceStartsAtItsFirstSampleResumedOneWhereTheGameIs) {
    // A clip that says where it is: each sample is its own position in the clip, scaled to 0…0.5.
    std::vector<float> ramp(48000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.5f * static_cast<float>(i) / 48000.f;
    auto clip = std::make_shared<const AudioClip>("Ramp", 48000, ramp);

    AudioMixer mixer(48000);
    std::vector<float> out(512);
    mixer.Apply({{.id = 1, .clip = clip, .seconds = 0.3, .fresh = true}}, 1.f);
    mixer.Mix(out.data(), 512);
    EXPECT_NEAR(out[1], ramp[1], 1e-6f);

    mixer.Apply({{.id = 2, .clip = clip, .seconds = 0.5, .fresh = false}}, 1.f);
    mixer.Mix(out.data(), 512);  // voice 1 fades out, voice 2 fades in from the middle
    mixer.Mix(out.data(), 512);
    EXPECT_NEAR(out[0], 0.25f + 0.5f * 512.f / 48000.f, 1e-4f);  // one block after 0.5 s
}

TEST(AudioMixerTest, OneShotThatEndsOnTheGameSideJustBeforeTheMixerPlaysOut) {
    auto clip = ToneClip("Short", 0.03f, 48000, 0.5f);  // shorter than the tail allowance
    AudioMixer mixer(48000);
    std::vector<float> out(480);
    mixer.Apply({{.id = 7, .clip = clip, .fresh = true}}, 1.f);
    mixer.Mix(out.data(), 480);  // 10 ms of 30
    mixer.Apply({}, 1.f);        // the game has counted it done
    mixer.Mix(out.data(), 480);
    EXPECT_GT(PeakOf(std::vector<float>(out.end() - 100, out.end())), 0.3f)
        << "cut off instead of played out";
    mixer.Mix(out.data(), 480);
    mixer.Mix(out.data(), 480);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

}  // namespace
}  // namespace sq::test
