// Which level and mode buttons the stored "level" opens, on the real menu scene.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

#include "MenuWorld.h"
#include "menus/LevelSelControler.h"
#include "menus/MenuControler.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sq {
namespace {

using test::kPanels;
using test::MenuWorld;

// A "level" value is stored through the callback given to MenuWorld, and the tests then read which
// mode and level buttons can be pressed, or click from panel to panel and watch what is shown and
// loaded. One test builds a small container by hand in a bare TestWorld to leave children out.
// Buttons are found by scene paths that start from this prefix. Level_No is static and outlives
// each world, so the tests that check it set it themselves first.
const std::string kLevels = kPanels + "LevelSelectionPanel/";

// The mode number goes in twice: LevelPath(2, 7) ends in "Mode2/LevelsButton2/Level7".
std::string LevelPath(int mode, int level) {
    return kLevels + "Mode" + std::to_string(mode) + "/LevelsButton" + std::to_string(mode) + "/Level" +
           std::to_string(level);
}

// Both ends are included: {2, 6, 10} stands for Level6 to Level10 in the second container.
struct Range {
    int container, from, to;
};

// One stored value and all that it may open; whatever is not listed must be locked. A stored 6,
// for example, opens the button of mode 2, levels 1 to 5 in container 1 and levels 1 to 6 in
// container 2.
struct LevelCase {
    std::optional<int> stored;  // absent: a first run
    std::set<int> modes;        // mode buttons 2..4 that can be pressed
    std::vector<Range> open;    // level buttons that can be pressed, by container
};

class LevelStatusTable : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelStatusTable, OpensExactlyTheButtonsTheStoredLevelAllows) {
    const LevelCase& c = GetParam();
    MenuWorld menu([&] {
        if (c.stored) Prefs::SetInt("level", *c.stored);
    });
    // An absent value must read as 1 once the menu is up, while 0 and -3 stay as they were stored.
    EXPECT_EQ(Prefs::GetInt("level"), c.stored.value_or(1));
    for (int m = 2; m <= 4; ++m) {
        std::string path = kLevels + "Modespanle/Mode" + std::to_string(m) + "Btn";
        EXPECT_EQ(menu.ButtonAt(path).interactable, c.modes.count(m) == 1) << path;
    }
    // The first mode can be chosen whatever is stored, even with 0 or -3, where no level is open.
    EXPECT_TRUE(menu.ButtonAt(kLevels + "Modespanle/Mode1Btn").interactable);
    // Padlocks follow their buttons while shown.
    menu.At(kPanels + "LevelSelectionPanel").SetActive(true);
    for (int m = 1; m <= 4; ++m) menu.At(kLevels + "Mode" + std::to_string(m)).SetActive(true);
    menu.world().Step();
    std::set<std::pair<int, int>> expected;
    for (const Range& r : c.open)
        for (int k = r.from; k <= r.to; ++k) expected.insert({r.container, k});
    for (int m = 1; m <= 4; ++m) {
        // Container m holds buttons for levels 1 to 5 * m, so container 3 has 15 of them, not just
        // the five of its own mode.
        for (int k = 1; k <= 5 * m; ++k) {
            std::string path = LevelPath(m, k);
            bool open = expected.count({m, k}) == 1;
            EXPECT_EQ(menu.ButtonAt(path).interactable, open) << path;
            // A shown button wears its padlock exactly while it is locked.
            if (k > 5 * (m - 1)) {
                // Only the last five buttons of a container are looked at here, in container 3
                // Level11 to Level15.
                EXPECT_EQ(menu.At(path + "/Lock").activeSelf(), !open) << path;
            }
        }
    }
    EXPECT_FALSE(Log::Contains("level selection")) << "every addressed child is a level button";
}

// The rows sit on the edges between modes: 5 is the last level of mode 1, and 6, 11 and 16 each
// open the next mode. The container of the newest level is open from its first button, the earlier
// ones only in their own five. With 25 and 999, past the 20 buttons of container 4, that container
// opens nothing while the earlier ones stay open.
INSTANTIATE_TEST_SUITE_P(
    StoredLevel, LevelStatusTable,
    testing::Values(LevelCase{std::nullopt, {}, {{1, 1, 1}}}, LevelCase{0, {}, {}}, LevelCase{-3, {}, {}},
                    LevelCase{1, {}, {{1, 1, 1}}}, LevelCase{5, {}, {{1, 1, 5}}},
                    LevelCase{6, {2}, {{1, 1, 5}, {2, 1, 6}}},
                    LevelCase{11, {2, 3}, {{1, 1, 5}, {2, 6, 10}, {3, 1, 11}}},
                    LevelCase{16, {2, 3, 4}, {{1, 1, 5}, {2, 6, 10}, {3, 11, 15}, {4, 1, 16}}},
                    LevelCase{20, {2, 3, 4}, {{1, 1, 5}, {2, 6, 10}, {3, 11, 15}, {4, 1, 20}}},
                    LevelCase{25, {2, 3, 4}, {{1, 1, 5}, {2, 6, 10}, {3, 11, 15}}},
                    LevelCase{999, {2, 3, 4}, {{1, 1, 5}, {2, 6, 10}, {3, 11, 15}}}));

// A container laid out short of the children the rule addresses: each missing one is reported once and
// skipped, and nothing beyond the rule opens.
TEST(LevelStatus, SkipsMissingChildrenAndChildrenWithoutAButton) {
    test::TestWorld world([](Scene& s) {
        Prefs::SetInt("level", 4);
        GameObject& root = s.CreateGameObject("Levels");
        auto& ls = root.AddComponent<LevelSelControler>();
        GameObject& container = s.CreateGameObject("LevelsButton1", &root.transform());
        // The header takes child index 0, so level k is the child at index k. With 4 stored, the
        // rule addresses children 1 to 4.
        s.CreateGameObject("Header", &container.transform());
        s.CreateGameObject("Level1", &container.transform()).AddComponent<Button>().interactable = false;
        s.CreateGameObject("NotAButton", &container.transform());
        s.CreateGameObject("Level3", &container.transform()).AddComponent<Button>().interactable = false;
        ls.LevelsButton1 = container;
        ls.CoinstextInModeselection = s.CreateGameObject("Coins").AddComponent<Text>();
    });
    world.Step();
    Transform& c = world.scene().Find("Levels/LevelsButton1")->transform();
    EXPECT_TRUE(c.GetChild(1)->gameObject().GetComponent<Button>()->interactable);
    EXPECT_TRUE(c.GetChild(3)->gameObject().GetComponent<Button>()->interactable);
    // Child 2 exists but has no Button, and child 4 lies past the end, since the container holds
    // indexes 0 to 3. Both end in the same message, and the total of 2 shows that nothing else was
    // reported.
    EXPECT_EQ(Log::Count("has no level button at child 2"), 1);
    EXPECT_EQ(Log::Count("has no level button at child 4"), 1);
    EXPECT_EQ(Log::Count("level selection"), 2);
}

TEST(LevelSelection, LevelButtonCoversAtOnceAndLoadsGameplayAfterItsWait) {
    MenuWorld menu([] { Prefs::SetInt("level", 8); });
    // Cleared first, so that the 7 checked below can only come from the click.
    LevelSelControler::Level_No = 0;
    menu.Click(kPanels + "MenuPanel/PlayBtn");
    menu.Click(kPanels + "StorePanel/ActionColumn/SelectBtn");
    menu.Click(kLevels + "Modespanle/Mode2Btn");
    EXPECT_TRUE(menu.Shown(kLevels + "Mode2"));
    EXPECT_TRUE(menu.Shown(kLevels + "Modespanle")) << "the mode selection stays beneath";
    menu.Click(LevelPath(2, 7));
    EXPECT_EQ(LevelSelControler::Level_No, 7);
    EXPECT_TRUE(menu.Shown(test::kLoading));
    EXPECT_FALSE(menu.Shown(kPanels + "LevelSelectionPanel"));
    // Stops two frames short of the wait, where the menu's scene must still be active. The two
    // steps that follow reach the full delay.
    menu.world().StepSeconds(MenuWorld::tuning().levelLoadDelay - 2 * test::TestWorld::kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test");
    menu.world().Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Gameplay");
}

TEST(LevelSelection, BackLeadsToTheStoreAndModesBackToTheModeChoice) {
    // With 20 stored the button of mode 4 can be pressed, which the way through its panel needs.
    MenuWorld menu([] { Prefs::SetInt("level", 20); });
    menu.Click(kPanels + "MenuPanel/PlayBtn");
    menu.Click(kPanels + "StorePanel/ActionColumn/SelectBtn");
    menu.Click(kLevels + "Modespanle/Mode4Btn");
    menu.Click(kLevels + "Mode4/LevelsBackBtn");
    for (int m = 1; m <= 4; ++m) EXPECT_FALSE(menu.Shown(kLevels + "Mode" + std::to_string(m)));
    EXPECT_TRUE(menu.Shown(kLevels + "Modespanle"));
    menu.Click(kLevels + "BackBtn");
    EXPECT_FALSE(menu.Shown(kPanels + "LevelSelectionPanel"));
    EXPECT_TRUE(menu.Shown(kPanels + "StorePanel"));
}

// Next loads the scene at index 2 in the background after its own wait. A level chosen in this run keeps its
// number; before any was chosen, Next plays the newest unlocked level instead of a level 0 that is not there.
TEST(LevelSelection, NextPlaysTheChosenLevelOrElseTheNewestUnlocked) {
    // A levelNoBefore of 0 means that no level was chosen. The stored value then decides, but no
    // higher than the last level, so 25 gives 20.
    struct Case {
        const char* name;
        int stored, levelNoBefore, levelNoAfter;
    } cases[] = {
        {"a level chosen in this run", 8, 3, 3},
        {"none chosen yet", 8, 0, 8},
        {"none chosen, first run", 1, 0, 1},
        {"none chosen, a stored level past the list", 25, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld menu([&] { Prefs::SetInt("level", c.stored); });
        // Set once the menu is built, so nothing done while the scene starts can change the value
        // the case begins with.
        LevelSelControler::Level_No = c.levelNoBefore;
        menu.Click(kPanels + "MenuPanel/PlayBtn");
        menu.Click(kPanels + "StorePanel/ActionColumn/SelectBtn");
        menu.Click(kLevels + "NextBtn");
        EXPECT_TRUE(menu.Shown(test::kLoading));
        EXPECT_FALSE(menu.Shown(kPanels + "LevelSelectionPanel"));
        menu.world().StepSeconds(MenuWorld::tuning().nextLoadDelay - 2 * test::TestWorld::kFrame);
        // Two frames before the end of the wait no load may exist yet.
        EXPECT_FALSE(MenuControler::instance->asyncLoader);
        menu.world().Step(2);
        ASSERT_TRUE(MenuControler::instance->asyncLoader) << "the background load has started";
        // A background load takes a few frames; the scene at index 2 then replaces the menu.
        std::shared_ptr<AsyncOperation> load = MenuControler::instance->asyncLoader;
        // The local shared_ptr keeps the operation readable when the scene change takes the menu
        // away. The limit of 600 frames makes a load that never ends fail the checks below instead
        // of hanging the test.
        for (int frame = 0; frame < 600 && !load->isDone; ++frame) menu.world().Step();
        menu.world().Step();
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Gameplay");
        EXPECT_EQ(LevelSelControler::Level_No, c.levelNoAfter);
    }
    // The last case leaves 20 in the static, which would otherwise carry over into later tests.
    LevelSelControler::Level_No = 0;
}

}  // namespace
}  // namespace sq
