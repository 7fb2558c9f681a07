// Whole levels, played by the real game binary headless: the bot wins the first levels, a level too short for
// it is lost, and the results are saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/Paths.h"
#include "support/RunGame.h"

namespace sq {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::RunGame;

json LevelEnd(const std::string& out) {
    std::istringstream in(out);
    std::string line;
    json found;
    int count = 0;
    while (std::getline(in, line)) {
        if (line.find("\"level_end\"") == std::string::npos) continue;
        found = json::parse(line);
        ++count;
    }
    EXPECT_EQ(count, 1) << "exactly one result per level\n" << out;
    return found;
}

json Prefs(const test::TempDir& dir) {
    return json::parse(dir.Read("prefs.json"));
}

TEST(LevelRun, BotWinsTheFirstLevelsAndIsPaid) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        test::TempDir dir;
        test::GameRun r =
            RunGame({"--headless", "--scene", "Gameplay", "--level", std::to_string(level), "--bot",
                     "--prefs", dir.File("prefs.json"), "--log-level", "off", "--seconds", "400"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        json end = LevelEnd(r.out);
        EXPECT_EQ(end["outcome"], "victory") << end.dump();
        EXPECT_EQ(end["level"], level);
        EXPECT_EQ(end["kills"], end["enemies"]);
        json prefs = Prefs(dir);
        EXPECT_EQ(prefs["TotalCash"], 2000);
        EXPECT_GT(prefs["TotalReward"].get<int>(), 100);  // each enemy paid its reward
    }
}

TEST(LevelRun, LevelWithTooShortATimerIsLostAndPaysNothing) {
    test::TempDir dir;
    // A copy of the game's data whose first level leaves no time to fight.
    fs::copy(sq::test::AssetsDir(), dir.File("assets"), fs::copy_options::recursive);
    std::string record = dir.File("assets/LevelDetails/Level2.json");
    json level = json::parse(std::ifstream(record));
    level["timer"] = 3.0;
    std::ofstream(record) << level.dump();
    test::GameRun r =
        RunGame({"--headless", "--scene", "Gameplay", "--level", "2", "--bot", "--data", dir.File("assets"),
                 "--prefs", dir.File("prefs.json"), "--log-level", "off", "--seconds", "120"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    json end = LevelEnd(r.out);
    EXPECT_NE(end["outcome"], "victory") << end.dump();
    EXPECT_LT(end["kills"].get<int>(), end["enemies"].get<int>());
    json prefs = Prefs(dir);
    EXPECT_FALSE(prefs.contains("TotalCash"));
    EXPECT_FALSE(prefs.contains("level"));
}

// A level record or a designer data file that cannot be read: the level never opens, one error names the
// file and the field, and nothing is saved.
TEST(LevelRun, MissingOrBrokenDataExitsWithCodeOneAndWritesNothing) {
    const struct {
        const char* file;      // under the assets folder
        const char* contents;  // nullptr: the file is removed
        const char* level;
        const char* error;
    } cases[] = {
        {"LevelDetails/Level3.json", R"({"player": {"position": [0, 0, 0]}, "timer": "soon"})", "3",
         "Level3.json"},
        {"LevelDetails/Level4.json", nullptr, "4", "Level4.json"},
        {"play.json", nullptr, "1", "play.json"},
        {"particles.json", R"({"presets": [{"name": "Blood", "emissionRate": "lots"}]})", "1",
         R"(particles.json: field "presets[0].emissionRate": expected a number)"},
        {"city.json", R"({"halfExtent": 70, "roadHalfWidth": 5, "kerbHeight": 0.15})", "1",
         R"(city.json: field "streets": missing)"},
        // Once a navmesh allocation of exabytes; now a number past its bounds.
        {"city.json", R"({"halfExtent": 70, "roadHalfWidth": 5, "kerbHeight": 0.15, "streets": [-40, 0, 40],
                          "plaza": [5, 5, 35, 35],
                          "buildings": [{"footprint": [-1e9, -67, -48, -48], "height": 15, "style": 3}]})",
         "1", R"(city.json: field "buildings[0].footprint[0]": must be between -150 and 150 m)"},
        {"appearance.json", R"({"statueLooks": [], "enemyOutfits": [], "roads": [], "missionSkies": []})",
         "1", R"(appearance.json: field "statueLooks": must hold 6 to 64 entries)"},
        {"feel.json", nullptr, "1", "feel.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempDir dir;
        fs::copy(sq::test::AssetsDir(), dir.File("assets"), fs::copy_options::recursive);
        const std::string file = dir.File(std::string("assets/") + c.file);
        if (c.contents)
            std::ofstream(file) << c.contents;
        else
            fs::remove(file);
        test::GameRun r = RunGame({"--headless", "--scene", "Gameplay", "--level", c.level, "--data",
                                   dir.File("assets"), "--prefs", dir.File("prefs.json"), "--seconds", "5"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir.File("prefs.json")));
    }
}

// A street car as wide as the city once held the crowd's neighbour search for good: now the street's file is
// refused, naming its field, and the level plays on without the queue.
TEST(LevelRun, AFarOutStreetFileLeavesTheQueueOutAndTheLevelPlays) {
    test::TempDir dir;
    fs::copy(sq::test::AssetsDir(), dir.File("assets"), fs::copy_options::recursive);
    json street = json::parse(std::ifstream(dir.File("assets/street.json")));
    street["queue"]["radius"] = 1e9;
    std::ofstream(dir.File("assets/street.json")) << street.dump();
    test::GameRun r =
        RunGame({"--headless", "--scene", "Gameplay", "--level", "1", "--data", dir.File("assets"), "--prefs",
                 dir.File("prefs.json"), "--seconds", "2", "--log-level", "error"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(R"(street.json: field "queue.radius": must be between 0.1 and 2 m)"),
              std::string::npos)
        << r.err;
}

}  // namespace
}  // namespace sq

namespace sq {
namespace {

// Leaving the window in the middle of a fight pauses the level, as sending a phone's app to the background
// does.
TEST(LevelRun, LosingFocusPausesTheLevel) {
    test::TempDir dir;
    dir.Write("input.jsonl",
              "{\"frame\": 200, \"type\": \"key_down\", \"key\": \"w\"}\n"
              "{\"frame\": 240, \"type\": \"focus_lost\"}\n"
              "{\"frame\": 300, \"type\": \"quit\"}\n");
    test::GameRun r = RunGame({"--headless", "--scene", "Gameplay", "--level", "2", "--input",
                               dir.File("input.jsonl"), "--trace", dir.File("trace.jsonl"), "--prefs",
                               dir.File("prefs.json"), "--log-level", "off"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream trace(dir.Read("trace.jsonl"));
    std::string line;
    int pausedAt = -1;
    while (std::getline(trace, line)) {
        json e = json::parse(line);
        if (e["event"] == "active" && e["path"] == "Panels/PauseScreen" && e["active"] == true)
            pausedAt = e["frame"];
    }
    EXPECT_GE(pausedAt, 240);
    EXPECT_LE(pausedAt, 242);
}

}  // namespace
}  // namespace sq
