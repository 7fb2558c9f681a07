// The alternative menu played from outside, as a script drives it: clicks by object path, the trace read
// back. The level list leads to the loading scene, which comes back to "MainMenu": a loop of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/services/Resources.h"
#include "scenes/menus/MainMenuKit.h"
#include "support/Paths.h"
#include "support/RunGame.h"

namespace sq {
namespace {

using nlohmann::json;

struct Click {
    double time;
    std::string path;
};

std::string Script(const std::vector<Click>& clicks) {
    std::string out;
    for (const Click& c : clicks)
        out += json{{"time", c.time}, {"type", "click"}, {"path", c.path}}.dump() + "\n";
    return out;
}

std::vector<json> Events(const std::string& trace, const std::string& event) {
    std::vector<json> out;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        json j = json::parse(line);
        if (j["event"] == event) out.push_back(j);
    }
    return out;
}

// The last "active" line of `path` before time `before`: whether it was shown then.
std::optional<bool> ShownAt(const std::string& trace, const std::string& path, double before) {
    std::optional<bool> shown;
    for (const json& e : Events(trace, "active"))
        if (e["path"] == path && e["time"].get<double>() < before) shown = e["active"].get<bool>();
    return shown;
}

class MainMenuFlow : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(sq::test::AssetsDir());
        data = *MainMenuData::Load();
    }
    test::GameRun Run(const std::vector<Click>& clicks, const std::string& prefs, double seconds) {
        return RunScript(Script(clicks), prefs, seconds);
    }
    test::GameRun RunScript(const std::string& script, const std::string& prefs, double seconds) {
        dir.Write("input.jsonl", script);
        dir.Write("prefs.json", prefs);
        test::GameRun r =
            test::RunGame({"--headless", "--scene", "MainMenu", "--input", dir.File("input.jsonl"), "--trace",
                           dir.File("trace.jsonl"), "--prefs", dir.File("prefs.json"), "--seconds",
                           std::to_string(seconds), "--log-level", "error"});
        trace = dir.Read("trace.jsonl");
        return r;
    }

    test::TempDir dir;
    MainMenuData data;
    std::string trace;
};

TEST_F(MainMenuFlow, PlayMissionAndAnOpenLevelLoopThroughTheLoadingSceneAndExitYesEndsWithCode0) {
    const double t0 = data.loadingCoverSeconds + 0.1;  // the cover is down
    const double chosen = t0 + 0.5;
    // Back in "MainMenu" after the loading scene's wait and the new menu's own cover.
    const double again = chosen + data.loadingSceneSeconds + data.loadingCoverSeconds + 0.3;
    test::GameRun r = Run(
        {
            {t0, "Menu/PlayBtn"},
            {t0 + 0.1, "Menu/PlayerSelection/1/Select"},
            {t0 + 0.2, "Menu/MissionSelection/Missions/Mission3"},  // locked: nothing happens
            {t0 + 0.3, "Menu/MissionSelection/Missions/Mission1"},
            {t0 + 0.4, "Menu/LevelSelection/Levels/Level3"},  // locked
            {chosen, "Menu/LevelSelection/Levels/Level2"},
            {again, "Menu/ExitBtn"},
            {again + 0.2, "Menu/ExitScreen/Card/YesBtn"},
        },
        R"({"currentLevel": 2})", again + 30);
    EXPECT_EQ(r.exitCode, 0) << r.err;

    std::vector<json> loads = Events(trace, "scene_loaded");
    ASSERT_EQ(loads.size(), 3u) << trace;
    EXPECT_EQ(loads[0]["name"], "MainMenu");
    EXPECT_EQ(loads[1]["name"], "LoadingScene");
    EXPECT_EQ(loads[1]["index"], 3);
    EXPECT_EQ(loads[2]["name"], "MainMenu");
    EXPECT_EQ(loads[2]["index"], 4);
    const double entered = loads[1]["time"].get<double>(), back = loads[2]["time"].get<double>();
    EXPECT_NEAR(entered, chosen, 0.05);  // the open level, not the locked one before it
    EXPECT_GE(back - entered, data.loadingSceneSeconds);
    EXPECT_LT(back - entered, data.loadingSceneSeconds + 0.2);  // a background load of a few frames

    EXPECT_EQ(ShownAt(trace, "Menu/PlayerSelection", t0 + 0.05), true);
    EXPECT_EQ(ShownAt(trace, "Menu/MenuBG", t0 + 0.05), false);
    EXPECT_EQ(ShownAt(trace, "Menu/MissionSelection", t0 + 0.15), true);
    EXPECT_FALSE(ShownAt(trace, "Menu/LevelSelection", t0 + 0.25).value_or(false));  // the locked mission
    EXPECT_EQ(ShownAt(trace, "Menu/LevelSelection", t0 + 0.35), true);
    EXPECT_EQ(ShownAt(trace, "Menu/LevelSelection/Mission1", t0 + 0.35), true);
    EXPECT_EQ(ShownAt(trace, "Menu/ExitScreen", again + 0.1), true);

    // The run ended on the Yes, long before its --seconds, with code 0.
    std::vector<json> exits = Events(trace, "exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0]["code"], 0);
    EXPECT_LT(exits[0]["time"].get<double>(), again + 0.5);
    // Every button pressed sounded its click.
    int clicks = static_cast<int>(Events(trace, "click").size());
    int sounds = 0;
    for (const json& s : Events(trace, "sound"))
        sounds += s["object"] == "ButtonClickSound" && s["action"] == "play";
    EXPECT_EQ(clicks, 6);  // the two locked entries take no click
    EXPECT_EQ(sounds, clicks);
}

// The carousel turns to a character in one frame; a tap in the very next frame meets that character's
// buttons as its ownership makes them: Select for one that is owned, nothing to choose for one that is not.
TEST_F(MainMenuFlow, AQuickTapAfterTheTurnChoosesOnlyAnOwnedCharacter) {
    const uint64_t play = static_cast<uint64_t>(std::ceil((data.loadingCoverSeconds + 0.1) * 60));
    const uint64_t turned = play + 12;  // the second step right: character 3
    auto at = [](uint64_t frame, const char* path) {
        return json{{"frame", frame}, {"type", "click"}, {"path", path}}.dump() + "\n";
    };
    const std::string script = at(play, "Menu/PlayBtn") + at(play + 6, "Menu/PlayerSelection/RightBtn") +
                               at(turned, "Menu/PlayerSelection/RightBtn") +
                               at(turned + 1, "Menu/PlayerSelection/3/Select");
    const struct {
        const char* prefs;
        bool chosen;
    } cases[] = {
        {"{}", false},           // no reward coins, and 3 costs 600 of them
        {R"({"P3": 1})", true},  // bought before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefs);
        test::GameRun r = RunScript(script, c.prefs, (turned + 30) / 60.0);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        int selects = 0;
        for (const json& e : Events(trace, "click")) selects += e["path"] == "Menu/PlayerSelection/3/Select";
        EXPECT_EQ(selects, c.chosen ? 1 : 0) << trace;
        EXPECT_EQ(ShownAt(trace, "Menu/MissionSelection", 1e9).value_or(false), c.chosen);
        // The locked character's Select never showed, not even for the frame of the turn.
        bool selectShown = false;
        for (const json& e : Events(trace, "active"))
            selectShown |= e["path"] == "Menu/PlayerSelection/3/Select" && e["active"] == true;
        if (!c.chosen) {
            EXPECT_FALSE(selectShown);
        }
    }
}

TEST_F(MainMenuFlow, ExitNoBringsTheButtonsBackAndTheLinkButtonsOpenTheirSettings) {
    const double t0 = data.loadingCoverSeconds + 0.1;
    Run({{t0, "Menu/ExitBtn"},
         {t0 + 0.1, "Menu/ExitScreen/Card/NoBtn"},
         {t0 + 0.2, "Menu/RateUsBtn"},
         {t0 + 0.3, "Menu/MoreAppsBtn"},
         {t0 + 0.4, "Menu/PrivacyBtn"}},
        "{}", t0 + 0.6);
    EXPECT_EQ(ShownAt(trace, "Menu/PlayBtn", t0 + 0.05), false);
    EXPECT_EQ(ShownAt(trace, "Menu/PlayBtn", t0 + 0.15), true);
    EXPECT_EQ(ShownAt(trace, "Menu/ExitScreen", t0 + 0.15), false);
    std::vector<json> links = Events(trace, "link");
    ASSERT_EQ(links.size(), 3u) << trace;
    std::ifstream file(std::string(sq::test::AssetsDir()) + "/settings.json");
    json settings = json::parse(file);
    EXPECT_EQ(links[0]["address"], settings["MenuRateUsAddress"]);
    EXPECT_EQ(links[1]["address"], settings["MenuMoreAppsAddress"]);
    EXPECT_EQ(links[2]["address"], settings["PrivacyPolicyAddress"]);
    // The music of the menu plays from the start.
    bool music = false;
    for (const json& s : Events(trace, "sound")) music |= s["object"] == "MenuMusic" && s["action"] == "play";
    EXPECT_TRUE(music);
}

}  // namespace
}  // namespace sq
