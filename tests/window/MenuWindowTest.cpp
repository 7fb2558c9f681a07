// The level selection drawn in a real window: a locked level wears its padlock, an open one shows its own
// face.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Math.h"
#include "support/RunGame.h"

namespace sq {
namespace {

using nlohmann::json;

Vec3 PixelAt(const std::string& file, int x, int y) {  // y from the top
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!data || x >= w || y >= h) {
        stbi_image_free(data);
        return Vec3(-1);
    }
    auto i = static_cast<size_t>((y * w + x) * 4);
    Vec3 c = Vec3(data[i], data[i + 1], data[i + 2]) / 255.f;
    stbi_image_free(data);
    return c;
}

TEST(MenuWindow, LockedLevelsShowTheirPadlock) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the window tests need a display (Xvfb)";
    test::TempDir dir;
    dir.Write("prefs.json", R"({"level": 7})");
    std::ostringstream script;
    const char* clicks[] = {"MenuCanvas/MenuPanel/PlayBtn", "MenuCanvas/StorePanel/ActionColumn/SelectBtn",
                            "MenuCanvas/LevelSelectionPanel/Modespanle/Mode2Btn"};
    double at = 0.3;
    for (const char* path : clicks)
        script << json{{"time", at += 0.3}, {"type", "click"}, {"path", path}}.dump() << "\n";
    dir.Write("input.jsonl", script.str());
    test::GameRun r =
        test::RunGame({"--scene", "MenuScene", "--seconds", std::to_string(at + 0.5), "--size", "1280x720",
                       "--prefs", dir.File("prefs.json"), "--input", dir.File("input.jsonl"), "--screenshot",
                       dir.File("levels.png"), "--log-level", "error"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Mode 2's buttons sit in a row 220 units apart at 1:1 scale; the padlock's body is low on each face,
    // where an open level wears its mark, so the open face is read higher up, beside its number.
    auto lockSpot = [](int column) { return 640 - 440 + 220 * column - 10; };
    const int y = 456;
    Vec3 open = PixelAt(dir.File("levels.png"), lockSpot(1) - 60, y - 60);  // level 7
    Vec3 locked = PixelAt(dir.File("levels.png"), lockSpot(3), y);          // level 9
    EXPECT_GT(locked.r, 0.85f) << "a white padlock";
    EXPECT_GT(locked.g, 0.85f);
    EXPECT_LT(open.r, 0.5f) << "the open level's blue face";
    EXPECT_GT(open.b, 0.7f);
}

}  // namespace
}  // namespace sq
