// The synthesised clips: every one fits the mixer (no NaN, nothing beyond full scale), is not silent, and has
// a sensible length; the loops join without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "scenes/content/GameSounds.h"
#include "unit/audio/AudioTestSupport.h"

namespace sq::test {
namespace {

// Both limits are inclusive, and equal limits ask for an exact length, as for ClockTicking with 1
// and 1. The loops flag picks which check is made on the clip's end.
struct ClipCase {
    const char* name;
    float minSeconds, maxSeconds;
    bool loops;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClipCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

// A new clip needs a row here, or the comparison with the library's list of names fails.
const ClipCase kClips[] = {
    {"GameplayMusic", 8.f, 16.f, true},   {"MenuMusic", 8.f, 16.f, true},
    {"ClockTicking", 1.f, 1.f, true},     {"HeartBeat", 1.f, 1.f, true},
    {"CountdownBeep", 0.1f, 0.5f, false}, {"Victory", 1.f, 4.f, false},
    {"Failure", 1.f, 4.f, false},         {"TimesUp", 1.f, 3.f, false},
    {"Reward", 0.2f, 1.f, false},         {"PowerUp", 0.2f, 1.f, false},
    {"Fountain", 1.f, 4.f, false},        {"Punch", 0.1f, 0.5f, false},
    {"Kick", 0.1f, 0.5f, false},          {"PlayerHit", 0.1f, 0.5f, false},
    {"EnemyHit", 0.05f, 0.5f, false},     {"BloodSplat", 0.1f, 0.6f, false},
    {"Death", 0.5f, 2.f, false},          {"SpecialAttack", 0.5f, 2.f, false},
    {"CarLift", 0.3f, 1.5f, false},       {"CarCrash", 0.3f, 2.f, false},
    {"CarExplosion", 0.5f, 2.5f, false},  {"ButtonClick", 0.02f, 0.2f, false},
};

class ClipTableTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTableTest, FitsTheMixerAndIsAudible) {
    const ClipCase& c = GetParam();
    auto clip = ClipLibrary::Get(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.name);
    // The small margin absorbs float rounding: a clip with both limits at 1 second passes from
    // 0.9999 to 1.0001.
    EXPECT_GE(clip->length(), c.minSeconds - 1e-4f);
    EXPECT_LE(clip->length(), c.maxSeconds + 1e-4f);

    float peak = 0.f;
    int bad = 0;
    for (float x : clip->samples()) {
        // The finite test is needed because NaN > 1 is false, so the range test alone would let a
        // NaN through. The peak would not show it either, since std::max keeps its first argument
        // when the second is NaN.
        if (!std::isfinite(x) || std::abs(x) > 1.f) ++bad;
        peak = std::max(peak, std::abs(x));
    }
    EXPECT_EQ(bad, 0);
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.99f);  // headroom for a few at once; a recipe that overshot would show as clamped to 1

    const auto& s = clip->samples();
    // In a loop the first sample follows the last, so the jump between them is what is heard: 0.02
    // to -0.01 is 0.03 and passes. After a one-shot comes silence, so its last sample is itself
    // the jump.
    if (c.loops) {
        EXPECT_LT(std::abs(s.back() - s.front()), 0.05f) << "a click where the loop joins";
    } else {
        EXPECT_LT(std::abs(s.back()), 0.01f) << "a one-shot that stops short";
    }
}

// The clip's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores and must not occur twice in the table.
INSTANTIATE_TEST_SUITE_P(GameSounds, ClipTableTest, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameSounds, TableCoversEveryNameAndClipsAreShared) {
    // Equal counts and every row found mean that table and library hold the same names, as
    // GoogleTest refuses a repeated row for its duplicate test name.
    EXPECT_EQ(ClipLibrary::Names().size(), std::size(kClips));
    for (const ClipCase& c : kClips) EXPECT_TRUE(ClipLibrary::Has(c.name)) << c.name;
    // This compares the pointers and not the samples: both calls must give the same clip object.
    EXPECT_EQ(ClipLibrary::Get("Punch"), ClipLibrary::Get("Punch"));
}

TEST(GameSounds, SynthesisIsRepeatable) {
    // Synthesise is called directly because Get hands out one shared clip, which would only be
    // compared with itself.
    auto a = ClipLibrary::Synthesise("BloodSplat");
    auto b = ClipLibrary::Synthesise("BloodSplat");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->samples(), b->samples());
}

// 16-bit mono WAV, for listening to the clips and checking them with outside tools.
void WriteWav(const AudioClip& clip, const std::filesystem::path& path) {
    std::ofstream f(path, std::ios::binary);
    // The numbers are written as they lie in memory. WAV fields are little-endian, so this needs a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(clip.samples().size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36. With 1000 samples the data is 2000 bytes, this field 2036
    // and the file 2044.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    // The format chunk has 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per
    // frame and bits per sample. The rates and sizes must agree, so a second channel would change
    // several of them.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(clip.frequency()));
    u32(static_cast<uint32_t>(clip.frequency() * 2));
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    // Full scale maps to 32767 on both sides, so samples within -1 to 1 fit 16 bits. The cast to
    // unsigned keeps the bit pattern: -1 becomes -32767 and is written as 0x8001.
    for (float x : clip.samples()) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767.f))));
}

// Run by hand: SQ_AUDIO_WAV_DIR=/tmp/wav test_scenes --gtest_also_run_disabled_tests --gtest_filter='*Wav*'
TEST(GameSounds, DISABLED_WritesEveryClipAsWav) {
    const char* dir = std::getenv("SQ_AUDIO_WAV_DIR");
    const std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path() / "streetquake-wav";
    std::filesystem::create_directories(out);
    for (const std::string& name : ClipLibrary::Names())
        WriteWav(*ClipLibrary::Get(name), out / (name + ".wav"));
    std::printf("wrote %zu clips to %s\n", ClipLibrary::Names().size(), out.c_str());
}

}  // namespace
}  // namespace sq::test
