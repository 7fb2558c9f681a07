// The feel of a hit (shake, hit stop, rumble) only shows and buzzes: a seeded bot's level plays out the same
// with it and without it: every line of its trace but the buzz is the same, at the same frame and game time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "support/Paths.h"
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
    fs::copy(sq::test::AssetsDir(), dir.File("numb"), fs::copy_options::recursive);
    json feel = json::parse(std::ifstream(dir.File("numb/feel.json")));
    feel["hitStopFrames"] = {{"blow", 0}, {"car", 0}};
    for (const char* k : {"carLanding", "blast", "heavyHit"}) feel["shake"][k] = 0;
    std::ofstream(dir.File("numb/feel.json")) << feel.dump();
    json settings = json::parse(std::ifstream(dir.File("numb/settings.json")));
    settings["Vibration"] = "off";
    std::ofstream(dir.File("numb/settings.json")) << settings.dump();

    Played felt = Play(dir, "felt", sq::test::AssetsDir()), numb = Play(dir, "numb", dir.File("numb"));
    ASSERT_EQ(felt.exitCode, 0);
    ASSERT_EQ(numb.exitCode, 0);
    EXPECT_NE(felt.levelEnd.find(R"("outcome":"victory")"), std::string::npos) << felt.levelEnd;
    EXPECT_EQ(felt.levelEnd, numb.levelEnd);
    EXPECT_GT(felt.lines.size(), 20u);
    EXPECT_EQ(felt.lines, numb.lines);
    EXPECT_GT(felt.rumbles, 0) << "the bot's blows that land are felt";
    EXPECT_EQ(numb.rumbles, 0) << "nothing buzzes with the vibration off";
}

// What a player sees break, from outside: the bus the monster walks into, and the glass and lights of a car
// it throws, which lands hard in front of it (the throw's landing buzzes too).
TEST(HitFeel, TheBusBurstsAndAThrownCarLosesItsGlassAndLights) {
    struct Case {
        const char* name;
        const char* level;
        std::string script;
        std::vector<std::string> broken;
    };
    const Case cases[] = {
        {"bus",
         "2",
         R"({"time": 0.5, "type": "key_down", "key": "s"}
{"time": 0.5, "type": "key_down", "key": "a"}
{"time": 1.3, "type": "key_up", "key": "a"}
{"time": 6, "type": "quit"})",
         {"StreetLife/ParkedBus/Model"}},
        {"car",
         "3",
         R"({"time": 0.2, "type": "key_down", "key": "d"}
{"time": 0.6, "type": "key_up", "key": "d"}
{"time": 1.5, "type": "key_down", "key": "e"}
{"time": 1.6, "type": "key_up", "key": "e"}
{"time": 3.5, "type": "key_down", "key": "e"}
{"time": 3.6, "type": "key_up", "key": "e"}
{"time": 6, "type": "quit"})",
         {"ParkedCar/Model/Cabin", "ParkedCar/Model/Headlight", "ParkedCar/Model/Taillight"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.Write("input.jsonl", c.script + "\n");
        test::GameRun r =
            test::RunGame({"--headless", "--scene", "Gameplay", "--level", c.level, "--seed", "1", "--input",
                           dir.File("input.jsonl"), "--trace", dir.File("trace.jsonl"), "--prefs",
                           dir.File("prefs.json"), "--log-level", "off"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::set<std::string> broken;
        bool landingFelt = false;
        std::ifstream in(dir.File("trace.jsonl"));
        for (std::string line; std::getline(in, line);) {
            json e = json::parse(line);
            if (e["event"] == "break") {
                broken.insert(e["path"].get<std::string>());
                EXPECT_GT(e["pieces"].get<int>(), 0) << line;
            }
            landingFelt |= e["event"] == "rumble" && e["seconds"] == 0.3;
        }
        EXPECT_EQ(broken, std::set<std::string>(c.broken.begin(), c.broken.end()));
        if (std::string(c.name) == "car") {
            EXPECT_TRUE(landingFelt);
        }
    }
}

}  // namespace
}  // namespace sq
