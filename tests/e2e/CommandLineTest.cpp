// The command line as a player or a script meets it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunGame.h"

namespace sq {
namespace {

using test::RunGame;

TEST(CommandLine, BadArgumentsNameTheArgumentShowUsageAndExit2) {
    // The loop looks for args[0] in the error text, so each row starts with the option that the
    // refusal must mention. The row that joins --headless with --screenshot therefore expects
    // --headless to be named.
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
        {"--headless", "--screenshot-every", "5", "/tmp"},
        {"--screenshot-every", "0", "/tmp"},
        {"--screenshot-every", "5"},
        {"--screenshot-every", "5", "/proc/version/frames"},
    };
    for (const auto& args : cases) {
        test::GameRun r = RunGame(args);
        // Labels a failure with the first two arguments; the size check covers the rows that hold
        // a single one.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("streetquake: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(args[0] == "--bogus" ? "--bogus" : args[0]), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: streetquake"), std::string::npos);
    }
}

// Numbers are plain decimal, checked for overflow and finite, and a refusal says what was expected.
TEST(CommandLine, NumbersAreReadStrictlyAndRefusalsSayWhatWasExpected) {
    // The accepted rows really run the game, so their progress goes to a file in this temporary
    // folder.
    test::TempDir dir;
    const std::string prefs = dir.File("prefs.json");
    // Each prefix ends just after "got ", and a row appends its argument unchanged. For " 5" the
    // expected text thus has two spaces, one from the prefix and one from the argument.
    const std::string level = "--level: expected a level number from 1 to 40, got ";
    const std::string seed = "--seed: expected a whole number from 0 to 18446744073709551615, got ";
    const std::string frames = "--frames: expected a positive whole number of frames, got ";
    const std::string seconds = "--seconds: expected a positive number of seconds, got ";
    // The second part of a row is the expected refusal; an empty one marks arguments that must be
    // accepted with exit code 0.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--level", "0x10"}, level + "0x10"},
        {{"--level", "+5"}, level + "+5"},
        {{"--level", " 5"}, level + " 5"},
        {{"--level", "5.0"}, level + "5.0"},
        {{"--level", "4294967297"}, level + "4294967297"},  // 2^32 + 1 must not wrap to 1
        {{"--seed", "-1"}, seed + "-1"},
        {{"--seed", "2^64"}, seed + "2^64"},
        {{"--seed", "1e23"}, seed + "1e23"},
        {{"--seed", "18446744073709551616"}, seed + "18446744073709551616"},
        {{"--frames", "2^64"}, frames + "2^64"},
        {{"--frames", "0"}, frames + "0"},
        {{"--frames", "18446744073709551616"}, frames + "18446744073709551616"},
        {{"--seconds", "nan"}, seconds + "nan"},
        {{"--seconds", "inf"}, seconds + "inf"},
        {{"--seconds", "1e400"}, seconds + "1e400"},
        {{"--seconds", "-2"}, seconds + "-2"},
        {{"--seconds", "0x1p3"}, seconds + "0x1p3"},
        {{"--size", "99999999999x300"}, "--size: '99999999999x300' is not WIDTHxHEIGHT"},
        {{"--prefs", dir.path.string()}, "--prefs: '" + dir.path.string() + "' cannot be read"},
        // Accepted: a leading zero is still decimal, and the largest seed is a seed.
        {{"--level", "010"}, ""},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seconds", "0.05"}, ""},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        // Three frames keep the accepted rows short.
        std::vector<std::string> all = {"--headless", "--frames", "3", "--log-level", "off"};
        // A --frames row brings its own count, so the default is dropped and the option is given
        // once. All such rows here are refused; an accepted one would run for as many frames as it
        // names.
        if (args[0] == "--frames") all = {"--headless", "--log-level", "off"};
        all.insert(all.end(), args.begin(), args.end());
        // The --prefs row supplies its own path, the folder itself, so the shared file is left out
        // there.
        if (args[0] != "--prefs") all.insert(all.end(), {"--prefs", prefs});
        test::GameRun r = RunGame(all);
        if (message.empty()) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            continue;
        }
        EXPECT_EQ(r.exitCode, 2);
        // The message must follow the program's name directly, but this is a substring search:
        // whatever comes after the quoted argument is not compared.
        EXPECT_NE(r.err.find("streetquake: " + message), std::string::npos) << r.err;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path)) << "a folder named as the file stays a folder";
}

// A folder named with --prefs stops the run: its lines say so, and none of them promises a game without
// saving.
TEST(CommandLine, APrefsFolderSaysTheRunStops) {
    test::TempDir dir;
    // The frame limit keeps the run short if the folder is ever accepted, so the test then fails
    // on its exit code.
    test::GameRun r = RunGame({"--headless", "--frames", "3", "--prefs", dir.path.string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("; left as it is, and the run stops"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("will not be saved"), std::string::npos) << r.err;
}

TEST(CommandLine, HeadlessRunStopsAfterItsFramesAndTracesWhatHappened) {
    test::TempDir dir;
    // The quit at frame 50 lies well inside the limit of 120, so the frame of the last event tells
    // which of the two ended the run.
    dir.Write("input.jsonl",
              "{\"frame\": 3, \"type\": \"key_down\", \"key\": \"j\"}\n"
              "{\"frame\": 50, \"type\": \"quit\"}\n");
    test::GameRun r =
        RunGame({"--headless", "--frames", "120", "--trace", dir.File("trace.jsonl"), "--input",
                 dir.File("input.jsonl"), "--log-level", "error", "--prefs", dir.File("prefs.json")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The trace is read once the run has returned. It holds one JSON object per line, and a line
    // that does not parse throws and fails the test.
    std::istringstream trace(dir.Read("trace.jsonl"));
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(trace, line)) events.push_back(nlohmann::json::parse(line));
    // This has to be an ASSERT, because front() and back() below are undefined on an empty vector.
    // Three is the least that can hold the start, the loaded scene and the exit.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front()["event"], "start");
    EXPECT_EQ(events.back()["event"], "exit");
    bool loaded = false;
    // The event is compared first, so name is looked up only on scene_loaded entries. One match
    // anywhere in the trace is enough, since |= keeps an earlier true.
    for (auto& e : events) loaded |= e["event"] == "scene_loaded" && e["name"] == "Boot";
    EXPECT_TRUE(loaded);
    // The script's quit at frame 50 ended the run before its 120 frames.
    EXPECT_EQ(events.back()["frame"], 50);
}

TEST(CommandLine, MalformedInputScriptIsRefusedWithItsLine) {
    test::TempDir dir;
    // The first record is well formed and the second has an unknown type, so the expected ":2"
    // shows that lines are counted from 1 and that the refusal points at the bad record, not at
    // the start of the script.
    dir.Write("input.jsonl",
              "{\"frame\": 1, \"type\": \"key_down\", \"key\": \"j\"}\n{\"frame\": 2, \"type\": \"warp\"}\n");
    test::GameRun r =
        RunGame({"--headless", "--input", dir.File("input.jsonl"), "--prefs", dir.File("prefs.json")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("input.jsonl:2"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace sq
