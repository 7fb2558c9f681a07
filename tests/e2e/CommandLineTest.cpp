// The command line as a player or a script meets it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunGame.h"

namespace sq {
namespace {

using test::RunGame;

TEST(CommandLine, BadArgumentsNameTheArgumentShowUsageAndExit2) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--level", "0"},
        {"--level", "41"},
        {"--level", "two"},
        {"--frames", "-3"},
        {"--seconds", "0"},
        {"--size", "12x"},
        {"--size", "100000x100"},
        {"--log-level", "loud"},
        {"--scene", "Nowhere", "--headless"},
        {"--input", "/no/such/file"},
        {"--data", "/no/such/dir"},
        {"--headless", "--screenshot", "x.png"},
    };
    for (const auto& args : cases) {
        test::GameRun r = RunGame(args);
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("streetquake: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(args[0] == "--bogus" ? "--bogus" : args[0]), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: streetquake"), std::string::npos);
    }
}

TEST(CommandLine, HeadlessRunStopsAfterItsFramesAndTracesWhatHappened) {
    test::TempDir dir;
    dir.Write("input.jsonl",
              "{\"frame\": 3, \"type\": \"key_down\", \"key\": \"j\"}\n"
              "{\"frame\": 50, \"type\": \"quit\"}\n");
    test::GameRun r =
        RunGame({"--headless", "--frames", "120", "--trace", dir.File("trace.jsonl"), "--input",
                 dir.File("input.jsonl"), "--log-level", "error", "--prefs", dir.File("prefs.json")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::istringstream trace(dir.Read("trace.jsonl"));
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(trace, line)) events.push_back(nlohmann::json::parse(line));
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front()["event"], "start");
    EXPECT_EQ(events.back()["event"], "exit");
    bool loaded = false;
    for (auto& e : events) loaded |= e["event"] == "scene_loaded" && e["name"] == "Boot";
    EXPECT_TRUE(loaded);
    // The script's quit at frame 50 ended the run before its 120 frames.
    EXPECT_EQ(events.back()["frame"], 50);
}

TEST(CommandLine, MalformedInputScriptIsRefusedWithItsLine) {
    test::TempDir dir;
    dir.Write("input.jsonl",
              "{\"frame\": 1, \"type\": \"key_down\", \"key\": \"j\"}\n{\"frame\": 2, \"type\": \"warp\"}\n");
    test::GameRun r =
        RunGame({"--headless", "--input", dir.File("input.jsonl"), "--prefs", dir.File("prefs.json")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("input.jsonl:2"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace sq
