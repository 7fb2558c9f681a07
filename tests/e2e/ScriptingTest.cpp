// Scripting the game from outside: the button listing tells a script what it can click, the click lines say
// what each click called, and a scripted quit ends the run cleanly.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include <fstream>
#include "support/RunGame.h"

namespace sq {
namespace {

using nlohmann::json;
using test::RunGame;

std::vector<json> JsonLines(const std::string& text, const std::string& event) {
    std::vector<json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        json j = json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("event", "") == event) out.push_back(j);
    }
    return out;
}

TEST(Scripting, AListedButtonIsClickedByItsPathAndTheClickNamesWhatItCalled) {
    test::TempDir dir;
    // Level 5 has no tutorial lines: its HUD and pause button come up after the first wait of the lines.
    const json tuning = json::parse(std::ifstream(std::string(SQ_ASSETS_DIR) + "/play.json"));
    const double hudUp = tuning["tutorial"]["firstWait"].get<double>() + 2.0 / 60.0;
    const double quitAt = hudUp + 1.0;
    dir.Write(
        "input.jsonl",
        json{{"time", hudUp}, {"type", "click"}, {"path", "HUD/PauseBtn"}}.dump() + "\n" +
            json{{"time", hudUp + 0.5}, {"type", "click"}, {"path", "Panels/PauseScreen/Card/ResumeBtn"}}
                .dump() +
            "\n" + json{{"time", quitAt}, {"type", "quit"}}.dump() + "\n");
    test::GameRun r = RunGame({"--headless", "--scene", "Gameplay", "--level", "5", "--seconds", "30",
                               "--list-buttons", "--log-level", "off", "--prefs", dir.File("prefs.json"),
                               "--trace", dir.File("trace.jsonl"), "--input", dir.File("input.jsonl")});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    // The listing: every button of the level, hidden ones too, each path once.
    std::vector<json> buttons = JsonLines(r.out, "button");
    std::set<std::string> paths;
    std::map<std::string, json> byPath;
    for (const json& b : buttons) {
        SCOPED_TRACE(b.dump());
        for (const char* key : {"path", "calls", "argument", "shown", "interactable"})
            EXPECT_TRUE(b.contains(key));
        EXPECT_TRUE(paths.insert(b["path"].get<std::string>()).second) << "a path names one button";
        byPath[b["path"]] = b;
    }
    ASSERT_TRUE(byPath.count("HUD/PauseBtn")) << r.out;
    EXPECT_EQ(byPath["HUD/PauseBtn"]["calls"], "GameManager.Paused");
    EXPECT_EQ(byPath["HUD/PauseBtn"]["argument"], nullptr);
    EXPECT_EQ(byPath["HUD/PauseBtn"]["shown"], true);
    EXPECT_EQ(byPath["Panels/PauseScreen/Card/ResumeBtn"]["shown"], false)
        << "resumed, the pause screen is gone";

    std::string trace = dir.Read("trace.jsonl");
    std::vector<std::string> calls;
    for (const json& c : JsonLines(trace, "click")) calls.push_back(c["calls"]);
    EXPECT_EQ(calls, (std::vector<std::string>{"GameManager.Paused", "GameManager.OnResumePressed"}));

    // The scripted quit ends the run after its frame, with code 0 and the exit line last.
    std::vector<json> exits = JsonLines(trace, "exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0]["code"], 0);
    // (Game time stood still while paused; frames count real time.)
    EXPECT_NEAR(exits[0]["frame"].get<double>(), quitAt * 60.0, 1.0);
    EXPECT_EQ(json::parse(trace.substr(trace.rfind('\n', trace.size() - 2) + 1))["event"], "exit");
}

}  // namespace
}  // namespace sq
