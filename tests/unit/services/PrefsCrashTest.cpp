// A process killed in the middle of saving must leave either the old or the new file, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "support/TempDir.h"

namespace sq {
namespace {

constexpr int kKeys = 300;

// Every save holds one generation: "gen" and all the numbered keys carry the same number.
[[noreturn]] void SaveGenerationsForever(const std::filesystem::path& file, int ready) {
    Prefs::Open(file);
    int gen = Prefs::GetInt("gen") + 1;
    for (int round = 0; round < 1000000; ++round, ++gen) {
        Prefs::SetInt("gen", gen);
        for (int k = 0; k < kKeys; ++k) Prefs::SetInt("key" + std::to_string(k), gen);
        Prefs::SetString("text", std::string(200, static_cast<char>('a' + gen % 26)));
        Prefs::FlushIfChanged();
        if (round == 0) (void)!::write(ready, "x", 1);
    }
    ::_exit(0);
}

// The generation the file holds; fails the test when the file is not one complete save.
int CompleteGeneration(const std::filesystem::path& file) {
    nlohmann::json saved = nlohmann::json::parse(test::ReadFile(file), nullptr, false);
    EXPECT_TRUE(saved.is_object()) << "torn file";
    if (!saved.is_object()) return -1;
    EXPECT_EQ(saved.size(), static_cast<size_t>(kKeys + 2));
    int gen = saved.value("gen", -1);
    for (int k = 0; k < kKeys; ++k) EXPECT_EQ(saved.value("key" + std::to_string(k), -2), gen) << "key" << k;
    EXPECT_EQ(saved.value("text", std::string()), std::string(200, static_cast<char>('a' + gen % 26)));
    return gen;
}

TEST(PrefsCrash, KilledWhileSavingLeavesAnOldOrNewCompleteFile) {
    Prefs::Close();
    test::TempDir dir;
    std::filesystem::path file = dir / "prefs.json";
    int lastGen = 0;
    // From right after the first save to well into later ones, so kills land in every part of a write.
    for (int delay = 0; delay < 10000; delay += 250) {
        SCOPED_TRACE(delay);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveGenerationsForever(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char byte;
        ASSERT_EQ(::read(pipeFds[0], &byte, 1), 1);
        ::close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        int gen = CompleteGeneration(file);
        EXPECT_GE(gen, lastGen) << "went back to an older save";
        lastGen = gen;
    }

    // The next start finds a clean store and clears what the killed writers left behind.
    Log::ClearCaptured();
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("gen"), lastGen);
    EXPECT_TRUE(Log::Captured().empty());
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_TRUE(e.path().filename() == "prefs.json" || e.path().filename() == "prefs.json.lock")
            << "left behind: " << e.path();
    Prefs::Close();
}

}  // namespace
}  // namespace sq
