// The store panel drawn by the real game in a window: the turntable's monster shows through the middle of the
// panel, and goes when the panel is closed.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Math.h"
#include "support/RunGame.h"

namespace sq {
namespace {

// How many pixels of a box of the picture are close to `colour`.
int Near(const std::string& file, Vec3 colour, int x0, int y0, int x1, int y1) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 3);
    if (!data) return -1;
    int count = 0;
    for (int y = y0; y < y1 && y < h; ++y)
        for (int x = x0; x < x1 && x < w; ++x) {
            const unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 3;
            const Vec3 c = Vec3(p[0], p[1], p[2]) / 255.f;
            // Lit or shaded, the hue stays: compare the colour's direction, not its brightness.
            count += glm::length(glm::normalize(c + 1e-3f) - glm::normalize(colour)) < 0.12f;
        }
    stbi_image_free(data);
    return count;
}

TEST(StoreWindow, TheTurntableMonsterShowsThroughThePanelUntilTheStoreCloses) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the window tests need a display (Xvfb)";
    test::TempDir dir;
    const Vec3 ogreGreen{0.42f, 0.66f, 0.16f};
    struct Case {
        const char* name;
        std::string script;
        bool stage;
    };
    // The menu's own backdrop has a monster of its own: the stage is judged against the menu alone.
    const Case cases[] = {
        {"menu", "", false},
        {"open", R"({"frame": 2, "type": "click", "path": "MenuCanvas/MenuPanel/PlayBtn"})", true},
        {"closed", R"({"frame": 2, "type": "click", "path": "MenuCanvas/MenuPanel/PlayBtn"}
{"frame": 4, "type": "click", "path": "MenuCanvas/StorePanel/BackBtn"})",
         false},
    };
    int menuAlone = -1;
    for (const Case& c : cases) {
        dir.Write(std::string(c.name) + ".jsonl", c.script + "\n");
        const std::string shot = dir.File(std::string(c.name) + ".png");
        test::GameRun r = test::RunGame(
            {"--scene", "MenuScene", "--input", dir.File(std::string(c.name) + ".jsonl"), "--prefs",
             dir.File("prefs.json"), "--frames", "8", "--screenshot", shot, "--log-level", "off"});
        ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
        const int middle = Near(shot, ogreGreen, 400, 150, 880, 600);
        if (menuAlone < 0) {
            menuAlone = middle;
        } else if (c.stage) {
            EXPECT_GT(middle, menuAlone + 5000) << "the monster on the turntable";
        } else {
            // The backdrop's monster dances with the window's real frame times, so its pixels move a little.
            EXPECT_NEAR(middle, menuAlone, menuAlone / 10 + 100) << "the main panel, with no stage behind it";
        }
    }
}

}  // namespace
}  // namespace sq
