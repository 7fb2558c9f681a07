// The difficulty curve, guarded at a few of its steps from outside the program: each level is won by the bot
// with the monster that a player who won every earlier level once owns by then (its coins spent, before each
// level, on the dearest monster they pay for), within the campaign's three tries.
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

json Asset(const char* file) {
    return json::parse(std::ifstream(std::string(sq::test::AssetsDir()) + "/" + file));
}

// The monster the campaign plays `level` with: the store's first-run coins, a win's coins after each earlier
// level, and before each level the dearest monster they pay for when it is dearer than the one played with.
int CampaignMonster(int level) {
    const json monsters = Asset("store.json")["monsters"];
    const int perWin = Asset("play.json")["endings"]["coinsPerCompletedLevel"];
    int cash = 100, current = 0;
    for (int n = 1; n <= level; ++n) {
        int best = current;
        for (size_t i = 0; i < monsters.size(); ++i) {
            const int price = monsters[i]["price"];
            if (price <= cash && price > monsters[static_cast<size_t>(best)]["price"].get<int>())
                best = static_cast<int>(i);
        }
        cash -= best == current ? 0 : monsters[static_cast<size_t>(best)]["price"].get<int>();
        current = best;
        if (n < level) cash += perWin;
    }
    return current;
}

class CampaignCurve : public testing::TestWithParam<int> {};

TEST_P(CampaignCurve, TheBotWinsWithTheMonsterTheCampaignOwnsByThen) {
    const int level = GetParam(), monster = CampaignMonster(level);
    const float fullHealth = Asset("store.json")["monsters"][static_cast<size_t>(monster)]["health"];
    std::vector<std::string> outcomes;
    for (int seed = 1; seed <= 3; ++seed) {
        test::TempDir dir;
        dir.Write("prefs.json",
                  json{{"SelectedCar", monster}, {"PurchasedCar" + std::to_string(monster), 1}}.dump());
        test::GameRun r =
            test::RunGame({"--headless", "--scene", "Gameplay", "--level", std::to_string(level), "--bot",
                           "--seed", std::to_string(seed), "--prefs", dir.File("prefs.json"), "--log-level",
                           "off", "--seconds", "600"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        json end;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);)
            if (line.find("\"level_end\"") != std::string::npos) end = json::parse(line);
        ASSERT_TRUE(end.is_object()) << r.out;
        outcomes.push_back(end["outcome"]);
        if (end["outcome"] != "victory") continue;
        EXPECT_EQ(end["kills"], end["enemies"]);
        EXPECT_GT(end["health"].get<float>(), 0.f);
        EXPECT_LE(end["health"].get<float>(), fullHealth) << "the monster's own health fills its bar";
        return;
    }
    ADD_FAILURE() << "level " << level << " with monster " << monster << " lost three times: " << outcomes[0]
                  << ", " << outcomes[1] << ", " << outcomes[2];
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignCurve, testing::Values(1, 10, 20, 30, 40));

}  // namespace
}  // namespace sq
