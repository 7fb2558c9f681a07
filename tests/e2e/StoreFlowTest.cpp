// The store from outside the program: a fresh player chooses the free monster, the bot wins level 1, the
// coins buy the next monster in the store, it is chosen, and the next level places it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace sq {
namespace {

using json = nlohmann::json;

std::vector<json> Trace(const test::TempDir& dir) {
    std::vector<json> out;
    std::istringstream in(dir.Read("trace.jsonl"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(json::parse(line));
    return out;
}

bool Shown(const std::vector<json>& trace, const std::string& path) {
    bool shown = false;
    for (const json& e : trace)
        if (e["event"] == "active" && e["path"] == path) shown = e["active"].get<bool>();
    return shown;
}

test::GameRun Menu(const test::TempDir& dir, const std::string& script) {
    dir.Write("input.jsonl", script);
    return test::RunGame({"--headless", "--scene", "MenuScene", "--prefs", dir.File("prefs.json"), "--input",
                          dir.File("input.jsonl"), "--trace", dir.File("trace.jsonl"), "--log-level", "off"});
}

TEST(StoreFlow, CoinsWonInALevelBuyTheMonsterTheNextLevelPlaces) {
    test::TempDir dir;
    test::GameRun r = Menu(dir, R"({"frame": 5, "type": "click", "path": "MenuCanvas/MenuPanel/PlayBtn"}
{"frame": 10, "type": "click", "path": "MenuCanvas/StorePanel/Monsters/Monster1"}
{"frame": 15, "type": "click", "path": "MenuCanvas/StorePanel/ActionColumn/SelectBtn"}
{"frame": 20, "type": "quit"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    json prefs = json::parse(dir.Read("prefs.json"));
    EXPECT_EQ(prefs["TotalCash"], 100);
    EXPECT_EQ(prefs["PurchasedCar0"], 1);
    EXPECT_EQ(prefs["SelectedCar"], 0);
    EXPECT_TRUE(Shown(Trace(dir), "MenuCanvas/LevelSelectionPanel"));

    r = test::RunGame({"--headless", "--scene", "Gameplay", "--level", "1", "--bot", "--prefs",
                       dir.File("prefs.json"), "--log-level", "off", "--seconds", "400"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_NE(r.out.find("\"outcome\":\"victory\""), std::string::npos) << r.out;
    ASSERT_EQ(json::parse(dir.Read("prefs.json"))["TotalCash"], 2100);

    r = Menu(dir, R"({"frame": 5, "type": "click", "path": "MenuCanvas/MenuPanel/PlayBtn"}
{"frame": 10, "type": "click", "path": "MenuCanvas/StorePanel/Monsters/Monster2"}
{"frame": 15, "type": "click", "path": "MenuCanvas/StorePanel/ActionColumn/BuyBtn"}
{"frame": 20, "type": "click", "path": "MenuCanvas/StorePanel/ActionColumn/SelectBtn"}
{"frame": 25, "type": "click", "path": "MenuCanvas/LevelSelectionPanel/Modespanle/Mode1Btn"}
{"frame": 30, "type": "click", "path": "MenuCanvas/LevelSelectionPanel/Mode1/LevelsButton1/Level2"}
{"time": 6, "type": "quit"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    prefs = json::parse(dir.Read("prefs.json"));
    EXPECT_EQ(prefs["TotalCash"], 100);
    EXPECT_EQ(prefs["PurchasedCar1"], 1);
    EXPECT_EQ(prefs["PlayerLock1"], 1);
    EXPECT_EQ(prefs["SelectedCar"], 1);
    std::vector<json> trace = Trace(dir);
    // The level button's cover lasts levelLoadDelay (5 s); the level has opened by the 6 s quit.
    EXPECT_TRUE(Shown(trace, "Player/Lizard")) << "the level places the monster just bought";
    EXPECT_FALSE(Shown(trace, "Player/Ogre"));
}

}  // namespace
}  // namespace sq
