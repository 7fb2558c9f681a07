// AudioSource and AudioListener without a device: the state a test or a trace can see.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioTestSupport.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace sq::test {
namespace {

// A speaker under a root object, holding a 0.5 s clip.
class AudioSourceTest : public ::testing::Test {
protected:
    // The builder runs while the world is being constructed and keeps plain pointers into the
    // scene. The speaker sits under Level so that tests can check the full object path and switch
    // off the parent alone.
    AudioSourceTest()
        : world_([this](Scene& s) {
              root_ = &s.CreateGameObject("Level");
              speaker_ = &s.CreateGameObject("Speaker", &root_->transform());
              source_ = &speaker_->AddComponent<AudioSource>();
              source_->clip = ToneClip("Half", 0.5f);
          }) {}

    // Filled in by the scene builder, so declared before the world that runs it.
    GameObject* root_ = nullptr;
    GameObject* speaker_ = nullptr;
    AudioSource* source_ = nullptr;
    // Members are initialised in the order they are declared. If the world came first, the null
    // initialisers of the pointers would run after the builder and wipe what it had stored.
    TestWorld world_;
};

TEST_F(AudioSourceTest, PlayIsTracedWithObjectPathAndClip) {
    TraceCapture trace("play");
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    source_->Stop();
    source_->Stop();  // nothing left to stop: no second line
    EXPECT_FALSE(source_->isPlaying());

    auto lines = trace.Sounds();
    // Stops the test here if a line is missing, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["object"], "Level/Speaker");
    EXPECT_EQ(lines[0]["clip"], "Half");
    EXPECT_EQ(lines[0]["action"], "play");
    EXPECT_EQ(lines[1]["action"], "stop");
}

// The end is tested from both sides: after 29 frames, about 0.483 s, the clip still plays, and the
// thirtieth brings it to 0.5 s.
TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthOfRealTime) {
    source_->Play();
    world_.Step(29);
    EXPECT_TRUE(source_->isPlaying());
    world_.Step(1);  // 30 frames of 1/60 s: exactly the clip
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(AudioSystem::playingCount(), 0);
}

// Sound runs on real time, so a game slowed to a standstill still hears the clip out.
TEST_F(AudioSourceTest, TimeScaleDoesNotHoldSound) {
    Time::SetTimeScale(0.f);
    source_->Play();
    world_.StepSeconds(0.5);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
    source_->loop = true;
    source_->Play();
    world_.StepSeconds(2.1);
    EXPECT_TRUE(source_->isPlaying());
    // 2.1 s are four full loops of 0.5 s and 0.1 s of the fifth. The margin takes up the rounding
    // of many added frames.
    EXPECT_NEAR(source_->time(), 0.1f, 1e-3f);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheTop) {
    TraceCapture trace("restart");
    source_->Play();
    world_.Step(20);
    source_->Play();
    // Checked before any step, so Play itself has to put the position back to 0.
    EXPECT_EQ(source_->time(), 0.f);
    world_.Step(20);  // would have ended at frame 30 without the restart
    EXPECT_TRUE(source_->isPlaying());
    // One line for each Play. A restart does not trace a stop in between.
    EXPECT_EQ(trace.Sounds().size(), 2u);
}

// The pause lasts four times the clip's length, so time leaking through it would end the sound.
// The 15 frames before and the 15 after must add up to exactly the 30 of the clip.
TEST_F(AudioSourceTest, ListenerPauseFreezesPositionAndUnpauseResumes) {
    source_->Play();
    world_.Step(15);
    const float at = source_->time();
    AudioListener::SetPause(true);
    world_.StepSeconds(2.0);
    EXPECT_TRUE(source_->isPlaying());  // the state is kept...
    EXPECT_EQ(source_->time(), at);     // ...and the place too
    AudioListener::SetPause(false);
    world_.Step(14);
    EXPECT_TRUE(source_->isPlaying());
    world_.Step(1);
    EXPECT_FALSE(source_->isPlaying());
}

// The wait is twice the clip's length, yet the sound neither ends nor moves on from 0.
TEST_F(AudioSourceTest, PlayedWhileListenerPausedWaitsAtTheStart) {
    AudioListener::SetPause(true);
    source_->Play();
    world_.StepSeconds(1.0);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceUntilUnPause) {
    source_->Play();
    world_.Step(10);
    source_->Pause();
    // Unlike a pause of the listener, pausing the source itself makes isPlaying false.
    EXPECT_FALSE(source_->isPlaying());
    world_.StepSeconds(1.0);
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying());
    // With the 10 frames before the pause this makes 29, one short of the end, so the second spent
    // paused was not counted.
    world_.Step(19);
    EXPECT_TRUE(source_->isPlaying());
    world_.Step(1);
    EXPECT_FALSE(source_->isPlaying());
}

// One way for a playing source to go away. The action is a plain function pointer, so the lambdas
// given for it cannot capture anything and get both objects as arguments.
struct GoneCase {
    const char* name;
    void (*act)(GameObject& root, GameObject& speaker);
};
// GoogleTest finds this by its name and the argument's namespace and prints the case by its name
// instead of as raw bytes.
void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

class AudioSourceGoneTest : public AudioSourceTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(AudioSourceGoneTest, StopsAndTracesTheStop) {
    TraceCapture trace("gone");
    // A looping clip cannot end by itself, so the stop seen below must come from the action.
    source_->loop = true;
    source_->Play();
    world_.Step(1);
    GetParam().act(*root_, *speaker_);
    // Gives destruction and scene loading a frame to take effect. After this the object pointers
    // may be dangling, so only the audio system and the trace are looked at.
    world_.Step(1);
    EXPECT_EQ(AudioSystem::playingCount(), 0);
    auto lines = trace.Sounds();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["action"], "stop");
    // The path must still be complete in the stop line, even where the speaker or its whole scene
    // has gone.
    EXPECT_EQ(lines[1]["object"], "Level/Speaker");
}

// The name function turns each case into part of the test's name, so the names must be unique and
// made of letters, digits or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Ways, AudioSourceGoneTest,
    ::testing::Values(GoneCase{"ObjectDeactivated", [](GameObject&, GameObject& s) { s.SetActive(false); }},
                      GoneCase{"ParentDeactivated", [](GameObject& r, GameObject&) { r.SetActive(false); }},
                      GoneCase{"ObjectDestroyed", [](GameObject&, GameObject& s) { Destroy(s); }},
                      GoneCase{"SceneReplaced",
                               [](GameObject&, GameObject&) { SceneManager::LoadScene("Other"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheObjectIsActivated) {
    // The speaker was active from the start with the flag off, so it has to be switched off first
    // for the next activation to count.
    speaker_->SetActive(false);
    source_->playOnAwake = true;
    world_.Step(1);
    EXPECT_FALSE(source_->isPlaying());
    speaker_->SetActive(true);
    EXPECT_TRUE(source_->isPlaying());
    world_.Step(10);
    speaker_->SetActive(false);
    speaker_->SetActive(true);
    // Ten frames had been played before, so 0 shows a new start and not a sound that carried on.
    EXPECT_EQ(source_->time(), 0.f);
}

// The flag is set inside the builder, before the scene opens, and the source must be playing as
// soon as the world is constructed, without a step.
TEST(AudioSourceBuild, PlayOnAwakeStartsWhenTheSceneOpens) {
    AudioSource* source = nullptr;
    TestWorld world([&](Scene& s) {
        source = &s.CreateGameObject("Music").AddComponent<AudioSource>();
        source->clip = ToneClip("Loop", 1.f);
        source->playOnAwake = true;
        source->loop = true;
    });
    EXPECT_TRUE(source->isPlaying());
}

// Settings are copied but the playing state is not, so duplicating an object in mid-sound does not
// double the sound. Both sources refer to the same clip.
TEST_F(AudioSourceTest, CopyStartsSilentWithTheSameSettings) {
    source_->loop = true;
    source_->SetVolume(0.3f);
    source_->Play();
    GameObject& copy = Instantiate(*speaker_);
    auto* c = copy.GetComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_TRUE(c->loop);
    EXPECT_EQ(c->volume(), 0.3f);
    EXPECT_EQ(c->clip, source_->clip);
}

// A refused call leaves the earlier value in place, here a volume of 0.4 and a pitch of 1, and
// adds a line to the log.
TEST_F(AudioSourceTest, BadCallsAreLoggedAndIgnored) {
    source_->SetVolume(0.4f);
    source_->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source_->volume(), 0.4f);
    source_->SetPitch(std::numeric_limits<float>::infinity());
    EXPECT_EQ(source_->pitch(), 1.f);
    EXPECT_EQ(Log::Count("not a number"), 2);

    speaker_->SetActive(false);
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(Log::Contains("'Level/Speaker': cannot play"));

    // Active again, so the next failure can only come from the missing clip.
    speaker_->SetActive(true);
    source_->clip = nullptr;
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(Log::Contains("Play without a clip"));
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
    // Volume is held to 0 to 1 and pitch to 0.1 to 3, so the input 5 gives 1 and 3. Pitch never
    // reaches 0, at which a sound would not move on.
    const struct {
        float in, volume, pitch;
    } cases[] = {{-1.f, 0.f, 0.1f}, {0.f, 0.f, 0.1f}, {0.7f, 0.7f, 0.7f}, {5.f, 1.f, 3.f}};
    for (const auto& c : cases) {
        source_->SetVolume(c.in);
        source_->SetPitch(c.in);
        EXPECT_EQ(source_->volume(), c.volume) << c.in;
        EXPECT_EQ(source_->pitch(), c.pitch) << c.in;
    }
}

// At double speed the 0.5 s clip lasts 0.25 s, which is 15 frames.
TEST_F(AudioSourceTest, PitchIsThePlayingSpeed) {
    source_->SetPitch(2.f);
    source_->Play();
    world_.Step(14);
    EXPECT_TRUE(source_->isPlaying());
    world_.Step(1);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, UnknownClipNamePlaysAsSilence) {
    source_->clip = ClipLibrary::Get("NoSuchSound");
    EXPECT_TRUE(Log::Contains("no clip named 'NoSuchSound'"));
    ASSERT_NE(source_->clip, nullptr);
    EXPECT_EQ(source_->clip->name(), "NoSuchSound");
    EXPECT_GT(source_->clip->length(), 0.f);
    source_->Play();
    world_.StepSeconds(1.0);
    EXPECT_FALSE(source_->isPlaying());
}

}  // namespace
}  // namespace sq::test
