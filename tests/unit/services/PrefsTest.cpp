/*
 * Drives the Prefs store against real files in a temporary folder, then looks at the saved JSON,
 * the files beside it and the log. Changes stay in memory until a flush, the end of an engine
 * frame or Close writes them, and closing and reopening stands for a restart of the game. Store
 * and log are shared by the whole process, so the fixture closes the store around each test and
 * clears the log. The tests with a TestWorld check what the engine's frame does with the store.
 */
#include "platform/services/Prefs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/app/SavingNotice.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Close();
        // Comes after Close, which can itself log a failed save.
        Log::ClearCaptured();
    }
    void TearDown() override { Prefs::Close(); }

    // Files beside prefs.json whose name starts with `prefix`.
    std::vector<fs::path> Siblings(const std::string& prefix) const {
        std::vector<fs::path> found;
        // With an error code a folder that does not exist yet gives an empty list and not an
        // exception.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(file.parent_path(), ec))
            if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
        return found;
    }

    test::TempDir dir;
    // Neither folder exists at first, so the first save has to make both. This is initialised from
    // dir and must stay below it.
    fs::path file = dir / "deep/folder/prefs.json";
};

TEST_F(PrefsFile, SurvivesARestartWithTypesKept) {
    Prefs::Open(file);
    Prefs::SetInt("TotalCash", 2100);
    Prefs::SetInt("low", INT_MIN);
    Prefs::SetInt("high", INT_MAX);
    Prefs::SetInt("gone", 1);
    Prefs::SetString("DailyReward", "false");
    Prefs::SetString("numeric text", "12");
    Prefs::SetString("unicode", "caf\xc3\xa9");
    Prefs::DeleteKey("gone");
    Prefs::FlushIfChanged();
    Prefs::Close();

    // The folders were made, and each type is visible in the file itself.
    nlohmann::json saved = nlohmann::json::parse(ReadFile(file));
    EXPECT_TRUE(saved["TotalCash"].is_number_integer());
    // Text that looks like a number has to stay text in the file, or reading it back with
    // GetString would give the default.
    EXPECT_TRUE(saved["numeric text"].is_string());

    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 2100);
    EXPECT_EQ(Prefs::GetInt("low"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("high"), INT_MAX);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetString("DailyReward"), "false");
    EXPECT_EQ(Prefs::GetString("numeric text"), "12");
    EXPECT_EQ(Prefs::GetString("unicode"), "caf\xc3\xa9");
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_EQ(Prefs::GetInt("absent", 100), 100);
    EXPECT_TRUE(Log::Captured().empty());

    // Deleting everything counts as a change, so Close writes the emptied store and the reopened
    // file no longer has the key.
    Prefs::DeleteAll();
    Prefs::Close();
    Prefs::Open(file);
    EXPECT_FALSE(Prefs::HasKey("TotalCash"));
}

TEST_F(PrefsFile, WritesOnlyAfterARealChange) {
    Prefs::Open(file);
    Prefs::FlushIfChanged();
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, nothing written";

    Prefs::SetInt("music", 0);
    Prefs::FlushIfChanged();
    ASSERT_TRUE(fs::exists(file));
    // With the file removed, any write shows up as the file coming back.
    fs::remove(file);
    Prefs::SetInt("music", 0);  // same value
    Prefs::DeleteKey("never there");
    Prefs::FlushIfChanged();
    EXPECT_FALSE(fs::exists(file));
    Prefs::SetInt("music", 1);
    Prefs::FlushIfChanged();
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(PrefsFile, EngineSavesAtTheEndOfTheFrame) {
    test::TestWorld world;  // a world starts from an empty store, so the file is opened after it
    Prefs::Open(file);
    Prefs::SetInt("level", 6);
    EXPECT_FALSE(fs::exists(file));
    world.Step();
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file))["level"], 6);
}

TEST_F(PrefsFile, UnreadableFileIsKeptAsideAndDefaultsUsed) {
    // Some of these are cut short or hold a byte that is not UTF-8. Others are valid JSON, but a
    // list, a number or a string, where the store needs an object at the top.
    const char* contents[] = {"{\"TotalCash\": 5", "[1, 2]", "42", "", "{\"a\": \"\xff\"}", "\"text\""};
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        // Copies kept by the previous round are cleared, so exactly one is expected below.
        for (const fs::path& p : Siblings("prefs.json.corrupt-")) fs::remove(p);
        WriteFile(file, text);
        Log::ClearCaptured();

        Prefs::Open(file);
        EXPECT_FALSE(Prefs::HasKey("TotalCash"));
        EXPECT_EQ(Log::Count(file.string()), 1);
        std::vector<fs::path> kept = Siblings("prefs.json.corrupt-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept[0]), text);

        // The next save makes a fresh file and leaves the kept copy alone.
        Prefs::SetInt("TotalCash", 100);
        // Close saves the pending change, so no flush is needed before it.
        Prefs::Close();
        EXPECT_EQ(nlohmann::json::parse(ReadFile(file))["TotalCash"], 100);
        EXPECT_EQ(ReadFile(kept[0]), text);
    }
}

TEST_F(PrefsFile, BadEntriesAreDroppedAndTheRestLoads) {
    // The numbers sit on both sides of the 32-bit limits: 2147483647 loads and 2147483648 is
    // dropped. A float loads only when it is whole, so 2.0 becomes 2 and 1.5 is dropped.
    WriteFile(file, R"({"level": 3, "DailyReward": "false", "min": -2147483648, "max": 2147483647,
                        "half": 1.5, "whole float": 2.0, "list": [1], "big": 2147483648, "small": -2147483649,
                        "flag": true, "nothing": null, "nested": {"a": 1}})");
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_EQ(Prefs::GetString("DailyReward"), "false");
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("whole float"), 2);
    for (const char* key : {"half", "list", "big", "small", "flag", "nothing", "nested"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Log::Count(fmt::format("{}: key \"{}\" dropped", file.string(), key)), 1) << key;
    }
    // Dropping entries on opening makes no copy yet. The copy appears when a later save is about
    // to lose them, as the next test shows.
    EXPECT_TRUE(Siblings("prefs.json.corrupt-").empty());
}

// What one run that changes a key leaves of the file it found, and what it said about it.
TEST_F(PrefsFile, EachFileAfterARunThatSaves) {
    // One row describes the file as found, the value the run reads, and the file, copy and log it
    // leaves. Text under TotalCash is a valid entry of the other type: the run reads 0, but the
    // text is saved again and no copy is kept. A number out of range or with a fraction cannot be
    // held, so its key goes and the original is kept aside.
    struct Case {
        const char* name;
        const char* content;  // prefs.json as found ("" = see `kind`)
        enum { Plain, Folder, Link, ReadOnlyFolder } kind = Plain;
        int wantCash;           // "TotalCash" as the run reads it
        const char* savedCash;  // in the file afterwards, as JSON ("" = the key is gone)
        bool keptAside;         // a copy of the original beside it, byte for byte
        const char* log;        // a line naming the file says this ("" = no line at all)
    };
    const Case cases[] = {
        {"the 32-bit top", R"({"TotalCash": 2147483647})", Case::Plain, INT_MAX, "2147483647", false, ""},
        {"a whole double", R"({"TotalCash": 5000.0})", Case::Plain, 5000, "5000", false, ""},
        {"2^31", R"({"TotalCash": 2147483648})", Case::Plain, 0, "", true, "outside 32 bits"},
        {"a fraction", R"({"TotalCash": 12.5})", Case::Plain, 0, "", true, "not a whole number"},
        {"1e300", R"({"TotalCash": 1e300})", Case::Plain, 0, "", true, "outside 32 bits"},
        {"text where a number goes", R"({"TotalCash": "5000"})", Case::Plain, 0, "\"5000\"", false,
         "holds text"},
        {"a folder", "", Case::Folder, 0, "", false, "left as it is"},
        {"a symlink", R"({"TotalCash": 700})", Case::Link, 700, "700", false, ""},
        {"a read-only folder", R"({"TotalCash": 300})", Case::ReadOnlyFolder, 300, "300", false,
         "progress not saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == Case::ReadOnlyFolder && ::geteuid() == 0) continue;  // root writes anywhere
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        // This is where the content really lies; it differs from the opened path only in the
        // symlink row.
        fs::path real = file;
        if (c.kind == Case::Folder) fs::create_directories(file / "inside");
        if (c.kind == Case::Link) {
            real = file.parent_path() / "elsewhere" / "real.json";
            fs::create_directories(real.parent_path());
            // The target is relative, so it is resolved from the folder that holds the link.
            fs::create_symlink("elsewhere/real.json", file);
        }
        if (*c.content) WriteFile(real, c.content);
        if (c.kind == Case::ReadOnlyFolder)
            fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        // Cleared after the setup, so the log holds only what this run says.
        Log::ClearCaptured();

        std::string unreadable = Prefs::Open(file);
        // Open returns a reason only when the file cannot be read at all. Dropped entries and a
        // folder without write permission still count as read.
        EXPECT_EQ(unreadable.empty(), c.kind != Case::Folder) << unreadable;
        EXPECT_EQ(Prefs::GetInt("TotalCash"), c.wantCash);
        // The change is what makes Close save. Without it the file would stay as found, dropped
        // entries included, and no row would test a rewrite.
        Prefs::SetInt("level", 2);
        Prefs::Close();
        // The folder is made writable again so that the next round, or the temporary folder's
        // cleanup, can remove it.
        fs::permissions(file.parent_path(), fs::perms::owner_all);

        if (c.kind == Case::Folder) {
            EXPECT_TRUE(fs::is_directory(file / "inside")) << "the folder is the player's";
        } else {
            // A save has to go through the link to the real file; replacing the link with a plain
            // file would fail here.
            EXPECT_EQ(fs::is_symlink(file), c.kind == Case::Link);
            nlohmann::json saved = nlohmann::json::parse(ReadFile(real));
            if (*c.savedCash)
                EXPECT_EQ(saved["TotalCash"], nlohmann::json::parse(c.savedCash));
            else
                EXPECT_FALSE(saved.contains("TotalCash"));
            // The new key shows whether the save arrived. In the read-only folder it must not, and
            // the old content must still be whole.
            EXPECT_EQ(saved.contains("level"), c.kind != Case::ReadOnlyFolder);
        }
        std::vector<fs::path> kept = Siblings("prefs.json.corrupt-");
        // An ASSERT, because the first copy is read just below.
        ASSERT_EQ(kept.size(), c.keptAside ? 1u : 0u);
        if (c.keptAside) {
            EXPECT_EQ(ReadFile(kept[0]), c.content);
        }
        if (*c.log)
            EXPECT_GE(Log::Count(c.log), 1) << c.log;
        else
            EXPECT_TRUE(Log::Captured().empty());
    }
}

TEST_F(PrefsFile, WrongTypeReadGivesTheDefaultAndOneError) {
    // No file is opened, so this works on the store in memory, which checks types in the same way.
    Prefs::SetString("DailyReward", "false");
    Prefs::SetInt("coin", 1);
    EXPECT_EQ(Prefs::GetInt("DailyReward", 7), 7);
    EXPECT_EQ(Prefs::GetInt("DailyReward"), 0);
    EXPECT_EQ(Log::Count("\"DailyReward\""), 1) << "a key read every frame must not flood the log";
    EXPECT_EQ(Prefs::GetString("coin", "none"), "none");
    EXPECT_EQ(Log::Count("\"coin\""), 1);
    // A read with the wrong type leaves the entry in place.
    EXPECT_TRUE(Prefs::HasKey("DailyReward"));
}

TEST_F(PrefsFile, FailedWriteIsReportedOnceAndRetriedOnTheNextChange) {
    // A plain file where the folder should be: every write fails, even for root.
    fs::path blocker = dir / "blocked";
    WriteFile(blocker, "");
    fs::path target = blocker / "prefs.json";
    Prefs::Open(target);
    // Five changes and ten flushes all fail, yet only one line may name the file. The value in
    // memory still moves on to 4.
    for (int frame = 0; frame < 5; ++frame) {
        Prefs::SetInt("frame", frame);
        Prefs::FlushIfChanged();
        Prefs::FlushIfChanged();
    }
    EXPECT_EQ(Log::Count(target.string()), 1);
    EXPECT_EQ(Prefs::GetInt("frame"), 4);

    // With the blocking file gone the folder can be made. The new key then triggers a save that
    // writes the whole store, including the frame value whose own saves failed.
    fs::remove(blocker);
    Prefs::SetInt("later", 1);
    Prefs::FlushIfChanged();
    nlohmann::json saved = nlohmann::json::parse(ReadFile(target));
    EXPECT_EQ(saved["frame"], 4) << "changes made while failing are kept";
    EXPECT_EQ(saved["later"], 1);
}

TEST_F(PrefsFile, AChangeWhoseWriteFailedIsTriedOnceMoreAtExit) {
    fs::path blocker = dir / "blocked";
    fs::path target = blocker / "prefs.json";
    // The flush fails in both rounds. In the first the obstacle is gone before Close, whose last
    // try then saves 2100; in the second it is still there, so Close logs the loss.
    for (bool clearedBeforeExit : {true, false}) {
        SCOPED_TRACE(clearedBeforeExit);
        WriteFile(blocker, "");
        Log::ClearCaptured();
        Prefs::Open(target);
        Prefs::SetInt("TotalCash", 2100);
        Prefs::FlushIfChanged();
        EXPECT_EQ(Log::Count(target.string()), 1);
        if (clearedBeforeExit) fs::remove(blocker);
        Prefs::Close();
        if (clearedBeforeExit) {
            EXPECT_EQ(nlohmann::json::parse(ReadFile(target))["TotalCash"], 2100);
            // After the successful save this path is a folder with the file in it, so it takes
            // remove_all; in the other round it is still a plain file.
            fs::remove_all(blocker);
        } else {
            EXPECT_EQ(Log::Count(target.string() + ": progress not saved at exit"), 1);
            fs::remove(blocker);
        }
    }
}

TEST_F(PrefsFile, ARunThatCannotSaveSaysSoOnScreenInEveryScene) {
    test::TestWorld world;
    Prefs::Open(file);
    world.Step();
    EXPECT_EQ(world.scene().Find(SavingNotice::kName), nullptr) << "a run that saves shows nothing";

    // Works because nothing was changed since the store was opened, so the step before wrote no
    // file at this path.
    fs::create_directories(file);  // a folder where the file should be
    Prefs::Open(file);
    world.Step();
    GameObject* label = world.scene().Find(std::string(SavingNotice::kName) + "/Band/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->text(), Prefs::notSavingReason());
    EXPECT_FALSE(Prefs::notSavingReason().empty());
    world.Step();
    // The world was built without content, so the notice is its only root. A second one from the
    // extra frame would make this 2.
    EXPECT_EQ(world.scene().roots().size(), 1u) << "one notice, however many frames";

    // The next step brings in the new scene, which has none of the old objects, so the notice must
    // be built again there.
    SceneManager::LoadScene("Other");
    world.Step();
    EXPECT_EQ(world.scene().name(), "Other");
    EXPECT_NE(world.scene().Find(SavingNotice::kName), nullptr);
}

TEST(PrefsMemory, WithoutAFileTheStoreStillWorks) {
    Prefs::Close();
    Prefs::SetInt("level", 2);
    Prefs::FlushIfChanged();
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    // Without a file there is nowhere to save to, so closing drops the values.
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("level"));
}

}  // namespace
}  // namespace sq
