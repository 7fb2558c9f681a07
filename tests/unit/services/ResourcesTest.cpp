/*
 * Checks how typed records are read from JSON files under a root folder: a good file fills a
 * record, while a bad file or field gives an empty optional and one logged error. The fixture
 * points Resources at a fresh temporary folder and clears the captured log. A test then writes a
 * file, loads it by a path without the .json ending, and looks at both the result and the log.
 * Load fills a record through the type's FromJson, so the order of the reads there decides which
 * fault is reported when a file has several.
 */
#include "platform/services/Resources.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace sq {
namespace {

// A small record in the shape of a level file: nested objects, a list of objects, a list of texts, optional
// fields.
struct Spawn {
    Vec3 position;
    float health = 0;
    int reward = 0;
    // Position and health have no fallback, so a spawn without health fails the whole load, while
    // a missing reward becomes 10. The braces evaluate from left to right, which fixes the read
    // order as position, health, reward.
    static Spawn FromJson(const JsonReader& r) {
        return {r.Vector3("position"), r.Float("health"), r.Int("reward", 10)};
    }
};

struct Record {
    Vec3 player;
    std::vector<Spawn> Enemy1Data;
    float timer = 0;
    int reward = 0;
    bool isEscapelevel = false;
    std::vector<std::string> mainString;
    bool hasFinish = false;
    Vec3 finish;
    std::string sky;
    // The reads run straight through with no check between them. The tests below expect the first
    // fault to be the one logged, so moving a line here can change which field an error names.
    static Record FromJson(const JsonReader& r) {
        Record out;
        // The position lies one object down, which is why its errors carry the dotted path
        // player.position.
        out.player = r.Object("player").Vector3("position");
        out.Enemy1Data = r.Objects<Spawn>("Enemy1Data");
        out.timer = r.Float("timer");
        out.reward = r.Int("reward");
        out.isEscapelevel = r.Bool("isEscapelevel", false);
        out.mainString = r.Strings("mainString");
        // Asking first keeps an absent finish from counting as an error. A finish that is there
        // must still be three numbers, or the load fails.
        out.hasFinish = r.Has("finish");
        if (out.hasFinish) out.finish = r.Vector3("finish");
        // The fallback stands in for an absent key only. A sky of the wrong type, such as 3, is an
        // error and does not turn into "day".
        out.sky = r.String("sky", "day");
        return out;
    }
};

// The two enemies use both accepted forms of a vector, an object with x, y and z and a list of
// three numbers. The first leaves out its reward, and the record leaves out isEscapelevel, finish
// and sky, so that the fallbacks are exercised too.
constexpr const char* kGood = R"({
  "player": {"position": [1, 2, 3]},
  "Enemy1Data": [
    {"position": {"x": 4, "y": 0, "z": 5}, "health": 100},
    {"position": [6, 0, 7], "health": 250.5, "reward": 40}
  ],
  "timer": 120,
  "reward": 2000,
  "mainString": ["Punch them all", "Lift a car"]
})";

class ResourcesFiles : public ::testing::Test {
protected:
    // The root is set again for every test because each fixture object has a folder of its own,
    // and the log is cleared so that error counts start from zero.
    void SetUp() override {
        Resources::SetRoot(dir.path);
        Log::ClearCaptured();
    }
    // An existing file of the same name is overwritten, which the case loop below depends on.
    void Put(const std::string& name, const std::string& text) { test::WriteFile(dir / name, text); }
    test::TempDir dir;
};

TEST_F(ResourcesFiles, ReadsARecordWithNestedListsAndDefaults) {
    Put("LevelDetails/Level12.json", kGood);
    std::optional<Record> r = Resources::Load<Record>("LevelDetails/Level12");
    // The last logged line explains a failed load. The check for an empty log comes first because
    // back() on an empty list is undefined.
    ASSERT_TRUE(r) << (Log::Captured().empty() ? "" : Log::Captured().back().text);
    EXPECT_EQ(r->player, Vec3(1, 2, 3));
    ASSERT_EQ(r->Enemy1Data.size(), 2u);
    EXPECT_EQ(r->Enemy1Data[0].position, Vec3(4, 0, 5));
    // The file gives no reward here, so 10 is the fallback from Spawn::FromJson.
    EXPECT_EQ(r->Enemy1Data[0].reward, 10);
    EXPECT_FLOAT_EQ(r->Enemy1Data[1].health, 250.5f);
    EXPECT_EQ(r->Enemy1Data[1].reward, 40);
    EXPECT_FLOAT_EQ(r->timer, 120.f);
    EXPECT_EQ(r->reward, 2000);
    EXPECT_FALSE(r->isEscapelevel);
    EXPECT_EQ(r->mainString, (std::vector<std::string>{"Punch them all", "Lift a car"}));
    EXPECT_FALSE(r->hasFinish);
    EXPECT_EQ(r->sky, "day");
    // Fields that fall back to their defaults must do so without logging.
    EXPECT_TRUE(Log::Captured().empty());
}

// Each case edits the good record; the load must be absent with exactly one error, naming file and field.
TEST_F(ResourcesFiles, FirstBadFieldMakesTheLoadAbsentWithOneError) {
    struct Case {
        const char* edit;  // a JSON merge patch applied to the good record
        // A part of the expected log line, so most cases leave out the file name.
        const char* error;
    };
    // In a merge patch null removes a key, an object merges key by key, and a list or plain value
    // replaces what was there. So {"timer": null} tests a missing timer, and the patch with x, y
    // and w turns the position list into an object without z. 1e300 is too large for a float and
    // 4294967296, which is 2 to the power 32, for a 32-bit int.
    const Case cases[] = {
        {R"({"timer": null})", R"(Level12.json: field "timer": missing)"},
        {R"({"timer": "ten"})", R"(field "timer": expected a number)"},
        {R"({"timer": 1e300})", R"(field "timer": expected a number)"},
        {R"({"reward": 1.5})", R"(field "reward": expected a whole number)"},
        {R"({"reward": 4294967296})", R"(field "reward": expected a whole number)"},
        {R"({"isEscapelevel": 1})", R"(field "isEscapelevel": expected true or false)"},
        {R"({"sky": 3})", R"(field "sky": expected text)"},
        {R"({"player": 5})", R"(field "player": expected an object)"},
        {R"({"player": {"position": [1, 2]}})", R"(field "player.position": expected 3 numbers)"},
        {R"({"player": {"position": {"x": 1, "y": 2, "w": 3}}})",
         R"(field "player.position": expected 3 numbers)"},
        {R"({"Enemy1Data": {}})", R"(field "Enemy1Data": expected a list)"},
        {R"({"Enemy1Data": [{"position": [0,0,0], "health": 1}, 7]})",
         R"(field "Enemy1Data[1]": expected an object)"},
        {R"({"Enemy1Data": [{"position": [0,0,0], "health": 1}, {"position": [0,0,0], "health": 1},
                            {"position": [0,0,0], "health": "x"}]})",
         R"(LevelDetails/Level12.json: field "Enemy1Data[2].health": expected a number)"},
        {R"({"Enemy1Data": [{"position": [0,0,0]}]})", R"(field "Enemy1Data[0].health": missing)"},
        {R"({"mainString": ["a", 3]})", R"(field "mainString[1]": expected text)"},
        {R"({"finish": [0, "up", 0]})", R"(field "finish": expected 3 numbers)"},
        // Two faults: only the first read is reported.
        {R"({"player": null, "timer": "ten"})", R"(field "player": missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // The good record is parsed afresh for each case so that one edit does not leak into the
        // next.
        nlohmann::json record = nlohmann::json::parse(kGood);
        record.merge_patch(nlohmann::json::parse(c.edit));
        // The same path is rewritten each time, so the test also relies on Load reading the disk
        // again.
        Put("LevelDetails/Level12.json", record.dump());
        Log::ClearCaptured();
        EXPECT_FALSE(Resources::Load<Record>("LevelDetails/Level12"));
        // One fault must not set off further errors from the reads that follow it.
        EXPECT_EQ(Log::Captured().size(), 1u);
        EXPECT_TRUE(Log::Contains(c.error)) << (Log::Captured().empty() ? "" : Log::Captured()[0].text);
    }
}

// Each path must fail for its own reason: a refused path logs a different error from one that is
// merely not found.
TEST_F(ResourcesFiles, MissingMalformedAndOutsideFilesAreAbsent) {
    Put("LevelDetails/Broken.json", "{\"timer\": ");
    Put("LevelDetails/List.json", "[1, 2, 3]");
    Put("secret.json", "{}");
    struct Case {
        // Text that owns its characters, since one of the paths is put together at run time from
        // the temporary folder.
        std::string path;
        const char* error;
    };
    // The path LevelDetails/../../secret goes down one folder and up two, ending above the root.
    // The absolute path names a place inside the root and must be refused all the same.
    const Case cases[] = {
        {"LevelDetails/Level99", "LevelDetails/Level99.json: not found"},
        {"LevelDetails/Broken", "LevelDetails/Broken.json: not valid JSON"},
        {"LevelDetails/List", "LevelDetails/List.json: expected an object at the top"},
        {"../secret", "refused"},
        {"LevelDetails/../../secret", "refused"},
        {(dir / "secret").string(), "refused"},
        {"", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Log::ClearCaptured();
        EXPECT_FALSE(Resources::Load<Record>(c.path));
        EXPECT_EQ(Log::Captured().size(), 1u);
        EXPECT_TRUE(Log::Contains(c.error));
    }
    // The same file loads by its plain relative path, so the absolute path was refused for its
    // form. LoadJson is used because an empty object lacks the fields a Record requires.
    EXPECT_TRUE(Resources::LoadJson("secret"));
}

}  // namespace
}  // namespace sq
