// The designer's data files: a file that is missing or wrong is refused whole, with one error naming the file
// and the field; a good one is read once; the level-complete card shows the coins the level pays.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameplay/GameManager.h"
#include "gameplay/PlayTuning.h"
#include "menus/LevelSelControler.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/ui/Text.h"
#include "progress/Constants.h"
#include "scenes/CityLayout.h"
#include "scenes/GameplayScene.h"
#include "scenes/ParticlePresets.h"
#include "store/StoreData.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

namespace fs = std::filesystem;

// The game's own data, copied so that a test can spoil one file; the resources read from the copy.
struct DataCopy {
    test::TempDir dir;
    DataCopy() {
        fs::copy(SQ_ASSETS_DIR, dir.path, fs::copy_options::recursive);
        Log::ClearCaptured();
    }
    ~DataCopy() { Resources::SetRoot(SQ_ASSETS_DIR); }
    // A JSON merge patch onto the shipped file, or nullptr to remove the file.
    void Spoil(const std::string& file, const char* patch) {
        const fs::path at = dir.path / file;
        if (!patch) {
            fs::remove(at);
        } else {
            nlohmann::json j = nlohmann::json::parse(std::ifstream(at));
            j.merge_patch(nlohmann::json::parse(patch));
            std::ofstream(at) << j.dump();
        }
        Resources::SetRoot(dir.path);
    }
};

TEST(DataFiles, AFaultyFileIsRefusedWithOneErrorNamingFileAndField) {
    const std::function<bool()> play = [] { return PlayTuning::Load() != nullptr; };
    const std::function<bool()> particles = [] { return ParticlePresets::Load() != nullptr; };
    const std::function<bool()> city = [] { return CityLayout::Load() != nullptr; };
    const std::function<bool()> store = [] { return StoreData::Read() != nullptr; };
    const struct {
        const char* file;
        const char* patch;
        const std::function<bool()>& load;
        const char* error;
    } cases[] = {
        {"play.json", nullptr, play, "play.json"},
        {"play.json", R"({"countdown": {"startDelay": "one"}})", play,
         R"(play.json: field "countdown.startDelay": expected a number)"},
        {"play.json", R"({"endings": {"coinsPerCompletedLevel": null}})", play,
         R"(field "endings.coinsPerCompletedLevel": missing)"},
        {"play.json", R"({"endings": {"coinsPerCompletedLevel": -5}})", play,
         R"(field "endings.coinsPerCompletedLevel": must not be negative)"},
        {"play.json", R"({"hud": {"levelComplete": "done"}})", play,
         R"(field "hud.levelComplete": expected an object)"},
        {"play.json", R"({"actions": {"killerOffAt": 0.5}})", play,
         R"(field "actions.killerOffAt": must not come before holdColliderOffAt)"},
        {"store.json", R"({"monsters": [{"name": "Ogre", "price": 0}]})", store,
         R"(store.json: field "monsters[0].health": missing)"},
        {"store.json",
         R"({"monsters": [{"name": "Ogre", "price": 0, "health": 0, "punchDamage": 1, "kickDamage": 1,
             "specialRadius": 5}]})",
         store, R"(field "monsters[0].health": must be above 0)"},
        {"store.json",
         R"({"monsters": [{"name": "Ogre", "price": 0, "health": 9, "punchDamage": 1, "kickDamage": -1,
             "specialRadius": 5}]})",
         store, R"(field "monsters[0].kickDamage": must not be negative)"},
        {"store.json",
         R"({"monsters": [{"name": "Ogre", "price": 0, "health": 9, "punchDamage": 1, "kickDamage": 1,
             "specialRadius": 0}]})",
         store, R"(field "monsters[0].specialRadius": must be above 0)"},
        {"play.json", R"({"enemies": []})", play,
         R"(play.json: field "enemies": must list the five enemy kinds)"},
        {"particles.json", nullptr, particles, "particles.json"},
        {"particles.json", R"({"presets": {"name": "Blood"}})", particles,
         R"(field "presets": expected a list)"},
        {"particles.json", R"({"presets": [{"name": "Blood", "emisionRate": 400}]})", particles,
         R"(particles.json: field "presets[0].emisionRate": not a known field)"},
        {"particles.json", R"({"presets": [{"name": "Blood", "startColor": [1, 0, 0]}]})", particles,
         R"(field "presets[0].startColor": expected 4 numbers)"},
        {"particles.json", R"({"presets": [{"emissionRate": 3}]})", particles,
         R"(field "presets[0].name": missing)"},
        {"particles.json", R"({"presets": [{"name": "Blood"}, {"name": "Blood"}]})", particles,
         R"(field "presets[1].name": "Blood" is named twice)"},
        {"city.json", nullptr, city, "city.json"},
        {"city.json", R"({"streets": null})", city, R"(city.json: field "streets": missing)"},
        {"city.json", R"({"streets": [-40, "middle", 40]})", city,
         R"(field "streets[1]": expected a number)"},
        {"city.json", R"({"streets": [0, -40, 40]})", city,
         R"(field "streets": must run west to east, apart and inside the district)"},
        {"city.json", R"({"streets": [-40, 0, 68]})", city,
         R"(field "streets": must run west to east, apart and inside the district)"},
        {"city.json", R"({"plaza": [5, 5, 30, 35]})", city, R"(field "plaza": must be one of the blocks)"},
        {"city.json", R"({"buildings": [{"footprint": [0, 0, 1, 1], "height": "tall", "style": 0}]})", city,
         R"(field "buildings[0].height": expected a number)"},
        {"city.json", R"({"buildings": [{"footprint": [4, 0, 1, 1], "height": 9, "style": 0}]})", city,
         R"(field "buildings[0].footprint": must have its minimum below its maximum)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + (c.patch ? c.patch : "removed"));
        DataCopy data;
        data.Spoil(c.file, c.patch);
        EXPECT_FALSE(c.load());
        EXPECT_FALSE(c.load()) << "a refused file stays refused";
        ASSERT_EQ(Log::Count("", LogLevel::Error), 1) << "one error, however often it is asked for";
        EXPECT_TRUE(Log::Contains(c.error)) << Log::Captured().back().text;
    }
}

TEST(DataFiles, AGoodFileIsReadOnceAndKeptUntilTheRootChanges) {
    DataCopy data;
    Resources::SetRoot(data.dir.path);
    const PlayTuning* first = PlayTuning::Load();
    ASSERT_NE(first, nullptr);
    fs::remove(data.dir.path / "play.json");
    EXPECT_EQ(PlayTuning::Load(), first) << "no second read";
    data.Spoil("city.json", nullptr);  // pointing the resources at the folder again reads it again
    EXPECT_EQ(PlayTuning::Load(), nullptr);
    EXPECT_EQ(first->hud.victory, "VICTORY!") << "what was read before stays valid";
}

TEST(DataFiles, AnUnknownParticlePresetEndsTheStepThatAskedForIt) {
    ParticleSystem p;
    EXPECT_THROW(ParticlePresets::Apply("NoSuchSpray", p), MissingReference);
}

// The card's figure comes from the value that pays the level, so a designer who changes one changes both.
TEST(DataFiles, LevelCompleteCardShowsTheCoinsTheLevelPays) {
    DataCopy data;
    data.Spoil("play.json", R"({"endings": {"coinsPerCompletedLevel": 1500}})");
    Constants::ResetForRun();
    const int before = LevelSelControler::Level_No;
    LevelSelControler::Level_No = 2;
    test::TestWorld world(BuildGameplay);
    LevelSelControler::Level_No = before;
    auto* line = world.scene()
                     .Find("Panels")
                     ->transform()
                     .Find("LevelCompleteScreen/Card/Line")
                     ->gameObject()
                     .GetComponent<Text>();
    EXPECT_EQ(line->text(), "The street is yours. +1500 coins");
    world.scene().FindObjectOfType<GameManager>()->LevelComplete();
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 1500);
}

}  // namespace
}  // namespace sq
