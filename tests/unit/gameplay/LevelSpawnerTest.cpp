// The spawner: the record of the level number, the chosen monster, enemies kind by kind with the spawn
// point's health, the countdown and reward handed on, the finish marker, and what a missing or broken record
// does.
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Prefs.h"
#include "progress/Constants.h"
#include "progress/Keys.h"
#include "unit/gameplay/LevelFixture.h"

namespace sq::test {
namespace {

// The default reward of 999 matches none of the template rewards (10 to 50), so it would stand out
// if a spawned enemy took its reward from the record.
nlohmann::json Spot(Vec3 at, float yaw, float health, int reward = 999) {
    return {
        {"position", {at.x, at.y, at.z}}, {"rotation", {0, yaw, 0}}, {"health", health}, {"reward", reward}};
}

// A record with the given spawn points per kind (Enemy1 … Enemy5).
nlohmann::json Record(std::vector<std::vector<nlohmann::json>> kinds = {}, float timer = 45,
                      int reward = 300) {
    // Pads the list to five kinds; those not given become empty arrays, so the record still has
    // all of Enemy1 to Enemy5.
    kinds.resize(5);
    // Holds neither a finish nor an escape flag; tests that need one add it to the result.
    nlohmann::json r = {{"player", {{"position", {4, 0, 6}}, {"rotation", {0, 90, 0}}}},
                        {"timer", timer},
                        {"reward", reward},
                        {"mainString", {"Walk.", "Punch."}}};
    for (int k = 0; k < 5; ++k) r["Enemy" + std::to_string(k + 1)] = kinds[static_cast<size_t>(k)];
    return r;
}

// The tutorial option is on so that the spawner has an instructions component to hand the lines
// to. No loose enemies are placed, which leaves the spawned ones as the only copies to count.
LevelOptions WithRecord(const nlohmann::json& record, int levelNo = 4) {
    LevelOptions o;
    o.levelNo = levelNo;
    o.record = record.dump();
    o.tutorial = true;
    return o;
}

// Tells copies from templates by the "(Clone)" in the name, and from copied monsters by the tag.
// The result keeps the scene's object order, and the pointers are valid only as long as the scene
// lives.
std::vector<GameObject*> Spawned(Scene& s) {
    std::vector<GameObject*> out;
    for (auto& o : s.objects())
        if (o->name.find("(Clone)") != std::string::npos && o->CompareTag("Enemy")) out.push_back(o.get());
    return out;
}

using Spawner = LevelFixture;

TEST_F(Spawner, PlacesKindByKindWithTheSpawnPointsHealthAndTheTemplatesReward) {
    Open(WithRecord(Record({{Spot({1, 0, 1}, 10, 40)},
                            {Spot({2, 0, 2}, 20, 77), Spot({3, 0, 3}, 30, 78)},
                            {},
                            {},
                            {Spot({5, 0, 5}, 50, 90)}})));
    std::vector<GameObject*> made = Spawned(scene());
    // One of kind 1, two of kind 2 and one of kind 5.
    ASSERT_EQ(made.size(), 4u);
    // Listed in the expected spawn order, kind by kind and then as in the record. The last column
    // is 10 times the kind, so the Enemy5 copy pays 50 and not the 999 of its spawn point.
    const struct {
        const char* name;
        Vec3 at;
        float yaw, health;
        int reward;
    } want[] = {{"Enemy1(Clone)", {1, 0, 1}, 10, 40, 10},
                {"Enemy2(Clone)", {2, 0, 2}, 20, 77, 20},
                {"Enemy2(Clone)", {3, 0, 3}, 30, 78, 20},
                {"Enemy5(Clone)", {5, 0, 5}, 50, 90, 50}};
    Step();
    for (size_t i = 0; i < made.size(); ++i) {
        GameObject& e = *made[i];
        auto& h = *e.GetComponent<HealthController>();
        EXPECT_EQ(e.name, want[i].name) << i;
        EXPECT_TRUE(e.activeSelf()) << i;
        EXPECT_NEAR(glm::distance(e.transform().position(), want[i].at), 0.f, 1e-4f) << i;
        EXPECT_NEAR(e.transform().eulerAngles().y, want[i].yaw, 1e-3f) << i;
        EXPECT_FLOAT_EQ(h.power, want[i].health) << i;
        EXPECT_FLOAT_EQ(h.total_power, want[i].health) << i;  // full health is the spawn point's too
        EXPECT_EQ(h.reward, want[i].reward) << i;
    }
    // Only the copies may be switched on; an active template would be an extra enemy that the
    // total of 4 does not include.
    for (GameObject* t : templates) EXPECT_FALSE(t->activeSelf());
    EXPECT_EQ(Constants::totalEnemies, 4);
    EXPECT_EQ(Constants::enemiesKilled, 0);
    EXPECT_FALSE(Constants::levelComplete);
    EXPECT_EQ(enemyCount->text(), "0/4");
    // The record's 45 has replaced the fixture's default of 60.
    EXPECT_FLOAT_EQ(gm->totalTime, 45.f);
    EXPECT_EQ(gm->levelReward, 300);
    EXPECT_EQ(ins->mainString, spawner->levelDef->mainString);  // the record's own list
    EXPECT_EQ(ins->mainString->size(), 2u);
}

TEST_F(Spawner, ResetsWhatAnEarlierLevelLeft) {
    // Set after SetUp has reset the constants. With a record, Open does not touch them itself, so
    // the values checked below come from the level's own start.
    Constants::enemiesKilled = 7;
    Constants::totalEnemies = 9;
    Constants::isEscapeLevel = true;
    Constants::levelComplete = true;
    Open(WithRecord(Record()));
    Step();
    EXPECT_EQ(Constants::enemiesKilled, 0);
    EXPECT_EQ(Constants::totalEnemies, 0);
    EXPECT_FALSE(Constants::isEscapeLevel);
    EXPECT_FALSE(Constants::levelComplete);
    EXPECT_EQ(enemyCount->text(), "0/0");
}

TEST_F(Spawner, EscapeFlagOfTheRecordIsNotCopied) {
    nlohmann::json r = Record();
    // The record's key is spelled with a small l in "level". Even set to true it leaves the
    // constant false.
    r["isEscapelevel"] = true;
    Open(WithRecord(r));
    EXPECT_FALSE(Constants::isEscapeLevel);
}

// With two monsters the valid choices are 0 and 1. The values 2, just past the end, and -1 fall
// back to monster 0 and log an error.
TEST_F(Spawner, TheChosenMonsterTakesTheStartPoint) {
    const struct {
        int selectedCar;
        int placed;
        bool error;
    } cases[] = {{1, 1, false}, {0, 0, false}, {2, 0, true}, {-1, 0, true}};
    // The cases without an error come first, so their check for no message cannot be upset by the
    // messages of the later two.
    for (const auto& c : cases) {
        LevelOptions o = WithRecord(Record());
        // Set in the before callback because the store is emptied when the world is made. The
        // captured case and options are still alive then, as the callback runs inside Open.
        o.before = [&] { Prefs::SetInt(keys::SelectedCar, c.selectedCar); };
        Open(o);
        Step();
        // Checks both children: the chosen one must be active and the other one not.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(holder->transform().GetChild(i)->gameObject().activeSelf(), i == c.placed)
                << c.selectedCar;
        ASSERT_TRUE(player) << c.selectedCar;
        EXPECT_EQ(&player->gameObject(), spawner->OurPlayer.get());
        EXPECT_EQ(gm->Player.get(), spawner->OurPlayer.get());
        EXPECT_NEAR(glm::distance(player->transform().position(), Vec3(4, 0, 6)), 0.f, 1e-4f);
        EXPECT_NEAR(player->transform().eulerAngles().y, 90.f, 1e-3f);
        EXPECT_EQ(Log::Contains("\"SelectedCar\" is"), c.error) << c.selectedCar;
    }
}

TEST_F(Spawner, AnEmptyMonsterHolderIsAnErrorNotACrash) {
    LevelOptions o = WithRecord(Record({{Spot({1, 0, 1}, 0, 40)}}));
    // The holder exists but has no children. The record still asks for one enemy, and the last
    // check shows that it is not spawned either.
    o.monsters = 0;
    Open(o);
    Step(3);
    EXPECT_TRUE(Log::Contains("holds no monsters"));
    EXPECT_TRUE(Spawned(scene()).empty());
}

TEST_F(Spawner, FinishMarkerOnlyWhereTheRecordHasOne) {
    Open(WithRecord(Record()));
    // The fixture makes the marker active, so this proves that the spawner switched it off.
    EXPECT_FALSE(finish->activeSelf());

    nlohmann::json r = Record();
    r["finish"] = {{"position", {7, 1, -3}}, {"rotation", {0, 45, 0}}};
    Open(WithRecord(r));
    EXPECT_TRUE(finish->activeSelf());
    EXPECT_NEAR(glm::distance(finish->transform().position(), Vec3(7, 1, -3)), 0.f, 1e-4f);
    // The record gives a yaw of 45, yet the expected rotation is the identity: the marker takes
    // the position only.
    EXPECT_NEAR(math::Angle(finish->transform().rotation(), Quat(1, 0, 0, 0)), 0.f, 1e-3f);
}

TEST_F(Spawner, LoadsTheRecordNamedByTheLevelNumber) {
    // Level 1's record lies beside; level 12 must not take it.
    WriteFile(assets / "LevelDetails/Level1.json", Record({}, 11).dump());
    // The timer equals the level number, so the countdown tells which file was read: 12 for level
    // 12, where the record of level 1 would give 11.
    for (int levelNo : {12, 5}) {
        Open(WithRecord(Record({}, static_cast<float>(levelNo)), levelNo));
        ASSERT_TRUE(spawner->levelDef) << levelNo;
        EXPECT_FLOAT_EQ(gm->totalTime, static_cast<float>(levelNo));
    }
}

// ---- what a record may hold ----

// Refused is what cannot play (no health, no time, a place nobody can reach, a negative or oversized reward);
// a long timer plays. The ground is a district of 140 m, as the city hands over.
TEST(RecordChecks, RefuseWhatCannotPlayNamingTheField) {
    // Each case alters one thing in a record that is otherwise accepted, and field is the name the
    // error must contain. The limits are tried from outside: 1e39 fits a double but not a float,
    // and 2147483648 is one more than the largest signed 32-bit integer.
    const struct {
        const char* name;
        std::function<void(nlohmann::json&)> change;
        const char* field;  // "" = accepted
    } cases[] = {
        {"as written", [](nlohmann::json&) {}, ""},
        {"an hour and more", [](nlohmann::json& r) { r["timer"] = 5400; }, ""},
        {"enemy at the district's rim",
         [](nlohmann::json& r) {
             // Exactly on the corner of the ground, which counts as inside; the case with -70.5
             // below is refused.
             r["Enemy2"] = nlohmann::json::array({Spot({70, 0, -70}, 0, 40)});
         },
         ""},
        {"no time", [](nlohmann::json& r) { r["timer"] = 0; }, "timer"},
        {"time below zero", [](nlohmann::json& r) { r["timer"] = -5; }, "timer"},
        {"time past any number", [](nlohmann::json& r) { r["timer"] = 1e39; }, "timer"},
        {"enemy without health",
         [](nlohmann::json& r) {
             r["Enemy1"] = nlohmann::json::array({Spot({1, 0, 1}, 0, 0)});
         },
         "health"},
        {"enemy 300 m out",
         [](nlohmann::json& r) {
             r["Enemy3"] = nlohmann::json::array({Spot({300, 0, 5}, 0, 40)});
         },
         "position"},
        {"enemy just past the rim",
         [](nlohmann::json& r) {
             r["Enemy1"] = nlohmann::json::array({Spot({5, 0, -70.5f}, 0, 40)});
         },
         "position"},
        {"monster off the ground",
         [](nlohmann::json& r) {
             r["player"]["position"] = {-90, 0, 0};
         },
         "position"},
        {"finish off the ground",
         [](nlohmann::json& r) {
             r["finish"] = {{"position", {0, 0, 200}}};
         },
         "position"},
        {"negative reward", [](nlohmann::json& r) { r["reward"] = -1; }, "reward"},
        {"reward past 32 bits", [](nlohmann::json& r) { r["reward"] = 2147483648LL; }, "reward"},
        {"negative enemy reward",
         [](nlohmann::json& r) {
             r["Enemy1"] = nlohmann::json::array({Spot({1, 0, 1}, 0, 40, -25)});
         },
         "reward"},
        {"enemy reward past 32 bits",
         [](nlohmann::json& r) {
             r["Enemy1"] = nlohmann::json::array({Spot({1, 0, 1}, 0, 40, 0)});
             // Written straight into the record because Spot takes an int, which cannot hold 3e9.
             // It is stored as a floating-point number, so the range check has to cover that form
             // too.
             r["Enemy1"][0]["reward"] = 3e9;
         },
         "reward"},
    };
    // The ground is static and shared with other tests, so it is saved here and put back after the
    // loop. The EXPECT checks do not leave the function early, so the last line is reached after a
    // failed case as well.
    const auto before = LevelDetails::ground;
    LevelDetails::ground = LevelDetails::Ground{-70, -70, 70, 70};
    for (const auto& c : cases) {
        nlohmann::json record = Record({{Spot({2, 0, 2}, 0, 40)}});
        c.change(record);
        // The reader gets the file name only for its messages; no file is opened here.
        JsonReader reader(record, "Level7.json");
        LevelDetails::FromJson(reader);
        // An empty field name marks a record that must be accepted.
        if (*c.field == 0) {
            EXPECT_FALSE(reader.failed()) << c.name << ": " << reader.error();
        } else {
            EXPECT_TRUE(reader.failed()) << c.name;
            EXPECT_NE(reader.error().find("Level7.json"), std::string::npos) << c.name;
            EXPECT_NE(reader.error().find(c.field), std::string::npos) << c.name << ": " << reader.error();
        }
    }
    LevelDetails::ground = before;
}

// ---- records that will not do ----

struct BadRecordCase {
    const char* name;
    // A function, so the text is built when the test runs and each pass of the loop gets a fresh
    // one.
    std::function<std::string()> record;  // "" = no file
    std::vector<std::string> named;       // what the error names
};

class BadRecord : public LevelFixture, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadRecord, NamesFileAndFieldWritesNothingAndGoesBack) {
    const BadRecordCase& c = GetParam();
    // The pass without quitting goes first, so its check that no quit was requested is not
    // affected by the request in the second pass.
    for (bool quit : {false, true}) {
        LevelSpawner::quitOnBadRecord = quit;
        std::filesystem::path store = assets / "prefs.json";
        LevelOptions o;
        o.levelNo = 7;
        o.record = c.record();
        // Opens the store on a file that does not exist yet, after the world has emptied it.
        // Anything saved from then on would create the file, which is what the check below looks
        // for.
        o.before = [&] { Prefs::Open(store); };
        Open(o);
        for (const std::string& part : c.named) EXPECT_TRUE(Log::Contains(part)) << part;
        // Gives the change to the menu scene, and any late save, a few frames to happen before the
        // checks.
        Step(3);
        EXPECT_FALSE(std::filesystem::exists(store)) << "something was saved";
        EXPECT_EQ(Prefs::HasKey(keys::Addlevel), false);
        if (quit) {
            EXPECT_TRUE(Application::quitRequested());
            EXPECT_EQ(Application::exitCode(), 1);
        } else {
            // The empty scene that the fixture registers beside the level, so its name shows that
            // the load took place.
            EXPECT_EQ(SceneName(), "MenuScene");
            EXPECT_FALSE(Application::quitRequested());
        }
        // Closes the store before the next pass opens the same path again.
        Prefs::Close();
    }
}

// The record text goes wrong in a different way in each case. Where a field is at fault both file
// and field must be named; a missing or unreadable file has no field, so the file name is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecord,
    ::testing::Values(BadRecordCase{"Missing", [] { return std::string(); }, {"LevelDetails/Level7.json"}},
                      BadRecordCase{"NoTimer",
                                    [] {
                                        nlohmann::json r = Record();
                                        r.erase("timer");
                                        return r.dump();
                                    },
                                    {"Level7.json", "timer"}},
                      BadRecordCase{"HealthNotANumber",
                                    [] {
                                        nlohmann::json r = Record({{Spot({1, 0, 1}, 0, 40)}});
                                        // The key is present but holds a string, so this tests the
                                        // type check and not the one for a missing field.
                                        r["Enemy1"][0]["health"] = "lots";
                                        return r.dump();
                                    },
                                    {"Level7.json", "health"}},
                      BadRecordCase{"NotJson", [] { return std::string("{ \"timer\": "); }, {"Level7.json"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sq::test
