// The feel of a hit (shake, hit stop, rumble) only shows and buzzes: a seeded bot's level plays out the same
// with it and without it: every line of its trace but the buzz is the same, at the same frame and game time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunGame.h"

namespace sq {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Played {
    std::string levelEnd;
    std::vector<std::string> lines;  // the trace but its rumble and development-log lines
    int rumbles = 0;
    int exitCode = -1;
};

Played Play(const test::TempDir& dir, const std::string& name, const std::string& assets) {
    const std::string trace = dir.File(name + ".jsonl");
    test::GameRun r = test::RunGame({"--headless", "--scene", "Gameplay", "--level", "5", "--bot", "--seed",
                                     "1", "--data", assets, "--prefs", dir.File(name + "-prefs.json"),
                                     "--trace", trace, "--log-level", "off"});
    Played p;
    p.exitCode = r.exitCode;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);)
        if (line.find("level_end") != std::string::npos) p.levelEnd = line;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        json e = json::parse(line);
        if (e["event"] == "rumble")
            ++p.rumbles;
        else if (e["event"] != "log")
            p.lines.push_back(line);
    }
    return p;
}

TEST(HitFeel, ABotsLevelPlaysTheSameWithTheFeelOfHitsAndWithout) {
    test::TempDir dir;
    // A copy of the game's data without any feel: no stop, no shake, and the player's vibration off.
    fs::copy(SQ_ASSETS_DIR, dir.File("numb"), fs::copy_options::recursive);
    json feel = json::parse(std::ifstream(dir.File("numb/feel.json")));
    feel["hitStopFrames"] = {{"blow", 0}, {"car", 0}};
    for (const char* k : {"carLanding", "blast", "heavyHit"}) feel["shake"][k] = 0;
    std::ofstream(dir.File("numb/feel.json")) << feel.dump();
    json settings = json::parse(std::ifstream(dir.File("numb/settings.json")));
    settings["Vibration"] = "off";
    std::ofstream(dir.File("numb/settings.json")) << settings.dump();

    Played felt = Play(dir, "felt", SQ_ASSETS_DIR), numb = Play(dir, "numb", dir.File("numb"));
    ASSERT_EQ(felt.exitCode, 0);
    ASSERT_EQ(numb.exitCode, 0);
    EXPECT_NE(felt.levelEnd.find(R"("outcome":"victory")"), std::string::npos) << felt.levelEnd;
    EXPECT_EQ(felt.levelEnd, numb.levelEnd);
    EXPECT_GT(felt.lines.size(), 20u);
    EXPECT_EQ(felt.lines, numb.lines);
    EXPECT_GT(felt.rumbles, 0) << "the bot's blows that land are felt";
    EXPECT_EQ(numb.rumbles, 0) << "nothing buzzes with the vibration off";
}

}  // namespace
}  // namespace sq
