// Scripting the game from outside: the button listing tells a script what it can click, the click lines say
// what each click called, and a scripted quit ends the run cleanly.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include <fstream>
#include "support/Paths.h"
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
    const json tuning = json::parse(std::ifstream(std::string(sq::test::AssetsDir()) + "/play.json"));
    const double hudUp = tuning["tutorial"]["firstWait"].get<double>() + 2.0 / 60.0;
    const double quitAt = hudUp + 1.0;
    dir.Write(
        "input.jsonl",
        json{{"time", hudUp}, {"type", "click"}, {"path", "HUD/PauseBtn"}}.dump() + "\n" +
            json{{"time", hudUp + 0.5}, {"type", "click"}, {"path", "Panels/PauseScreen/Card/ResumeBtn"}}
                .dump() +
            "\n" + json{{"time", quitAt}, {"type", "quit"}}.dump() + "\n");
    test::GameRun r =
        RunGame({"--headless", "--scene", "Gameplay", "--level", "5", "--seconds", "30", "--list-buttons",
                 "--size", "915x412", "--log-level", "off", "--prefs", dir.File("prefs.json"), "--trace",
                 dir.File("trace.jsonl"), "--input", dir.File("input.jsonl")});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    // The listing: every button of the level, hidden ones too, each path once.
    std::vector<json> buttons = JsonLines(r.out, "button");
    std::set<std::string> paths;
    std::map<std::string, json> byPath;
    for (const json& b : buttons) {
        SCOPED_TRACE(b.dump());
        for (const char* key : {"path", "calls", "argument", "rect", "shown", "interactable"})
            EXPECT_TRUE(b.contains(key));
        EXPECT_TRUE(paths.insert(b["path"].get<std::string>()).second) << "a path names one button";
        byPath[b["path"]] = b;
    }
    ASSERT_TRUE(byPath.count("HUD/PauseBtn")) << r.out;
    EXPECT_EQ(byPath["HUD/PauseBtn"]["calls"], json::array({"GameManager.Paused"}));
    // Laid out for the --size of the run, headless as it is: the pause button sits inside 915×412.
    const json rect = byPath["HUD/PauseBtn"]["rect"];
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_GE(rect[0].get<int>(), 0);
    EXPECT_GE(rect[1].get<int>(), 0);
    EXPECT_GT(rect[2].get<int>(), 0);
    EXPECT_GT(rect[3].get<int>(), 0);
    EXPECT_LE(rect[0].get<int>() + rect[2].get<int>(), 915);
    EXPECT_LE(rect[1].get<int>() + rect[3].get<int>(), 412);
    EXPECT_EQ(byPath["HUD/PauseBtn"]["argument"], nullptr);
    EXPECT_EQ(byPath["HUD/PauseBtn"]["shown"], true);
    EXPECT_EQ(byPath["Panels/PauseScreen/Card/ResumeBtn"]["shown"], false)
        << "resumed, the pause screen is gone";

    std::string trace = dir.Read("trace.jsonl");
    std::vector<std::string> calls;
    for (const json& c : JsonLines(trace, "click")) calls.push_back(c["calls"].at(0));
    EXPECT_EQ(calls, (std::vector<std::string>{"GameManager.Paused", "GameManager.OnResumePressed"}));

    // The scripted quit ends the run after its frame, with code 0 and the exit line last.
    std::vector<json> exits = JsonLines(trace, "exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0]["code"], 0);
    // (Game time stood still while paused; frames count real time.)
    EXPECT_NEAR(exits[0]["frame"].get<double>(), quitAt * 60.0, 1.0);
    EXPECT_EQ(json::parse(trace.substr(trace.rfind('\n', trace.size() - 2) + 1))["event"], "exit");
}

// A script that knows only the listing can tap a button where it is drawn, and find a button by any of the
// operations it calls, not only its first.
TEST(Scripting, AListedRectangleIsWhereATapPressesTheButton) {
    test::TempDir dir;
    const std::vector<std::string> common = {"--headless", "--scene",   "MenuScene",
                                             "--size",     "2400x1080", "--log-level",
                                             "off",        "--prefs",   dir.File("prefs.json")};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), common.begin(), common.end());
        return more;
    };
    test::GameRun listing = RunGame(with({"--frames", "2", "--list-buttons"}));
    ASSERT_EQ(listing.exitCode, 0) << listing.err;
    std::map<std::string, json> byPath;
    for (const json& b : JsonLines(listing.out, "button")) byPath[b["path"]] = b;

    const json share = byPath["MenuCanvas/freeCoinsPanel/Card/ShareBtn"]["calls"];
    EXPECT_EQ(share, json::array({"ShareAppLink.shareText", "InnAppUser.OnClickShareApp"}));

    const json rect = byPath["MenuCanvas/MenuPanel/PlayBtn"]["rect"];
    ASSERT_EQ(rect.size(), 4u) << listing.out;
    const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
    const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
    dir.Write("tap.jsonl",
              json{{"time", 0.5}, {"type", "pointer_down"}, {"x", x}, {"y", y}, {"finger", 0}}.dump() + "\n" +
                  json{{"time", 0.6}, {"type", "pointer_up"}, {"x", x}, {"y", y}, {"finger", 0}}.dump() +
                  "\n");
    test::GameRun tap = RunGame(
        with({"--seconds", "1", "--trace", dir.File("trace.jsonl"), "--input", dir.File("tap.jsonl")}));
    ASSERT_EQ(tap.exitCode, 0) << tap.err;
    std::vector<json> clicks = JsonLines(dir.Read("trace.jsonl"), "click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["path"], "MenuCanvas/MenuPanel/PlayBtn");
}

}  // namespace
}  // namespace sq
