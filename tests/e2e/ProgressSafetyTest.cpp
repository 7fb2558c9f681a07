// Saved progress against the outside world, with the real game binary: two games on one progress file, and a
// game killed at random moments of play.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "support/Paths.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

extern char** environ;

namespace sq {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// One game process started in the background; its standard output and error go to files in `dir`.
struct Game {
    pid_t pid = -1;
    fs::path out, err;

    Game(const test::TempDir& dir, const std::string& name, const std::vector<std::string>& args)
        : out(dir / (name + ".out")), err(dir / (name + ".err")) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> all{sq::test::GameBinary()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, sq::test::GameBinary(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    // The exit code, or 128 + the signal that ended it.
    int Wait() {
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Kills it now; true when it had ended by itself before the signal could land.
    bool FinishedOrKill(int& code) {
        ::kill(pid, SIGKILL);
        code = Wait();
        return code != 128 + SIGKILL;
    }
};

std::vector<std::string> BotLevel(int level, const fs::path& prefs) {
    return {"--headless", "--scene",      "Gameplay",    "--level", std::to_string(level), "--bot",
            "--prefs",    prefs.string(), "--log-level", "error",   "--seconds",           "400"};
}

bool Won(const fs::path& out) {
    return test::ReadFile(out).find("\"outcome\":\"victory\"") != std::string::npos;
}

int Lines(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

TEST(TwoGames, TheSecondOnOneFilePlaysUnsavedAndSaysSoOnce) {
    test::TempDir dir;
    fs::path prefs = dir / "prefs.json";
    test::WriteFile(prefs, R"({"TotalCash": 2000, "level": 2, "Addlevel": 2})");

    std::vector<std::string> firstArgs = BotLevel(2, prefs);
    firstArgs.insert(firstArgs.end(), {"--trace", dir.File("first.trace")});
    Game first(dir, "first", firstArgs);
    ASSERT_GT(first.pid, 0);
    // The first game holds the file once its scene is up.
    for (auto until = Clock::now() + std::chrono::seconds(60);
         test::ReadFile(dir / "first.trace").find("scene_loaded") == std::string::npos &&
         Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    // A replay of level 1 pays but unlocks nothing: written last over the first game's save, it would take
    // back the first game's unlock.
    std::vector<std::string> secondArgs = BotLevel(1, prefs);
    secondArgs.insert(secondArgs.end(), {"--trace", dir.File("second.trace")});
    Game second(dir, "second", secondArgs);
    ASSERT_EQ(second.Wait(), 0) << test::ReadFile(second.err);
    ASSERT_EQ(first.Wait(), 0) << test::ReadFile(first.err);
    ASSERT_TRUE(Won(first.out));
    ASSERT_TRUE(Won(second.out));

    // The first game's win is in the file; the second, told it does not save, did not write over it.
    json saved = json::parse(test::ReadFile(prefs));
    EXPECT_EQ(saved["TotalCash"], 4000);
    EXPECT_EQ(saved["level"], 3);
    EXPECT_EQ(Lines(test::ReadFile(second.err), "another game is using this progress file"), 1);
    EXPECT_EQ(Lines(test::ReadFile(dir / "second.trace"), "\"event\":\"notice\""), 1);
    EXPECT_EQ(Lines(test::ReadFile(dir / "first.trace"), "\"event\":\"notice\""), 0);
    EXPECT_EQ(test::ReadFile(first.err).find("another game"), std::string::npos);
}

// What a kill may leave: the last complete save, never an older one, never a torn one.
struct Saved {
    int cash = 0, level = 1;
};

Saved ReadWhole(const fs::path& prefs) {
    Saved s;
    if (!fs::exists(prefs)) return s;
    json j = json::parse(test::ReadFile(prefs), nullptr, false);
    EXPECT_TRUE(j.is_object()) << "torn progress file:\n" << test::ReadFile(prefs);
    if (!j.is_object()) return s;
    s.cash = j.value("TotalCash", 0);
    s.level = j.value("level", 1);
    return s;
}

TEST(KilledGame, ProgressIsWholeNeverOlderAndAPaidWinStays) {
    test::TempDir dir;
    fs::path prefs = dir / "prefs.json";

    // One whole level first: how long a run takes here sets the range of the kill moments.
    auto start = Clock::now();
    Game whole(dir, "whole", BotLevel(1, prefs));
    ASSERT_EQ(whole.Wait(), 0) << test::ReadFile(whole.err);
    auto runTime = Clock::now() - start;
    ASSERT_TRUE(Won(whole.out));
    Saved before = ReadWhole(prefs);
    ASSERT_EQ(before.cash, 2000);
    ASSERT_EQ(before.level, 2);

    std::mt19937 random(13);
    std::uniform_int_distribution<long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count() * 11 / 10);
    int kills = 0;
    // Up to level 4, and on until a run was killed: on a busy machine the first level's time can be long enough
    // that a few later levels all end before their kill moment.
    for (int round = 0; round < 24 && (before.level <= 4 || kills == 0); ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", level " + std::to_string(before.level));
        Game game(dir, "round", BotLevel(before.level, prefs));
        ASSERT_GT(game.pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        int code = 0;
        bool finished = game.FinishedOrKill(code);
        Saved after = ReadWhole(prefs);
        EXPECT_GE(after.cash, before.cash) << "went back to an older save";
        EXPECT_GE(after.level, before.level) << "went back to an older save";
        if (finished) {
            // A run that ended by itself won and was paid.
            EXPECT_EQ(code, 0) << test::ReadFile(game.err);
            EXPECT_TRUE(Won(game.out));
            EXPECT_EQ(after.cash, before.cash + 2000);
            EXPECT_EQ(after.level, before.level + 1);
        } else {
            ++kills;
            // A kill lands before the payment or after it: paid in full or not at all.
            EXPECT_TRUE(after.cash == before.cash || after.cash == before.cash + 2000) << after.cash;
        }
        EXPECT_EQ(test::ReadFile(game.err).find("corrupt"), std::string::npos) << test::ReadFile(game.err);
        before = after;
    }
    EXPECT_GT(kills, 0);
    for (const auto& e : fs::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace sq
