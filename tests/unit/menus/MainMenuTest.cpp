// The alternative menu as the game builds it, in this process: what it writes and shows when it opens, the
// title's pulse, the missions' content and the screens' back buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "menus/LevelIndex.h"
#include "menus/Menu.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Links.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/Keys.h"
#include "scenes/SceneList.h"
#include "scenes/menus/MainMenuKit.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace sq {
namespace {

// The real "MainMenu" scene is booted through Engine and run in frames of this length, and the
// tests call the handlers of Menu directly and read its fields, the stored values and the scene
// paths. SetUp prepares the assets, settings and scene list; Open then boots the scene and fills
// in the menu pointer, which has to happen before Run or any use of menu. Values that the menu
// reads as it opens are stored before Open. The last test works without the fixture and feeds
// spoiled copies of mainmenu.json to the loader and to both scenes.
constexpr double kFrame = 1.0 / 60;

class MainMenu : public ::testing::Test {
protected:
    // Clears what earlier tests left in the process-wide stores. The resource root has to be set
    // before MainMenuData::Load, which reads mainmenu.json from there. The settings path that does
    // not exist leaves just the values from the assets in force.
    void SetUp() override {
        Prefs::Close();
        Constants::ResetForRun();
        Resources::SetRoot(sq::test::AssetsDir());
        Settings::Load(sq::test::AssetsDir(), "/nonexistent/settings.json");
        data = *MainMenuData::Load();
        RegisterScenes(engine.scenes());
    }
    // Each call boots the scene anew, so the pointer is looked up again and one kept from an
    // earlier call must not be used. Passing true finds the Menu even on an inactive object.
    void Open() {
        engine.Boot("MainMenu");
        menu = engine.scene().FindObjectOfType<Menu>(true);
        ASSERT_NE(menu, nullptr);
    }
    // Counts unscaled time, so it also ends when the time scale is 0. Half a frame is taken off so
    // that rounding in the summed time cannot add a frame: Run(kFrame) makes exactly one, and
    // Run(1.0) makes 60.
    void Run(double seconds) {
        const double until = Time::unscaledTime() + seconds - kFrame / 2;
        while (Time::unscaledTime() < until) engine.Frame(kFrame);
    }
    // A path that is not found also gives false, so a false alone does not prove that the object
    // exists.
    bool Shown(const char* path) {
        GameObject* o = engine.scene().Find(path);
        return o && o->activeInHierarchy();
    }

    Engine engine;
    MainMenuData data;
    Menu* menu = nullptr;
};

TEST_F(MainMenu, OpensBehindItsCoverWithTheWalletAndOwnsTheFirstCharacter) {
    for (std::optional<int> reward : {std::optional<int>{}, std::optional<int>{250}}) {
        // Empties the store, so that the second pass does not start with what the first one wrote.
        // Without a reward the wallet must read 100, with one the reward itself.
        Prefs::DeleteAll();
        if (reward) GameData::SetRewardCoin(*reward);
        Open();
        Run(kFrame);
        EXPECT_EQ(menu->Wallet->text(), reward ? "$ 250" : "$ 100");
        EXPECT_EQ(Prefs::GetInt(keys::P("1")), 1);
        EXPECT_TRUE(menu->menuMusic->isPlaying());
        // The cover's bar runs while it is up, and the cover goes after its wait with the bar emptied.
        Run(1.0 - kFrame);
        // With the single frame from before, exactly one second has passed here, and the bar is
        // half full.
        EXPECT_EQ(menu->loadingText->text(), "50%");
        // Together the three runs last the cover's wait plus one frame.
        Run(data.loadingCoverSeconds - 1.0 + kFrame);
        EXPECT_FALSE(menu->loadingPanel->activeSelf());
        EXPECT_FLOAT_EQ(menu->loadingBar->fillAmount(), 0.f);
    }
}

TEST_F(MainMenu, MusicStaysOffWhenThePlayerTurnedItOff) {
    // A stored 1 means that the music is off; with no value stored it plays, as the test above
    // shows. It is written before Open because the menu decides this as it starts.
    Prefs::SetInt(keys::music, 1);
    Open();
    Run(kFrame);
    EXPECT_FALSE(menu->menuMusic->isPlaying());
}

TEST_F(MainMenu, TheTitleKeepsPulsingAlsoOnAPausedClock) {
    Open();
    Run(kFrame);
    const float pulse = data.titlePulseSeconds;
    for (float scale : {1.f, 0.f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        // Over several whole pulses the title reaches its full size and comes back near its own.
        float smallest = 10, largest = 0;
        // Measured on the unscaled clock, since at scale 0 the game time stands still and the loop
        // would not end. Four pulse lengths are enough to meet both ends of the movement wherever
        // in the pulse the loop begins.
        const double until = Time::unscaledTime() + 4 * pulse;
        while (Time::unscaledTime() < until) {
            engine.Frame(kFrame);
            Vec3 s = menu->title->transform().localScale();
            EXPECT_FLOAT_EQ(s.x, s.y);
            smallest = std::min(smallest, s.x);
            largest = std::max(largest, s.x);
        }
        // Frames only sample the pulse and may miss its exact peak, hence the tolerance.
        EXPECT_NEAR(largest, data.titlePulseScale, 0.01f);
        EXPECT_NEAR(smallest, 1.f, 0.01f);
    }
}

TEST_F(MainMenu, AMissionShowsItsOwnContentOnTheLevelScreenAndStoresTheMode) {
    Open();
    Run(data.loadingCoverSeconds + kFrame);
    struct Case {
        int value;
        int shown;  // 0: none
        int mode;   // what "mode" holds afterwards
    };
    // The order matters. Choosing 1 after 2 shows that the earlier content is hidden again, and 5
    // and 0 come after 4 so that the mode can be seen to keep its last valid value, 4.
    const Case cases[] = {{2, 2, 2}, {1, 1, 1}, {4, 4, 4}, {5, 0, 4}, {0, 0, 4}};
    const Ref<GameObject>* content[] = {&menu->Mission1, &menu->Mission2, &menu->Mission3, &menu->Mission4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Back from the level screen to the missions, as a player goes between two choices.
        menu->LevelSelectionScreen->SetActive(false);
        menu->MissionSelectionScreen->SetActive(true);
        // For a value without content, what the previous case showed is hidden by hand first. The
        // check below then tells whether the press turned any content on.
        if (c.shown == 0)
            for (auto* m : content) (*m)->SetActive(false);
        menu->OnMissionPressed(c.value);
        EXPECT_EQ(Constants::selectedMission, c.value);
        EXPECT_TRUE(menu->LevelSelectionScreen->activeSelf());
        EXPECT_FALSE(menu->MissionSelectionScreen->activeSelf());
        for (int i = 1; i <= 4; ++i) EXPECT_EQ((*content[i - 1])->activeSelf(), i == c.shown) << i;
        EXPECT_EQ(Prefs::GetInt(keys::mode), c.mode);
    }
}

TEST_F(MainMenu, BackButtonsStepBackOneScreenAndAnyOtherNameOnlyClicks) {
    Open();
    Run(data.loadingCoverSeconds + kFrame);
    menu->OnPlayBtnPressed();
    EXPECT_FALSE(Shown("Menu/MenuBG"));
    EXPECT_FALSE(Shown("Menu/PlayBtn"));
    EXPECT_TRUE(menu->PlayerSelectionScreen->activeSelf());

    using Screen = Ref<GameObject> Menu::*;
    struct Case {
        const char* panel;
        Screen before;  // shown when the back button is pressed
        Screen after;   // shown afterwards, `before` hidden
    };
    // The rows walk the whole way back, from levels to missions to characters to the menu
    // background, which the play button hid above.
    const Case cases[] = {
        {"LevelSelection", &Menu::LevelSelectionScreen, &Menu::MissionSelectionScreen},
        {"MissionSelection", &Menu::MissionSelectionScreen, &Menu::PlayerSelectionScreen},
        {"PlayerSelection", &Menu::PlayerSelectionScreen, &Menu::menuBG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // Only the screen under test is left on, so an `after` that is one of these screens must
        // have been shown by the press itself.
        for (Screen screen :
             {&Menu::LevelSelectionScreen, &Menu::MissionSelectionScreen, &Menu::PlayerSelectionScreen})
            (menu->*screen)->SetActive(screen == c.before);
        // Silenced first, so that a playing sound can only come from this press.
        menu->ButtonClickSound->Stop();
        menu->OnBackBtnPressed(c.panel);
        EXPECT_TRUE(menu->ButtonClickSound->isPlaying());
        EXPECT_FALSE((menu->*c.before)->activeInHierarchy());
        EXPECT_TRUE((menu->*c.after)->activeInHierarchy());
    }
    EXPECT_TRUE(Shown("Menu/PlayBtn"));
    EXPECT_TRUE(Shown("Menu/MenuBG/Title"));
    EXPECT_TRUE(menu->Wallet->enabled());

    menu->ButtonClickSound->Stop();
    // "Store" is in none of the rows above: the press must make its sound and leave the screens as
    // they are.
    menu->OnBackBtnPressed("Store");
    EXPECT_TRUE(menu->ButtonClickSound->isPlaying());
    EXPECT_TRUE(Shown("Menu/PlayBtn"));
    EXPECT_FALSE(menu->PlayerSelectionScreen->activeSelf());
}

TEST_F(MainMenu, ALinkWithoutAnAddressLogsAnErrorAndOpensNothing) {
    test::TempDir dir;
    dir.Write("settings.json", R"({"MenuRateUsAddress": ""})");
    Settings::Load(sq::test::AssetsDir(), dir.File("settings.json"));
    std::vector<std::string> opened;
    Links::SetHeadless(false);
    // Records each address instead of opening it. The comma expression stores the address and then
    // reports success.
    Links::SetOpener([&](const std::string& a) { return opened.push_back(a), true; });
    Open();
    // Cleared after the menu has opened, so the message found below comes from the two calls and
    // not from the start.
    Log::ClearCaptured();
    menu->OnRateUs();
    menu->MoreApps();
    // The opener captures a local vector by reference and Links is shared by the whole process, so
    // both settings are put back before the test ends.
    Links::SetOpener({});
    Links::SetHeadless(true);
    EXPECT_TRUE(Log::Contains("MenuRateUsAddress"));
    // Two links were pressed and one arrived. The size is asserted because the next line reads the
    // first element.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Settings::Get("MenuMoreAppsAddress"));
}

}  // namespace
}  // namespace sq

namespace sq {
namespace {

TEST(MainMenuData, ABadFileNamesItsFieldAndTheMenuDoesNotOpen) {
    std::ifstream in(std::string(sq::test::AssetsDir()) + "/mainmenu.json");
    const nlohmann::json good = nlohmann::json::parse(in);
    struct Case {
        const char* field;  // named in the error
        std::function<void(nlohmann::json&)> spoil;
    };
    // The cases cover a missing field, a wrong type, a number out of range, a list that is one
    // entry short and a missing nested key, which the error names with its dotted path.
    const Case cases[] = {
        {"title", [](nlohmann::json& j) { j.erase("title"); }},
        {"loadingSceneSeconds", [](nlohmann::json& j) { j["loadingSceneSeconds"] = "soon"; }},
        {"levelCount", [](nlohmann::json& j) { j["levelCount"] = 0; }},
        {"missions", [](nlohmann::json& j) { j["missions"].erase(3); }},
        {"buttons.yes", [](nlohmann::json& j) { j["buttons"].erase("yes"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        test::TempDir dir;
        // Each case spoils a fresh copy, so exactly one thing is wrong with the file.
        nlohmann::json bad = good;
        c.spoil(bad);
        dir.Write("mainmenu.json", bad.dump());
        Resources::SetRoot(dir.path);
        Log::ClearCaptured();
        EXPECT_FALSE(MainMenuData::Load());
        EXPECT_TRUE(Log::Contains("mainmenu.json"));
        EXPECT_TRUE(Log::Contains(c.field));
        // Neither scene of the alternative menu opens half made: the run ends with code 1.
        for (const char* scene : {"MainMenu", "LoadingScene"}) {
            Prefs::Close();
            // Clears the quit request and exit code left by the scene before. Without this the
            // second scene would pass on the result of the first.
            Application::Reset();
            Engine engine;
            RegisterScenes(engine.scenes());
            engine.Boot(scene);
            engine.Frame(1.0 / 60);
            EXPECT_EQ(engine.scene().Find("Menu/PlayBtn"), nullptr) << scene;
            EXPECT_TRUE(Application::quitRequested()) << scene;
            EXPECT_EQ(Application::exitCode(), 1) << scene;
        }
        Application::Reset();
    }
    // The root still points at the last case's temporary directory, so it is set back for the
    // tests that follow.
    Resources::SetRoot(sq::test::AssetsDir());
}

}  // namespace
}  // namespace sq
