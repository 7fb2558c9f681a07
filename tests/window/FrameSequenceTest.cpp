// --screenshot-every: a window run leaves one numbered picture every N frames, in frame order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace sq {
namespace {

// Frames are counted from one, so ten frames at an interval of four give pictures at 4 and 8, and
// the next, 12, lies past the end of the run.
TEST(FrameSequence, EveryNthFrameOfAWindowRunIsSavedNumberedByFrame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the window tests need a display (Xvfb)";
    test::TempDir dir;
    const std::string folder = dir.File("frames/deeper");  // made when missing
    test::GameRun r =
        test::RunGame({"--scene", "MenuScene", "--prefs", dir.File("prefs.json"), "--frames", "10", "--size",
                       "640x360", "--screenshot-every", "4", folder, "--log-level", "off"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
        EXPECT_GT(std::filesystem::file_size(e.path()), 1000u) << names.back();
    }
    // A directory lists its entries in no set order, so the names are sorted before they are
    // compared. Comparing the whole list also fails the test on any extra file.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame-000004.png", "frame-000008.png"}));
}

}  // namespace
}  // namespace sq
