/*
 * Loads JSON files into typed records and checks that every bad file gives an absent result and a
 * logged error instead. The fixture points Resources at its own temporary folder; a test writes a
 * file there, loads it by its path without the extension, and then inspects the record or the
 * captured log. Record and Spawn read themselves through FromJson, nested ones included, and the
 * reader carries the field path into its messages. The range-table test uses neither files nor the
 * log: it parses text in memory and compares the reader's error directly. The root and the
 * captured log are shared static state, so the log is cleared before each load whose errors are
 * counted.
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
    // Does not look for errors itself: the reads run on after a bad field and the reader keeps the
    // first error for the loader. The reward falls back to 10, not to the member's 0, so the first
    // enemy in kGood ends up with 10 and the second with its own 40.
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
    // The order of the reads decides which fault is reported when a file has several: with a null
    // player and a textual timer, the player is named because it is read first.
    static Record FromJson(const JsonReader& r) {
        Record out;
        out.player = r.Object("player").Vector3("position");
        out.Enemy1Data = r.Objects<Spawn>("Enemy1Data");
        out.timer = r.Float("timer");
        out.reward = r.Int("reward");
        out.isEscapelevel = r.Bool("isEscapelevel", false);
        out.mainString = r.Strings("mainString");
        // Remembers whether the point was given at all, so that a level without a finish can be
        // told from one whose finish is the default point.
        out.hasFinish = r.Has("finish");
        if (out.hasFinish) out.finish = r.Vector3("finish");
        out.sky = r.String("sky", "day");
        return out;
    }
};

// Must load cleanly, since the bad cases below are edits of it. It writes positions both as lists
// and as x, y, z objects, and leaves out the first enemy's reward, "isEscapelevel", "finish" and
// "sky" so that the defaults are exercised.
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
    void SetUp() override {
        Resources::SetRoot(dir.path);
        Log::ClearCaptured();
    }
    // The name is relative to the root and keeps its ".json", which Load adds by itself.
    void Put(const std::string& name, const std::string& text) { test::WriteFile(dir / name, text); }
    test::TempDir dir;
};

TEST_F(ResourcesFiles, ReadsARecordWithNestedListsAndDefaults) {
    Put("LevelDetails/Level12.json", kGood);
    std::optional<Record> r = Resources::Load<Record>("LevelDetails/Level12");
    // Stops the test here, since the lines below dereference the record; the last logged error is
    // printed to tell why the load failed.
    ASSERT_TRUE(r) << (Log::Captured().empty() ? "" : Log::Captured().back().text);
    EXPECT_EQ(r->player, Vec3(1, 2, 3));
    ASSERT_EQ(r->Enemy1Data.size(), 2u);
    EXPECT_EQ(r->Enemy1Data[0].position, Vec3(4, 0, 5));
    EXPECT_EQ(r->Enemy1Data[0].reward, 10);
    EXPECT_FLOAT_EQ(r->Enemy1Data[1].health, 250.5f);
    EXPECT_EQ(r->Enemy1Data[1].reward, 40);
    EXPECT_FLOAT_EQ(r->timer, 120.f);
    EXPECT_EQ(r->reward, 2000);
    EXPECT_FALSE(r->isEscapelevel);
    EXPECT_EQ(r->mainString, (std::vector<std::string>{"Punch them all", "Lift a car"}));
    EXPECT_FALSE(r->hasFinish);
    EXPECT_EQ(r->sky, "day");
    EXPECT_TRUE(Log::Captured().empty());
}

// Each case edits the good record; the load must be absent with exactly one error, naming file and field.
TEST_F(ResourcesFiles, FirstBadFieldMakesTheLoadAbsentWithOneError) {
    struct Case {
        // In a merge patch null removes the key, which is how a missing field is made. Lists are
        // replaced whole, so an edit of "Enemy1Data" spells out the good entries before the bad
        // one.
        const char* edit;  // a JSON merge patch applied to the good record
        const char* error;
    };
    // Some values are valid JSON yet do not fit the field: 1e300 is beyond a float, and 4294967296
    // is 2 to the 32nd, which would become 0 if cut to 32 bits. The position with x, y and w has
    // three numbers but no z, so counting members is not enough.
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
        nlohmann::json record = nlohmann::json::parse(kGood);
        // Parsed anew for each case because merge_patch changes the record in place, and edits
        // would otherwise pile up.
        record.merge_patch(nlohmann::json::parse(c.edit));
        Put("LevelDetails/Level12.json", record.dump());
        Log::ClearCaptured();
        EXPECT_FALSE(Resources::Load<Record>("LevelDetails/Level12"));
        EXPECT_EQ(Log::Captured().size(), 1u);
        EXPECT_TRUE(Log::Contains(c.error)) << (Log::Captured().empty() ? "" : Log::Captured()[0].text);
    }
}

// A file's range table: each number read must lie inside its row, and a number or list read without a row is
// refused too, so a field added to a reader and forgotten in its table cannot slip through.
TEST(RangeTable, EveryNumberAndListIsCheckedAgainstItsRow) {
    // Rows name fields without an index, while messages give it: "spots[].at" covers that field in
    // each entry, and a -9 in the second is reported as "spots[1].at". One Number row bounds all
    // three parts of a vector. A Count row bounds a list's length, and "edges[]" bounds its
    // elements.
    constexpr FieldRange kRanges[] = {
        {"speed", FieldRange::Number, 0.1, 30, "m/s"},
        {"price", FieldRange::Whole, 0, 100},
        {"spots", FieldRange::Count, 1, 3},
        {"spots[].at", FieldRange::Number, -5, 5},
        {"edges", FieldRange::Count, 2, 2},
        {"edges[]", FieldRange::Number, 0, 1},
    };
    // Gives back the reader's error, empty when every read passed. The ranges are set before the
    // first read because the checks happen as fields are read.
    auto read = [&](const char* text, auto&& use) {
        const nlohmann::json json = nlohmann::json::parse(text);
        JsonReader r(json, "t.json");
        r.UseRanges(kRanges);
        use(r);
        return r.error();
    };
    // The values are thrown away; only the checks made on the way matter. Two cases have an empty
    // "spots" besides a bad speed or price, and those are reported because they are read earlier.
    auto all = [](const JsonReader& r) {
        (void)r.Float("speed");
        (void)r.Int("price", 0);
        r.Each("spots", [](const JsonReader& e) { (void)e.Vector3("at"); });
        (void)r.Floats("edges");
    };
    const struct {
        const char* text;
        std::string error;
    } cases[] = {
        {R"({"speed": 2, "spots": [{"at": [0, 1, 2]}], "edges": [0, 1]})", ""},
        {R"({"speed": 1e9, "spots": [], "edges": [0, 1]})",
         R"(t.json: field "speed": must be between 0.1 and 30 m/s)"},
        {R"({"speed": 2, "price": -1, "spots": [], "edges": [0, 1]})",
         R"(t.json: field "price": must be between 0 and 100)"},
        {R"({"speed": 2, "spots": [], "edges": [0, 1]})",
         R"(t.json: field "spots": must hold 1 to 3 entries)"},
        {R"({"speed": 2, "spots": [{"at": [0, 1, 2]}, {"at": [0, -9, 0]}], "edges": [0, 1]})",
         R"(t.json: field "spots[1].at": must be between -5 and 5)"},
        {R"({"speed": 2, "spots": [{"at": [0, 1, 2]}], "edges": [0, 2]})",
         R"(t.json: field "edges[1]": must be between 0 and 1)"},
        {R"({"speed": 2, "spots": [{"at": [0, 1, 2]}], "edges": [0]})",
         R"(t.json: field "edges": must hold exactly 2 entries)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read(c.text, all), c.error);
    }
    EXPECT_EQ(read(R"({"weight": 1})", [](const JsonReader& r) { (void)r.Float("weight", 0); }),
              R"(t.json: field "weight": has no stated range)")
        << "even when the file leaves the field out";
    // The value 1 is whole and within the row's limits, yet the read fails: the row says Number
    // and Int needs a Whole one.
    EXPECT_EQ(read(R"({"speed": 1})", [](const JsonReader& r) { (void)r.Int("speed"); }),
              R"(t.json: field "speed": is read as another kind than its range states)");
    // A list needs a row even when it holds texts, as its length is still to be bounded.
    EXPECT_EQ(read(R"({"names": ["a"]})", [](const JsonReader& r) { (void)r.Strings("names"); }),
              R"(t.json: field "names": has no stated range)");
}

TEST_F(ResourcesFiles, MissingMalformedAndOutsideFilesAreAbsent) {
    Put("LevelDetails/Broken.json", "{\"timer\": ");
    Put("LevelDetails/List.json", "[1, 2, 3]");
    Put("secret.json", "{}");
    struct Case {
        std::string path;
        const char* error;
    };
    // The last four are turned down for the form of the path, before any question of whether a
    // file is there: the absolute one names the secret.json just written inside the root.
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
    // The same file loads by its plain relative name, which shows that the refusals above came
    // from the path and not from the file.
    EXPECT_TRUE(Resources::LoadJson("secret"));
}

}  // namespace
}  // namespace sq
