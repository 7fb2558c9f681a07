// The clip library's rules, on recipes of the test's own: made once and shared, made again only when the
// recipe under the name is replaced; an unknown name plays as silence. The game's own table is tested with
// the scenes.
#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace sq::test {
namespace {

Samples Short(ClipSynth& s) {
    return Samples(static_cast<size_t>(s.rate() / 100), 0.25f);
}
Samples Long(ClipSynth& s) {
    return Samples(static_cast<size_t>(s.rate() / 10), 0.5f);
}

TEST(ClipLibrary, ARegisteredRecipeIsMadeOnceAndReplacedByName) {
    ClipLibrary::Register("TestBlip", &Short);
    auto first = ClipLibrary::Get("TestBlip");
    EXPECT_EQ(ClipLibrary::Get("TestBlip"), first);
    EXPECT_TRUE(ClipLibrary::Has("TestBlip"));
    EXPECT_NE(ClipLibrary::Synthesise("TestBlip"), first);  // a fresh one, the cache untouched
    EXPECT_EQ(ClipLibrary::Synthesise("TestBlip")->samples(), first->samples());

    ClipLibrary::Register("TestBlip", &Long);
    auto replaced = ClipLibrary::Get("TestBlip");
    EXPECT_NE(replaced, first);
    EXPECT_GT(replaced->samples().size(), first->samples().size());
    EXPECT_EQ(std::count(ClipLibrary::Names().begin(), ClipLibrary::Names().end(), "TestBlip"), 1);
}

TEST(ClipLibrary, AnUnknownNameIsSilentAndLogged) {
    Log::ClearCaptured();
    auto clip = ClipLibrary::Get("NoSuchClip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "NoSuchClip");
    EXPECT_GT(clip->samples().size(), 0u);
    for (float x : clip->samples()) EXPECT_EQ(x, 0.f);
    EXPECT_TRUE(Log::Contains("'NoSuchClip'"));
    EXPECT_FALSE(ClipLibrary::Has("NoSuchClip"));
    EXPECT_EQ(ClipLibrary::Synthesise("NoSuchClip"), nullptr);
}

TEST(AudioClip, BadSamplesAreSilencedOnceAtCreation) {
    Log::ClearCaptured();
    AudioClip clip("Broken", 0, {0.5f, NAN, 3.f, -INFINITY});
    EXPECT_EQ(clip.frequency(), AudioClip::kDefaultRate);
    EXPECT_EQ(clip.samples(), (std::vector<float>{0.5f, 0.f, 1.f, 0.f}));
    EXPECT_TRUE(Log::Contains("'Broken'"));
}

}  // namespace
}  // namespace sq::test
