// How many threads the software rasteriser is given for a window, and the setting that chooses it.
#include <gtest/gtest.h>

#ifdef __linux__
#include <sched.h>
#endif

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/RasterThreads.h"

namespace sq {
namespace {

// The count grows with the pixels, though not in proportion: 1280x720 has 921,600 and gets 6
// threads, while 1920x1080 has 2,073,600 and gets 12. The limit set by the cores beats the floor
// of two, so one core gives 1. A core count of 0 means unknown, not none.
TEST(RasterThreads, FollowTheWindowsPixelsWithinTheCores) {
    struct Case {
        int width, height;
        unsigned cores;
        int threads;
    };
    for (const Case& c : std::vector<Case>{{915, 412, 15, 3},
                                           {1280, 720, 15, 6},
                                           {1920, 1080, 15, 12},
                                           {2400, 1080, 15, 14},
                                           {1280, 720, 2, 2},  // never more than the cores
                                           {1280, 720, 1, 1},
                                           {64, 64, 15, 2},      // never fewer than two
                                           {7680, 4320, 0, 64},  // cores unknown: at most 64
                                           {0, -5, 15, 2}}) {    // a window not yet sized
        EXPECT_EQ(RasterThreads::ForWindow(c.width, c.height, c.cores), c.threads)
            << c.width << "x" << c.height << " on " << c.cores;
    }
}

TEST(RasterThreads, SettingTakesAutoDriverOrAWholeCount) {
    struct Case {
        std::string text;
        bool ok;
        int count;
    };
    // The whole text must match: a capital, a leading space, a sign or a fraction is refused.
    // "auto" gives 6, the same as ForWindow for this window and 15 cores. "driver" gives 0, yet a
    // written "0" is refused, as counts run from 1 to 64.
    for (const Case& c : std::vector<Case>{{"auto", true, 6},
                                           {"driver", true, 0},
                                           {"4", true, 4},
                                           {"64", true, 64},
                                           {"0", false, -1},
                                           {"65", false, -1},
                                           {"-3", false, -1},
                                           {"4.5", false, -1},
                                           {" 4", false, -1},
                                           {"+4", false, -1},
                                           {"", false, -1},
                                           {"Auto", false, -1}}) {
        // No accepted text gives -1, so finding it afterwards shows that a refused text leaves the
        // output untouched.
        int out = -1;
        EXPECT_EQ(RasterThreads::Parse(c.text, 1280, 720, 15, true, out), c.ok) << c.text;
        EXPECT_EQ(out, c.count) << c.text;
    }
    // Without dynamic resolution nothing makes up for fewer threads: "auto" leaves the driver's count, a
    // number still fixes it.
    int out = -1;
    EXPECT_TRUE(RasterThreads::Parse("auto", 1280, 720, 15, false, out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(RasterThreads::Parse("4", 1280, 720, 15, false, out));
    EXPECT_EQ(out, 4);
}

#ifdef __linux__
TEST(RasterThreads, CountsTheCoresTheProcessIsPinnedTo) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(RasterThreads::CoresAvailable(), static_cast<unsigned>(CPU_COUNT(&all)));
    // The process may not be allowed on core 0, so the test pins itself to the first core in its
    // own mask.
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // EXPECT and not ASSERT, so that a failure still reaches the line that restores the mask for
    // later tests.
    EXPECT_EQ(RasterThreads::CoresAvailable(), 1u);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}
#endif

TEST(RasterThreads, ACountGivenToTheProcessWins) {
    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied, because the pointer from getenv may no longer be good once the variable is changed.
    // From here on, before only tells whether there was a value to put back.
    const std::string kept = before ? before : "";
    setenv("LP_NUM_THREADS", "9", 1);
    RasterThreads::Apply(3);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "9");
    // Must be unset again, or the 9 would win over the next two calls as well.
    unsetenv("LP_NUM_THREADS");
    RasterThreads::Apply(0);  // "driver": nothing is set
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
    RasterThreads::Apply(5);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "5");
    if (before)
        setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

// The driver's name may stand anywhere in a longer string, as SwiftShader does inside the ANGLE
// one.
TEST(RasterThreads, KnowsTheDriversThatDrawOnTheCpuByTheirNames) {
    for (const char* name : {"3.3 (Core Profile) Mesa 22.3.6, llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe",
                             "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)))"})
        EXPECT_TRUE(RasterThreads::DrawsOnTheCpu(name)) << name;
    // The first name contains "LLVM" although a graphics card does the drawing, so that word alone
    // must not decide. A name that tells nothing, such as "?", counts as not drawing on the CPU.
    for (const char* name :
         {"4.6 (Core Profile) Mesa 23.1.0, AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.7)", "Mali-G78",
          "", "?"})
        EXPECT_FALSE(RasterThreads::DrawsOnTheCpu(name)) << name;
}

}  // namespace
}  // namespace sq
