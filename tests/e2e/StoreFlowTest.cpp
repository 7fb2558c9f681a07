// The whole game from outside the program, as a new player goes through it: consent, the menu, the store, a
// level won by the bot, back to the menu with the coins it paid, a monster bought and chosen, and the next
// level placing it. Every click waits for its button, so the script does not depend on how long the bot
// takes.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/Paths.h"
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

std::string Clicks(const std::vector<std::string>& paths) {
    std::string script;
    for (const std::string& p : paths)
        script += json{{"time", 0}, {"type", "click"}, {"path", p}, {"wait", true}}.dump() + "\n";
    return script;
}

TEST(StoreFlow, CoinsWonInALevelBuyTheMonsterTheNextLevelPlaces) {
    test::TempDir dir;
    const std::string store = "MenuCanvas/StorePanel/", levels = "MenuCanvas/LevelSelectionPanel/";
    dir.Write("input.jsonl", Clicks({"BootCanvas/PrivecyP/Card/AcceptBtn", "MenuCanvas/MenuPanel/PlayBtn",
                                     store + "Monsters/Monster1", store + "ActionColumn/SelectBtn",
                                     levels + "Modespanle/Mode1Btn", levels + "Mode1/LevelsButton1/Level1",
                                     "Panels/LevelCompleteScreen/Card/HomeBtn",
                                     "MenuCanvas/MenuPanel/PlayBtn", store + "Monsters/Monster2",
                                     store + "ActionColumn/BuyBtn", store + "ActionColumn/SelectBtn",
                                     levels + "Modespanle/Mode1Btn", levels + "Mode1/LevelsButton1/Level2",
                                     // The second level is open once its HUD answers; the script ends there.
                                     "HUD/PauseBtn"}) +
                                 json{{"time", 0}, {"type", "quit"}}.dump() + "\n");
    test::GameRun r = test::RunGame({"--headless", "--bot", "--prefs", dir.File("prefs.json"), "--input",
                                     dir.File("input.jsonl"), "--trace", dir.File("trace.jsonl"),
                                     "--log-level", "off", "--seconds", "400"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_NE(r.out.find(R"("level":1,"outcome":"victory")"), std::string::npos) << r.out;

    const json prices =
        json::parse(std::ifstream(std::string(sq::test::AssetsDir()) + "/store.json"))["monsters"];
    const int firstRun = 100, won = 2000, lizard = prices[1]["price"].get<int>();
    const json prefs = json::parse(dir.Read("prefs.json"));
    EXPECT_EQ(prefs["TotalCash"], firstRun + won - lizard);
    EXPECT_EQ(prefs["PurchasedCar1"], 1);
    EXPECT_EQ(prefs["PlayerLock1"], 1);
    EXPECT_EQ(prefs["SelectedCar"], 1);
    EXPECT_EQ(prefs["level"], 2);

    // The scenes in the order a player meets them, the menu showing the coins the level paid, and the second
    // level opening with the monster just bought.
    std::vector<std::string> scenes;
    bool coinsShown = false, lizardPlaced = false, ogrePlaced = false;
    for (const json& e : Trace(dir)) {
        if (e["event"] == "scene_loaded") scenes.push_back(e["name"]);
        const bool inSecondLevel = scenes.size() == 5;
        if (e["event"] == "text" && e["path"] == "MenuCanvas/MenuPanel/CoinsTextPlate/CoinsText" &&
            e["text"] == std::to_string(firstRun + won))
            coinsShown = true;
        if (inSecondLevel && e["event"] == "active" && e["active"] == true) {
            lizardPlaced |= e["path"] == "Player/Lizard";
            ogrePlaced |= e["path"] == "Player/Ogre";
        }
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Boot", "MenuScene", "Gameplay", "MenuScene", "Gameplay"}));
    EXPECT_TRUE(coinsShown) << "the menu shows the coins the level paid";
    EXPECT_TRUE(lizardPlaced) << "the level places the monster just bought";
    EXPECT_FALSE(ogrePlaced);
}

}  // namespace
}  // namespace sq
