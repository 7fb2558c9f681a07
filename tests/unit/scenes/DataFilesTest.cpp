// The designer's data files: a file that is missing or wrong is refused whole, with one error naming the file
// and the field; a good one is read once; the level-complete card shows the coins the level pays.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/HitFeel.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayTuning.h"
#include "menus/LevelSelControler.h"
#include "menus/MenuTuning.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/ui/Text.h"
#include "progress/Constants.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/StreetLife.h"
#include "scenes/level/GameplayScene.h"
#include "scenes/level/LevelAppearance.h"
#include "scenes/level/ParticlePresets.h"
#include "scenes/menus/MainMenuKit.h"
#include "store/StoreData.h"
#include "support/Paths.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

namespace fs = std::filesystem;

// The game's own data, copied so that a test can spoil one file; the resources read from the copy.
struct DataCopy {
    // Owns the folder that holds the copy, so the spoiled files exist only as long as this object.
    test::TempDir dir;
    DataCopy() {
        // Copies the whole tree but does not yet point the resources at it. Spoil does that; a
        // test that edits the copy by hand has to call SetRoot itself.
        fs::copy(sq::test::AssetsDir(), dir.path, fs::copy_options::recursive);
        // Errors captured by earlier tests are dropped, so that a count of exactly one error can
        // be expected after a single faulty load.
        Log::ClearCaptured();
    }
    // A destructor's body runs before the members are destroyed, so the resources are back on the
    // shipped data before the temporary folder's own destructor runs.
    ~DataCopy() { Resources::SetRoot(sq::test::AssetsDir()); }
    // A JSON merge patch onto the shipped file, or nullptr to remove the file.
    void Spoil(const std::string& file, const char* patch) {
        const fs::path at = dir.path / file;
        // The null check must come first, since the other branch parses the patch as text.
        if (!patch) {
            fs::remove(at);
        } else {
            // The temporary input stream is closed at the end of this statement, before the same
            // path is opened for writing.
            nlohmann::json j = nlohmann::json::parse(std::ifstream(at));
            // A merge patch merges objects key by key, removes a key whose value is null, and
            // replaces a list as a whole. So {"streets": null} tests a missing field, and a patch
            // with one preset leaves a list of just that one preset.
            j.merge_patch(nlohmann::json::parse(patch));
            // The temporary output stream closes at the end of this statement, so the text is on
            // disk before a loader opens the file.
            std::ofstream(at) << j.dump();
        }
        // Setting the root, even to the same folder, makes the loaders read their files again;
        // without it a loader could answer from what it read earlier.
        Resources::SetRoot(dir.path);
    }
};

// Each row spoils one file in one way, loads it twice, and looks for one error that names the
// place.
TEST(DataFiles, AFaultyFileIsRefusedWithOneErrorNamingFileAndField) {
    // Each loader is reduced to whether it returned data. The rows of the table hold references to
    // these objects, so they must live as long as the table does.
    const std::function<bool()> play = [] { return PlayTuning::Load() != nullptr; };
    const std::function<bool()> particles = [] { return ParticlePresets::Load() != nullptr; };
    const std::function<bool()> city = [] { return CityLayout::Load() != nullptr; };
    const std::function<bool()> store = [] { return StoreData::Read() != nullptr; };
    // A null patch removes the file, and then the error need only name the file. The other rows
    // name the field by its path, with list entries counted from 0: two presets named "Blood" are
    // reported at presets[1], the second of them.
    const struct {
        const char* file;
        const char* patch;
        const std::function<bool()>& load;
        // A part of the message, not the whole of it, so a row may leave out the file name or the
        // end of the sentence.
        const char* error;
    } cases[] = {
        {"play.json", nullptr, play, "play.json"},
        {"play.json", R"({"countdown": {"startDelay": "one"}})", play,
         R"(play.json: field "countdown.startDelay": expected a number)"},
        {"play.json", R"({"endings": {"coinsPerCompletedLevel": null}})", play,
         R"(field "endings.coinsPerCompletedLevel": missing)"},
        {"play.json", R"({"endings": {"coinsPerCompletedLevel": -5}})", play,
         R"(field "endings.coinsPerCompletedLevel": must be between 0 and 2147483647)"},
        {"play.json", R"({"hud": {"levelComplete": "done"}})", play,
         R"(field "hud.levelComplete": expected an object)"},
        {"play.json", R"({"actions": {"killerOffAt": 0.5}})", play,
         R"(field "actions.killerOffAt": must not come before holdColliderOffAt)"},
        {"store.json", R"({"monsters": [{"name": "Ogre", "price": 0}]})", store,
         R"(store.json: field "monsters[0].health": missing)"},
        {"store.json",
         R"({"monsters": [{"name": "Ogre", "price": 0, "health": 0, "punchDamage": 1, "kickDamage": 1,
             "specialRadius": 5}]})",
         store, R"(field "monsters[0].health": must be between 1 and 1000000)"},
        {"store.json",
         R"({"monsters": [{"name": "Ogre", "price": 0, "health": 9, "punchDamage": 1, "kickDamage": -1,
             "specialRadius": 5}]})",
         store, R"(field "monsters[0].kickDamage": must be between 0 and 1000000)"},
        {"store.json",
         R"({"monsters": [{"name": "Ogre", "price": 0, "health": 9, "punchDamage": 1, "kickDamage": 1,
             "specialRadius": 0}]})",
         store, R"(field "monsters[0].specialRadius": must be between 0.1 and 50 m)"},
        {"play.json", R"({"enemies": []})", play,
         R"(play.json: field "enemies": must hold exactly 5 entries)"},
        {"particles.json", nullptr, particles, "particles.json"},
        {"particles.json", R"({"presets": {"name": "Blood"}})", particles,
         R"(field "presets": expected a list)"},
        {"particles.json", R"({"presets": [{"name": "Blood", "emisionRate": 400}]})", particles,
         R"(particles.json: field "presets[0].emisionRate": not a known field)"},
        {"particles.json", R"({"presets": [{"name": "Blood", "startColor": [1, 0, 0]}]})", particles,
         R"(field "presets[0].startColor": must hold exactly 4 entries)"},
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
        // Made anew for each row, so one row's damage and its logged error do not carry over to
        // the next.
        DataCopy data;
        data.Spoil(c.file, c.patch);
        // The first call reads the file and refuses it whole: no data comes back, although just
        // one field is wrong.
        EXPECT_FALSE(c.load());
        // The second call must refuse as well without logging again, which the count below proves:
        // a loader that forgot its failure would leave two errors.
        EXPECT_FALSE(c.load()) << "a refused file stays refused";
        // Asserted and not just expected, because the failure message below takes the last
        // captured entry, which has to exist.
        ASSERT_EQ(Log::Count("", LogLevel::Error), 1) << "one error, however often it is asked for";
        EXPECT_TRUE(Log::Contains(c.error)) << Log::Captured().back().text;
    }
}

// Every designer number has its bounds: values that parse but no level could live with (a street car as wide
// as the city, a building a million metres off, two characters of one name) are refused as a wrong kind is.
TEST(DataFiles, FarOutValuesAreRefusedNamingFileFieldAndEntry) {
    using Load = std::function<bool()>;
    // The loaders are wrapped to the same form, so one loop can serve files read by quite
    // different classes. As above, the table refers to these objects and must not outlive them.
    const Load play = [] { return PlayTuning::Load() != nullptr; };
    const Load city = [] { return CityLayout::Load() != nullptr; };
    const Load street = [] { return StreetTuning::Load() != nullptr; };
    const Load store = [] { return StoreData::Read() != nullptr; };
    const Load menus = [] { return MenuTuning::Get() != nullptr; };
    const Load mainmenu = [] { return MainMenuData::Load() != nullptr; };
    // This one already answers with true or false, so there is no pointer to compare.
    const Load appearance = [] { return LevelAppearanceReadable(); };
    const Load particles = [] { return ParticlePresets::Load() != nullptr; };
    const Load feel = [] { return FeelTuning::Load() != nullptr; };
    // Six characters, the third of them named as `third`, priced `price`.
    auto characters = [](const char* third, const char* price) {
        std::string list;
        // The third entry alone takes the arguments; the others are named after their position and
        // cost 0. Called with "2" and "600", the names run 1, 2, 2, 4, 5, 6, so the clash is
        // reported at characters[2]. The monster index is i - 1, from 0 to 5.
        for (int i = 1; i <= 6; ++i)
            list += fmt::format(R"({}{{"name": "{}", "monster": {}, "price": {}}})", i > 1 ? ", " : "",
                                i == 3 ? third : std::to_string(i), i - 1, i == 3 ? price : "0");
        // The price was inserted without quotes, so it reaches the loader as a JSON number: "1.5"
        // becomes 1.5, which is refused as not whole, and not as text.
        return R"({"characters": [)" + list + "]}";
    };
    // 2147483648 is one more than the largest 32-bit int. It must be refused as not fitting a
    // whole number of 32 bits, while -1 fits and is refused by the range check instead.
    const std::string twoOfOneName = characters("2", "600"), wholePrice = characters("3", "1.5"),
                      negativePrice = characters("3", "-1"), pastInt = characters("3", "2147483648");
    // The rows cover the ways a number can be out of place: below or above its bounds, too large
    // for its type, or within its own bounds but at odds with another field. A footprint edge at
    // 100 passes the limit of 150 m, yet is refused because it lies outside the district.
    const struct {
        const char* file;
        // Held as a string and not as a bare pointer, because some patches are put together at run
        // time by the lambda above.
        std::string patch;
        const Load& load;
        // Some rows stop after the field's path, so they check which field was named and leave the
        // wording of the bound open.
        const char* error;
    } cases[] = {
        {"street.json", R"({"queue": {"radius": 1e9}})", street,
         R"(street.json: field "queue.radius": must be between 0.1 and 2 m)"},
        {"street.json", R"({"queue": {"radius": 2147483648}})", street, R"(field "queue.radius": must be)"},
        {"street.json", R"({"queue": {"speed": 0}})", street, R"(field "queue.speed": must be between 0.1)"},
        {"street.json", R"({"light": {"greenSeconds": 1e30}})", street, R"(field "light.greenSeconds")"},
        {"street.json", R"({"fire": {"range": -1}})", street, R"(field "fire.range": must be between 0)"},
        {"city.json", R"({"buildings": [{"footprint": [-1e9, 0, 1, 1], "height": 9, "style": 0}]})", city,
         R"(city.json: field "buildings[0].footprint[0]": must be between -150 and 150 m)"},
        {"city.json", R"({"buildings": [{"footprint": [0, 0, 2147483648, 1], "height": 9, "style": 0}]})",
         city, R"(field "buildings[0].footprint[2]": must be between)"},
        {"city.json", R"({"buildings": [{"footprint": [0, 0, 100, 1], "height": 9, "style": 0}]})", city,
         R"(field "buildings[0].footprint": must lie inside the district (halfExtent))"},
        {"city.json", R"({"buildings": [{"footprint": [0, 0, 1, 1], "height": 1e9, "style": 0}]})", city,
         R"(field "buildings[0].height": must be between 0.5 and 200 m)"},
        {"city.json", R"({"buildings": [{"footprint": [0, 0, 1, 1], "height": 9, "style": 2147483647}]})",
         city, R"(field "buildings[0].style": must be between 0 and 3)"},
        {"city.json", R"({"buildings": [{"footprint": [0, 0, 1, 1, 5], "height": 9, "style": 0}]})", city,
         R"(field "buildings[0].footprint": must hold exactly 4 entries)"},
        {"city.json", R"({"halfExtent": 1e9})", city, R"(field "halfExtent": must be between 10 and 150 m)"},
        {"city.json", R"({"roadHalfWidth": 0})", city,
         R"(field "roadHalfWidth": must be between 1 and 20 m)"},
        {"store.json", twoOfOneName, store, R"(store.json: field "characters[2].name": "2" is named twice)"},
        {"store.json",
         R"({"monsters": [{"name": "Ogre", "price": 0, "health": 9, "punchDamage": 1, "kickDamage": 1,
                           "specialRadius": 5},
                          {"name": "Ogre", "price": 5, "health": 9, "punchDamage": 1, "kickDamage": 1,
                           "specialRadius": 5}]})",
         store, R"(field "monsters[1].name": "Ogre" is named twice)"},
        {"store.json", R"({"characters": [{"name": "1", "monster": 0, "price": 0}]})", store,
         R"(store.json: field "characters": must hold exactly 6 entries)"},
        {"store.json", wholePrice, store, R"(field "characters[2].price": expected a whole number)"},
        {"store.json", negativePrice, store,
         R"(field "characters[2].price": must be between 0 and 2147483647)"},
        {"store.json", pastInt, store, R"(field "characters[2].price": expected a whole number (32 bits))"},
        {"store.json", R"({"monsters": [{"name": "Ogre", "price": -2000}]})", store,
         R"(field "monsters[0].price": must be between 0 and 2147483647)"},
        {"store.json", R"({"turntableDegreesPerSecond": 1e20})", store,
         R"(field "turntableDegreesPerSecond")"},
        {"menus.json", R"({"waits": {"levelLoadDelay": 1e9}})", menus,
         R"(menus.json: field "waits.levelLoadDelay": must be between 0 and 60 seconds)"},
        {"menus.json", R"({"rewards": {"share": -1}})", menus, R"(field "rewards.share": must be between 0)"},
        {"menus.json", R"({"texts": {"modeNames": ["A"]}})", menus,
         R"(field "texts.modeNames": must hold exactly 4 entries)"},
        {"mainmenu.json", R"({"levelCount": 2147483647})", mainmenu,
         R"(mainmenu.json: field "levelCount": must be between 1 and 40)"},
        {"mainmenu.json", R"({"loadingFillPerSecond": 1e-30})", mainmenu, R"(field "loadingFillPerSecond")"},
        {"mainmenu.json", R"({"titlePulse": {"seconds": 0}})", mainmenu, R"(field "titlePulse.seconds")"},
        {"mainmenu.json", R"({"environmentMonster": -1})", mainmenu, R"(field "environmentMonster")"},
        {"appearance.json", R"({"roads": []})", appearance,
         R"(appearance.json: field "roads": must hold 4 to 16 entries)"},
        {"appearance.json", R"({"statueLooks": [{"name": "S", "colour": [9, 0, 0]}]})", appearance,
         R"(field "statueLooks": must hold 6 to 64 entries)"},
        {"particles.json", R"({"presets": [{"name": "Blood", "maxParticles": 1000000000}]})", particles,
         R"(particles.json: field "presets[0].maxParticles": must be between 1 and 1000)"},
        {"particles.json", R"({"presets": [{"name": "Blood", "emissionRate": 1e12}]})", particles,
         R"(field "presets[0].emissionRate": must be between 0 and 10000 a second)"},
        {"particles.json", R"({"presets": [{"name": "Blood", "direction": [0, 1e9, 0]}]})", particles,
         R"(field "presets[0].direction": must be between -1 and 1)"},
        {"particles.json", R"({"presets": [{"name": "Blood"}]})", particles,
         R"(particles.json: field "presets": must hold the preset "WreckSmoke")"},
        {"play.json", R"({"effects": {"shockWaveSeconds": 1e9}})", play,
         R"(play.json: field "effects.shockWaveSeconds": must be between 0 and 60 seconds)"},
        {"store.json",
         R"({"monsters": [{"name": "Ogre", "price": 0, "health": 1e12, "punchDamage": 1, "kickDamage": 1,
                           "specialRadius": 5}]})",
         store, R"(store.json: field "monsters[0].health": must be between 1 and 1000000)"},
        {"play.json", R"({"countdown": {"startDelay": 1e30}})", play, R"(field "countdown.startDelay")"},
        {"feel.json", R"({"shake": {"maxOffset": 1e9}})", feel,
         R"(feel.json: field "shake.maxOffset": must be between 0 and 2 m)"},
        {"feel.json", R"({"hitStopFrames": {"blow": 2147483647}})", feel, R"(field "hitStopFrames.blow")"},
        {"feel.json", R"({"breaking": {"pieceSize": 0}})", feel, R"(field "breaking.pieceSize")"},
        {"feel.json", R"({"breaking": {"maxChunks": 1e12}})", feel, R"(field "breaking.maxChunks")"},
        {"play.json", R"({"endings": {"coinsPerCompletedLevel": 2147483648}})", play,
         R"(field "endings.coinsPerCompletedLevel": expected a whole number (32 bits))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.patch);
        // A fresh copy for each row, with the captured log cleared, so the error counted below
        // belongs to this row's file.
        DataCopy data;
        data.Spoil(c.file, c.patch.c_str());
        // One load is enough here; the test above covers asking again after a refusal.
        EXPECT_FALSE(c.load());
        // A value out of bounds must give one error and stop there, without further complaints
        // about fields that follow from it.
        ASSERT_EQ(Log::Count("", LogLevel::Error), 1);
        EXPECT_TRUE(Log::Contains(c.error)) << Log::Captured().back().text;
    }
}

// A colour part outside 0 to 1 in a full list of looks.
TEST(DataFiles, ALookOutsideItsColoursIsRefused) {
    DataCopy data;
    // The file is edited by hand, because a merge patch replaces lists whole and so cannot reach a
    // single entry. The stream is closed again before the file is written below.
    nlohmann::json j = nlohmann::json::parse(std::ifstream(data.dir.path / "appearance.json"));
    // Only the middle part, 2, is out of bounds, and the rest of the list stays as shipped. The
    // checks on the number of entries therefore still pass, and the error has to name entry 16.
    j["enemyOutfits"][16]["colour"] = {0.5, 2, 0.5};
    std::ofstream(data.dir.path / "appearance.json") << j.dump();
    // Spoil was not used, so the resources have to be pointed at the edited copy here.
    Resources::SetRoot(data.dir.path);
    EXPECT_FALSE(LevelAppearanceReadable());
    EXPECT_TRUE(Log::Contains(R"(appearance.json: field "enemyOutfits[16].colour": must be between 0 and 1)"))
        << Log::Captured().back().text;
}

// Follows one loaded object through three stages: asked for again, its file removed, and the
// resources pointed at the folder once more.
TEST(DataFiles, AGoodFileIsReadOnceAndKeptUntilTheRootChanges) {
    DataCopy data;
    // The copy is still unspoiled, so this load succeeds and gives the pointer that the later
    // checks compare with.
    Resources::SetRoot(data.dir.path);
    const PlayTuning* first = PlayTuning::Load();
    ASSERT_NE(first, nullptr);
    // With the file gone, a second read could not succeed, so getting the same pointer back shows
    // that the data came from memory.
    fs::remove(data.dir.path / "play.json");
    EXPECT_EQ(PlayTuning::Load(), first) << "no second read";
    // The city file is just a means here: Spoil sets the root again, and play.json, removed above,
    // is then looked for and not found.
    data.Spoil("city.json", nullptr);  // pointing the resources at the folder again reads it again
    EXPECT_EQ(PlayTuning::Load(), nullptr);
    // The old object must outlive the change of root, because code that took the pointer earlier
    // may still read from it. A loader that freed its data on SetRoot would leave such a pointer
    // dangling.
    EXPECT_EQ(first->hud.victory, "VICTORY!") << "what was read before stays valid";
}

TEST(DataFiles, AnUnknownParticlePresetEndsTheStepThatAskedForIt) {
    ParticleSystem p;
    // An unknown name has to throw and not return quietly, so the caller cannot go on with a
    // particle system that was never set up.
    EXPECT_THROW(ParticlePresets::Apply("NoSuchSpray", p), MissingReference);
}

// The card's figure comes from the value that pays the level, so a designer who changes one changes both.
TEST(DataFiles, LevelCompleteCardShowsTheCoinsTheLevelPays) {
    DataCopy data;
    // The rest of play.json stays as it is, so the card and the payment can both get 1500 only by
    // reading this field.
    data.Spoil("play.json", R"({"endings": {"coinsPerCompletedLevel": 1500}})");
    Constants::ResetForRun();
    // The level number is a static shared with other tests, so its old value is kept and put back.
    const int before = LevelSelControler::Level_No;
    // Has to be set before the world is made, because the constructor builds the gameplay scene
    // from it.
    LevelSelControler::Level_No = 2;
    test::TestWorld world(BuildGameplay);
    // Put back as soon as the scene is built and before the checks, so a failing check cannot
    // leave the wrong level behind.
    LevelSelControler::Level_No = before;
    // The panels' object is found by name and the text by its path below it, so renaming or moving
    // the screen, the card or the line breaks this lookup.
    auto* line = world.scene()
                     .Find("Panels")
                     ->transform()
                     .Find("LevelCompleteScreen/Card/Line")
                     ->gameObject()
                     .GetComponent<Text>();
    // The whole sentence is compared, so a change to its wording needs a change here as well as in
    // the data.
    EXPECT_EQ(line->text(), "The street is yours. +1500 coins");
    // Ends the level by a direct call, without playing it, so the coins counted next come from
    // completing the level and not from a fight.
    world.scene().FindObjectOfType<GameManager>()->LevelComplete();
    // The stored total is compared outright and not as a gain, so the test depends on the purse
    // being empty when it starts.
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 1500);
}

}  // namespace
}  // namespace sq
