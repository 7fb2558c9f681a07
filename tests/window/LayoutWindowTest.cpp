// Every screen laid out in a real window at a phone's and a desktop's sizes: each button shown is at least a
// thumb's width and height (7 mm on a phone, a tenth of the screen's shorter side), and each label shown is
// at least body-text size, lies inside the element it belongs to, and its text fits its box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/Widgets.h"
#include "support/Paths.h"
#include "support/RunGame.h"

namespace sq {
namespace {

using nlohmann::json;

struct Screen {
    const char* name;
    const char* scene;
    const char* prefs;
    std::vector<std::string> script;  // JSON lines; clicks wait for their button
    std::string shows;                // a button the screen shows
    bool shortLevel = false;          // level 5 with a two-second countdown, to reach its time's-up screen
};

// The game's assets with level 5's countdown cut to two seconds; made once.
const std::string& ShortLevelAssets() {
    static test::TempDir dir;
    static const std::string root = [] {
        const std::filesystem::path to = dir.path / "assets";
        std::filesystem::copy(sq::test::AssetsDir(), to, std::filesystem::copy_options::recursive);
        const std::filesystem::path level = to / "LevelDetails" / "Level5.json";
        json record = json::parse(std::ifstream(level));
        record["timer"] = 2.0;
        std::ofstream(level) << record.dump();
        return to.string();
    }();
    return root;
}

json Click(const std::string& path) {
    return {{"time", 0}, {"type", "click"}, {"path", path}, {"wait", true}};
}

// The longest a screen's run may take: each ends on the frame its screen is up.
constexpr double kLongestRun = 60;

const std::string kMenu = "MenuCanvas/MenuPanel/";
const std::string kStore = "MenuCanvas/StorePanel/";
const std::string kLevels = "MenuCanvas/LevelSelectionPanel/";

std::vector<Screen> Screens() {
    // The clicks wait for their buttons; the run ends on the frame after the last.
    auto clicks = [](std::initializer_list<std::string> paths) {
        std::vector<std::string> lines;
        for (const std::string& p : paths) lines.push_back(Click(p).dump());
        return lines;
    };
    return {
        {"consent", "Boot", "{}", {}, "BootCanvas/PrivecyP/Card/AcceptBtn"},
        {"menu", "MenuScene", "{}", {}, kMenu + "PlayBtn"},
        {"settings", "MenuScene", "{}", clicks({kMenu + "SettingsBtn"}),
         "MenuCanvas/SettingPanel/Card/CloseBtn"},
        {"quit",
         "MenuScene",
         "{}",
         {json{{"time", 0.4}, {"type", "key_down"}, {"key", "escape"}}.dump()},
         "MenuCanvas/QuitPanel/Card/YesBtn"},
        {"privacy", "MenuScene", "{}", clicks({kMenu + "PrivacyBtn"}),
         "MenuCanvas/PrivecyPanel/Card/AcceptBtn"},
        {"free coins", "MenuScene", "{}", clicks({kMenu + "FreeCoinsBtn"}),
         "MenuCanvas/freeCoinsPanel/Card/ShareBtn"},
        {"share sheet", "MenuScene", "{}",
         clicks({kMenu + "FreeCoinsBtn", "MenuCanvas/freeCoinsPanel/Card/ShareBtn"}),
         "ShareSheet/Card/CopyBtn"},
        {"store, short", "MenuScene", "{}", clicks({kMenu + "PlayBtn", kStore + "NextBtn"}),
         kStore + "ActionColumn/BuyBtn"},
        {"level modes", "MenuScene", R"({"level":8})",
         clicks({kMenu + "PlayBtn", kStore + "ActionColumn/SelectBtn"}), kLevels + "Modespanle/Mode2Btn"},
        {"level list", "MenuScene", R"({"level":8})",
         clicks({kMenu + "PlayBtn", kStore + "ActionColumn/SelectBtn", kLevels + "Modespanle/Mode2Btn"}),
         kLevels + "Mode2/LevelsBackBtn"},
        {"fight", "Gameplay", "{}", clicks({"HUD/PunchBtn"}), "HUD/PauseBtn"},
        {"pause", "Gameplay", "{}", clicks({"HUD/PauseBtn"}), "Panels/PauseScreen/Card/HomeBtn"},
        {"time's up", "Gameplay", "{}", {}, "Panels/TimesUpScreen/Card/RestartBtn", true},
        {"alternative menu", "MainMenu", "{}", {}, "Menu/PlayBtn"},
        {"carousel", "MainMenu", "{}", clicks({"Menu/PlayBtn"}), "Menu/PlayerSelection/1/Select"},
    };
}

std::vector<json> Lines(const std::string& out, const char* event) {
    std::vector<json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        json j = json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("event", "") == event) lines.push_back(j);
    }
    return lines;
}

bool Inside(const json& inner, const json& outer, int slack) {
    return inner[0].get<int>() >= outer[0].get<int>() - slack &&
           inner[1].get<int>() >= outer[1].get<int>() - slack &&
           inner[0].get<int>() + inner[2].get<int>() <= outer[0].get<int>() + outer[2].get<int>() + slack &&
           inner[1].get<int>() + inner[3].get<int>() <= outer[1].get<int>() + outer[3].get<int>() + slack;
}

class Layout : public ::testing::TestWithParam<const char*> {};

TEST_P(Layout, EveryButtonIsThumbSizedAndEveryLabelFitsItsPlace) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the window tests need a display (Xvfb)";
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(GetParam(), "%dx%d", &width, &height), 2);
    const int shorter = std::min(width, height);
    const double unit = shorter / 720.0;  // a canvas unit in pixels at 16:9 and wider
    const json window = json::array({0, 0, width, height});
    // The screens run side by side, a few windows at a time; their checks follow in order.
    const std::vector<Screen> screens = Screens();
    std::vector<test::TempDir> dirs(screens.size());
    std::vector<std::future<test::GameRun>> runs;
    for (size_t i = 0; i < screens.size(); ++i) {
        const Screen& screen = screens[i];
        test::TempDir& dir = dirs[i];
        dir.Write("prefs.json", screen.prefs);
        std::string script;
        for (const std::string& line : screen.script) script += line + "\n";
        // The run ends on the frame its screen is up, however slowly a loaded machine draws the way there.
        script += json{{"time", 0}, {"type", "quit"}, {"path", screen.shows}, {"wait", true}}.dump() + "\n";
        dir.Write("input.jsonl", script);
        std::vector<std::string> args = {"--scene",        screen.scene,
                                         "--seconds",      std::to_string(kLongestRun),
                                         "--size",         GetParam(),
                                         "--prefs",        dir.File("prefs.json"),
                                         "--input",        dir.File("input.jsonl"),
                                         "--list-buttons", "--list-labels",
                                         "--log-level",    "error"};
        if (std::string(screen.scene) == "Gameplay") args.insert(args.end(), {"--level", "5"});
        if (screen.shortLevel) args.insert(args.end(), {"--data", ShortLevelAssets()});
        // A level pauses when its window loses the focus to another, so a level runs alone.
        constexpr size_t kAtOnce = 4;
        const bool alone = std::string(screen.scene) == "Gameplay";
        for (size_t j = 0; j < i; ++j)
            if (alone || j + kAtOnce <= i) runs[j].wait();
        runs.push_back(std::async(std::launch::async, [args] { return test::RunGame(args); }));
        if (alone) runs.back().wait();
    }
    for (size_t i = 0; i < screens.size(); ++i) {
        const Screen& screen = screens[i];
        SCOPED_TRACE(std::string(screen.name) + " at " + GetParam());
        test::GameRun r = runs[i].get();
        ASSERT_EQ(r.exitCode, 0) << r.err;

        bool reached = false;
        for (const json& b : Lines(r.out, "button")) {
            if (!b["shown"].get<bool>()) continue;
            reached = reached || b["path"] == screen.shows;
            const json& rect = b["rect"];
            SCOPED_TRACE(b.dump());
            EXPECT_GE(std::min(rect[2].get<int>(), rect[3].get<int>()) + 1, ui::kTouchTarget * unit)
                << "smaller than a thumb";
            EXPECT_TRUE(Inside(rect, window, 1)) << "off the screen";
        }
        EXPECT_TRUE(reached) << "the screen is not up: " << screen.shows;
        const std::vector<json> labels = Lines(r.out, "label");
        EXPECT_GT(labels.size(), 0u);
        for (const json& l : labels) {
            SCOPED_TRACE(l.dump());
            ASSERT_FALSE(l["extent"].is_null()) << "a window run measures its labels";
            EXPECT_GE(l["size"].get<int>() + 1, ui::kMinText * unit) << "too small to read";
            const json& rect = l["rect"];
            EXPECT_TRUE(Inside(rect, window, 1)) << "off the screen";
            if (!l["parent"].is_null()) {
                EXPECT_TRUE(Inside(rect, l["parent"], 1)) << "outside its parent";
            }
            EXPECT_LE(l["extent"][0].get<int>(), rect[2].get<int>() + 1) << "wider than its box";
            EXPECT_LE(l["extent"][1].get<int>(), rect[3].get<int>() + 1) << "taller than its box";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Layout, ::testing::Values("915x412", "1280x720", "1920x1080", "2400x1080"),
                         [](const auto& info) { return std::string("At") + info.param; });

}  // namespace
}  // namespace sq
