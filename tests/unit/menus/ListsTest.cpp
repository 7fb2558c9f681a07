// The alternative menu's mission and level lists: which entries a stored current value opens, where the
// current-level mark goes, and what an entry's button does.
#include <gtest/gtest.h>

#include <optional>

#include "menus/LevelIndex.h"
#include "menus/MissionSelection.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"
#include "menus/LevelSelControler.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

constexpr int kEntries = 4;

// An entry as the scene makes it: a locked button whose children are `children` (a mark, a lock, ...), all
// but the mark shown. The last entry has no children at all, as a careless layout might leave it.
GameObject& Entry(Scene& s, const std::string& name, const std::vector<const char*>& children) {
    GameObject& e = s.CreateGameObject(name);
    e.AddComponent<Button>().interactable = false;
    for (const char* child : children) s.CreateGameObject(child, &e.transform());
    if (auto* mark = e.transform().Find("Mark")) mark->gameObject().SetActive(false);
    return e;
}

std::vector<Ref<GameObject>> Entries(Scene& s, const char* prefix, const std::vector<const char*>& children) {
    std::vector<Ref<GameObject>> out;
    for (int i = 0; i < kEntries; ++i)
        out.emplace_back(
            Entry(s, prefix + std::to_string(i), i + 1 < kEntries ? children : std::vector<const char*>{}));
    return out;
}

bool Usable(const Ref<GameObject>& e) {
    return e->GetComponent<Button>()->interactable;
}
bool Shows(const Ref<GameObject>& e, const char* child) {
    Transform* c = e->transform().Find(child);
    return c && c->gameObject().activeSelf();
}

struct Case {
    const char* what;
    std::optional<int> stored;  // absent: no key
    int open;                   // entries made usable, the first ones
    int marked;                 // the marked entry, -1 for none
};
const Case kCases[] = {
    {"absent", std::nullopt, 1, 0},     {"zero", 0, 0, -1},      {"one", 1, 1, 0}, {"three", 3, 3, 2},
    {"past the list", 9, kEntries, -1}, {"negative", -2, 0, -1},
};

class Lists : public ::testing::Test {
protected:
    void SetUp() override { Constants::ResetForRun(); }
};

TEST_F(Lists, LevelIndexOpensTheFirstLevelsAndMarksTheCurrentOne) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world([&c](Scene& s) {
            // Written straight, as a hand-edited file may hold it; the world starts from an empty store.
            if (c.stored) Prefs::SetInt(GameData::currentLevel, *c.stored);
            s.CreateGameObject("List").AddComponent<LevelIndex>().levels =
                Entries(s, "Level", {"Mark", "Lock", "Label"});
        });
        world.Step(2);  // its first frame, then one more of the per-frame rule
        LevelIndex& list = *world.scene().FindObjectOfType<LevelIndex>();
        for (int i = 0; i < kEntries; ++i) {
            SCOPED_TRACE(i);
            const Ref<GameObject>& e = list.levels[static_cast<size_t>(i)];
            EXPECT_EQ(Usable(e), i < c.open);
            if (i + 1 == kEntries) continue;  // the entry without children
            EXPECT_EQ(Shows(e, "Lock"), i >= c.open);
            EXPECT_EQ(Shows(e, "Mark"), i == c.marked);
        }
    }
}

TEST_F(Lists, MissionSelectionOpensTheFirstMissionsFromTheValueAtCreation) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world([&c](Scene& s) {
            if (c.stored) Prefs::SetInt(GameData::currentMission, *c.stored);
            s.CreateGameObject("List").AddComponent<MissionSelection>().levelsContent =
                Entries(s, "Mission", {"Lock", "Label"});
        });
        // A later change of the stored value is not taken up: the count is read when the list is made.
        GameData::SetCurrentMission(2);
        world.Step(2);
        MissionSelection& list = *world.scene().FindObjectOfType<MissionSelection>();
        for (int i = 0; i < kEntries; ++i) {
            SCOPED_TRACE(i);
            const Ref<GameObject>& e = list.levelsContent[static_cast<size_t>(i)];
            EXPECT_EQ(Usable(e), i < c.open);
            if (i + 1 < kEntries) {
                EXPECT_EQ(Shows(e, "Lock"), i >= c.open);
            }
        }
    }
}

TEST_F(Lists, ALevelEntryRemembersItsLevelAndOpensTheLoadingScene) {
    test::TestWorld world(
        [](Scene& s) {
            LevelIndex& list = s.CreateGameObject("List").AddComponent<LevelIndex>();
            list.levels = Entries(s, "Level", {"Mark", "Lock", "Label"});
            list.levels[0]->GetComponent<Button>()->AddListener(list, "LevelSelect", 1);
        },
        {}, {"LoadingScene"});
    world.Step();
    world.scene().Find("Level0")->GetComponent<Button>()->Click();
    world.Step();
    EXPECT_EQ(Constants::selectedLevel, 1);
    EXPECT_EQ(LevelSelControler::Level_No, 0);  // the alternative menu's levels do not start the level
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "LoadingScene");
}

}  // namespace
}  // namespace sq
