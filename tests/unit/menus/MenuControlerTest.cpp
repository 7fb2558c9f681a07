// The menu scene's panels, the back key, the music switch and the coin labels, on the real scene.
#include <gtest/gtest.h>

#include <climits>

#include "MenuWorld.h"
#include "menus/MenuControler.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store/StoreManager.h"

namespace sq {
namespace {

using test::kLoading;
using test::kPanels;
using test::MenuWorld;

// These paths must match the scene's object names letter for letter, odd spellings and capitals
// included. kPanels is an inline variable defined in the included header, so it is initialised
// before them.
const std::string kMain = kPanels + "MenuPanel";
const std::string kQuit = kPanels + "QuitPanel";
const std::string kSettings = kPanels + "SettingPanel";
const std::string kPrivacy = kPanels + "PrivecyPanel";
const std::string kFreeCoins = kPanels + "freeCoinsPanel";
const std::string kStore = kPanels + "StorePanel";

// The store's own dialogue, opened as a message opens it.
GameObject& OpenStoreDialogue(MenuWorld& menu) {
    // The case that uses this clicks Play first, so the store is already open when it is looked up
    // here.
    StoreManager* store = menu.world().scene().FindObjectOfType<StoreManager>();
    EXPECT_TRUE(store && store->_DialoguePanel);
    GameObject& dialogue = *store->_DialoguePanel;
    dialogue.SetActive(true);
    return dialogue;
}

// One row of the back key table: how to reach a screen, how often to press, and which panels are
// shown or hidden once the quit cover's wait is over.
struct BackCase {
    const char* name;
    std::vector<std::string> clicks;  // how the screen is reached
    int presses;                      // back key presses, a frame apart
    bool dialogue;                    // the store's dialogue is open
    std::vector<std::string> shownAfterCover, hiddenAfterCover;
};

class BackKeyTable : public testing::TestWithParam<BackCase> {};

// Reaches the screen by real clicks, presses the key, waits out the cover and then compares the
// panels. The wait is the same for every row, so a quit started by mistake would show up as well.
TEST_P(BackKeyTable, TakesTheFirstCaseThatApplies) {
    const BackCase& c = GetParam();
    MenuWorld menu;
    for (const std::string& path : c.clicks) menu.Click(path);
    GameObject* dialogue = nullptr;
    if (c.dialogue) dialogue = &OpenStoreDialogue(menu);
    // Back steps one frame with Escape down and one with it up, so two presses are two separate
    // key strokes.
    for (int i = 0; i < c.presses; ++i) menu.Back();
    // Past the quit cover's wait, whatever the case started.
    menu.world().StepSeconds(MenuWorld::tuning().quitCoverDelay + test::TestWorld::kFrame);
    for (const std::string& p : c.shownAfterCover) EXPECT_TRUE(menu.Shown(p)) << p;
    for (const std::string& p : c.hiddenAfterCover) EXPECT_FALSE(menu.Shown(p)) << p;
    // The dialogue's own flag is checked rather than its visibility, so hiding the whole store
    // could not pass for closing the dialogue.
    if (dialogue) {
        EXPECT_FALSE(dialogue->activeSelf()) << "the back key closes the store's dialogue";
        EXPECT_TRUE(menu.Shown(kStore)) << "and only the dialogue";
    }
}

// On the main panel and in the settings the key leads to the quit panel; over the privacy notice
// it just closes the notice; in the store and on the free coins panel it leaves the panel open. In
// QuitTwiceWithinTheCover the second press comes two frames after the first, while the cover is
// still up, and must not cancel the quit panel. The lambda turns the row names into test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTable,
    testing::Values(
        BackCase{"Main", {}, 1, false, {kQuit}, {kMain, kLoading}},
        BackCase{"PrivacyOverMain", {kMain + "/PrivacyBtn"}, 1, false, {kMain}, {kPrivacy, kQuit, kLoading}},
        BackCase{"SettingsOpen", {kMain + "/SettingsBtn"}, 1, false, {kQuit}, {kSettings, kMain}},
        BackCase{"QuitTwiceWithinTheCover", {}, 2, false, {kQuit}, {kMain, kLoading}},
        BackCase{"StoreDialogue", {kMain + "/PlayBtn"}, 1, true, {kStore}, {kMain, kQuit}},
        BackCase{"StoreWithoutDialogue", {kMain + "/PlayBtn"}, 1, false, {kStore}, {kMain, kQuit}},
        BackCase{"FreeCoins", {kMain + "/FreeCoinsBtn"}, 1, false, {kFreeCoins}, {kMain, kQuit, kLoading}}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks both sides of the wait: the quit panel is still absent shortly before its end and present
// at its end.
TEST(BackKey, CoverShowsAtOnceAndTheQuitPanelAfterItsWait) {
    MenuWorld menu;
    menu.Back();
    EXPECT_TRUE(menu.Shown(kLoading));
    EXPECT_TRUE(menu.Shown(kMain)) << "the main panel stays beneath the cover";
    // Back has already run one frame after the one with the key press. Adding the delay less three
    // frames stands two frames short of the end, and the two steps below reach it.
    menu.world().StepSeconds(MenuWorld::tuning().quitCoverDelay - 3 * test::TestWorld::kFrame);
    EXPECT_FALSE(menu.Shown(kQuit));
    menu.world().Step(2);
    EXPECT_TRUE(menu.Shown(kQuit));
    menu.Back();
    EXPECT_TRUE(menu.Shown(kMain)) << "the back key on the quit panel returns to the menu";
    EXPECT_FALSE(menu.Shown(kQuit));
}

TEST(Quit, YesEndsTheRunWithCodeZeroAfterItsWait) {
    MenuWorld menu;
    menu.Back();
    // The Yes button is on the quit panel, which appears only after the cover's wait, so that wait
    // is run out first.
    menu.world().StepSeconds(MenuWorld::tuning().quitCoverDelay + test::TestWorld::kFrame);
    menu.Click(kQuit + "/Card/YesBtn");
    EXPECT_TRUE(menu.Shown(kLoading));
    // The same count as for the cover: Click has stepped one frame, this stops two short of the
    // wait, and the next two steps complete it.
    menu.world().StepSeconds(MenuWorld::tuning().quitWait - 3 * test::TestWorld::kFrame);
    EXPECT_FALSE(Application::quitRequested());
    menu.world().Step(2);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 0);
    EXPECT_FALSE(menu.Shown(kLoading));
}

// The time scale is static and survives a scene change, so the menu has to set it back to 1 itself
// when it opens.
TEST(MenuScene, OpensOnTheMainPanelWithTheClockRunning) {
    Time::SetTimeScale(0);  // the level's pause, left by its Home
    MenuWorld menu([] { Prefs::SetInt("isLevelSelection", 0); });
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(menu.Shown(kMain));
    for (const std::string& p :
         {kQuit, kSettings, kPrivacy, kFreeCoins, kStore, kLoading, kPanels + "LevelSelectionPanel"})
        EXPECT_FALSE(menu.Shown(p)) << p;
    EXPECT_TRUE(menu.At("MenuControler/MenuMusic").GetComponent<AudioSource>()->isPlaying());
}

// The flag is used up by the opening: the menu reads 1, shows the level selection and writes 0, so
// the next opening starts on the main panel.
TEST(MenuScene, OpensOnceOnTheLevelSelectionWhenAsked) {
    MenuWorld menu([] { Prefs::SetInt("isLevelSelection", 1); });
    EXPECT_TRUE(menu.Shown(kPanels + "LevelSelectionPanel"));
    EXPECT_FALSE(menu.Shown(kMain));
    EXPECT_EQ(Prefs::GetInt("isLevelSelection"), 0);
}

// Going to the store and back takes effect within the click's own frame, with no wait in between.
TEST(MenuScene, PlayOpensTheStoreWithoutACover) {
    MenuWorld menu;
    menu.Click(kMain + "/PlayBtn");
    EXPECT_TRUE(menu.Shown(kStore));
    EXPECT_FALSE(menu.Shown(kMain));
    EXPECT_FALSE(menu.Shown(kLoading));
    menu.Click(kStore + "/BackBtn");
    EXPECT_TRUE(menu.Shown(kMain));
    EXPECT_FALSE(menu.Shown(kStore));
}

// One row of the music table. The stored value is 0 for music on and 1 for off, the reverse of
// what its key suggests.
struct MusicCase {
    const char* name;
    int stored;  // -1: absent
    bool pausedAtStart;
    int storedAfterPress;
};

class MusicSwitch : public testing::TestWithParam<MusicCase> {};

// Checks the listener's pause, the stored value and the icon together, before and after one press,
// since all three have to agree.
TEST_P(MusicSwitch, FollowsTheStoredSettingAndFlipsIt) {
    const MusicCase& c = GetParam();
    // A stored value of -1 writes nothing, so the menu finds the key absent, as on a fresh
    // install.
    MenuWorld menu([&] {
        if (c.stored >= 0) Prefs::SetInt("music", c.stored);
    });
    Image& icon = *menu.At(kSettings + "/Card/MusicBtn/Icon").GetComponent<Image>();
    EXPECT_EQ(AudioListener::pause(), c.pausedAtStart);
    // The default of -1 tells an absent key from a stored 0: opening must write the 0 on a fresh
    // install and leave an existing value alone.
    EXPECT_EQ(Prefs::GetInt("music", -1), c.stored < 0 ? 0 : c.stored);
    EXPECT_EQ(icon.sprite->name(), c.pausedAtStart ? "MusicOff" : "MusicOn");
    menu.Click(kMain + "/SettingsBtn");
    menu.Click(kSettings + "/Card/MusicBtn");
    EXPECT_EQ(AudioListener::pause(), !c.pausedAtStart);
    EXPECT_EQ(Prefs::GetInt("music"), c.storedAfterPress);
    EXPECT_EQ(icon.sprite->name(), c.pausedAtStart ? "MusicOn" : "MusicOff");
    EXPECT_TRUE(Log::Contains(c.pausedAtStart ? "music On" : "music Off", LogLevel::Info));
}

// An absent key behaves like a stored 0: the music plays at first, and one press stores 1.
INSTANTIATE_TEST_SUITE_P(Stored, MusicSwitch,
                         testing::Values(MusicCase{"FreshInstall", -1, false, 1},
                                         MusicCase{"On", 0, false, 1}, MusicCase{"Off", 1, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CoinCase {
    int cash;
    const char* shown;
};

class CoinLabels : public testing::TestWithParam<CoinCase> {};

// Every coin label shows the balance as a single-precision number of at most seven significant digits, from
// the frame after it changes.
TEST_P(CoinLabels, ShowTheBalanceInTheGeneralFormat) {
    MenuWorld menu;
    // The balance is changed after the menu has opened, so the labels must follow it and not just
    // read it once. The step gives them their frame to update.
    Prefs::SetInt("TotalCash", GetParam().cash);
    menu.world().Step();
    // Three of the four labels sit on panels that are hidden here; At reaches them all the same.
    for (const char* label : {"MenuPanel/CoinsTextPlate/CoinsText",
                              "SettingPanel/Card/CoinsTextInSettingsPlate/CoinsTextInSettings",
                              "QuitPanel/Card/CoinsTextInExitPlate/CoinsTextInExit",
                              "LevelSelectionPanel/CoinstextInModeselectionPlate/CoinstextInModeselection"})
        EXPECT_EQ(menu.At(kPanels + label).GetComponent<Text>()->text(), GetParam().shown) << label;
}

// The value 9999999 still fits seven digits. With eight digits, 10000000 turns to exponent form
// and loses its zeros. The float nearest to 16777217 is 16777216, which rounds to 1.677722E+07.
INSTANTIATE_TEST_SUITE_P(Balances, CoinLabels,
                         testing::Values(CoinCase{0, "0"}, CoinCase{2000, "2000"},
                                         CoinCase{9999999, "9999999"}, CoinCase{10000000, "1E+07"},
                                         CoinCase{16777217, "1.677722E+07"}));

TEST(PrivacyNotice, CrossShowsTheMainPanelAndAcceptOnlyCloses) {
    MenuWorld menu;
    menu.Click(kMain + "/PrivacyBtn");
    EXPECT_TRUE(menu.Shown(kPrivacy));
    menu.Click(kPrivacy + "/Card/AcceptBtn");
    EXPECT_FALSE(menu.Shown(kPrivacy));
    // Opening the free coins panel hides the main panel, so the last check proves that the cross
    // brings it back. The notice's own button is hidden along with the main panel, which is why
    // the notice is switched on directly.
    menu.Click(kMain + "/FreeCoinsBtn");
    menu.At(kPrivacy).SetActive(true);
    menu.Click(kPrivacy + "/Card/CloseBtn");
    EXPECT_FALSE(menu.Shown(kPrivacy));
    EXPECT_TRUE(menu.Shown(kMain));
}

// Clicks the buttons on hidden panels too, and calls them directly with no frame in between, so
// waits that one of them starts do not run out during the loop.
TEST(MenuScene, EveryButtonPlaysTheClick) {
    MenuWorld menu;
    auto& click = *menu.At("MenuControler/ButtonClick").GetComponent<AudioSource>();
    for (Button* b : menu.world().scene().FindObjectsOfType<Button>(true)) {
        // Silencing the sound first makes isPlaying evidence for this button and not for the one
        // before.
        click.Stop();
        // Buttons the scene has locked are made clickable, so they are covered as well.
        b->interactable = true;
        b->Click();
        EXPECT_TRUE(click.isPlaying()) << b->gameObject().path();
    }
}

}  // namespace
}  // namespace sq

namespace sq {
namespace {

// Without any saved progress, opening the menu must store these keys itself: the level starts at 1
// and the others at 0.
TEST(MenuScene, FreshInstallWritesItsStartingKeys) {
    test::MenuWorld menu;
    for (const char* key : {"music", "isLevelSelection", "facebook", "twitter", "share"}) {
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
    }
    EXPECT_EQ(Prefs::GetInt("level"), 1);
}

// A reward on a balance at the top of the stored range keeps the balance there instead of wrapping negative.
TEST(FreeCoins, RewardOnAFullBalanceStaysAtTheTop) {
    // Ten below the top, so any reward greater than ten would overflow an int if it were simply
    // added.
    test::MenuWorld menu([] { Prefs::SetInt("TotalCash", INT_MAX - 10); });
    menu.Click(test::kPanels + "MenuPanel/FreeCoinsBtn");
    menu.Click(test::kPanels + "freeCoinsPanel/Card/FacebookBtn");
    EXPECT_EQ(Prefs::GetInt("TotalCash"), INT_MAX);
    // The reward is marked as taken even though the balance could not hold all of it.
    EXPECT_EQ(Prefs::GetInt("facebook"), 1);
}

}  // namespace
}  // namespace sq
