// The alternative menu's character carousel: its ends, reward-coin purchases tested on the stored balance,
// and selecting a character.
#include <gtest/gtest.h>

#include <memory>

#include "menus/Menu.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/ui/Button.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/Keys.h"
#include "scenes/menus/MainMenuScene.h"
#include "store/CharacterSelection.h"
#include "store/PlayerSelection.h"
#include "store/StoreData.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace sq::test {
namespace {

// Runs the carousel through the real main menu scene and reads the outcome from the stored prefs,
// the reward coins and which objects are on show. Each test calls Open first, because it fills the
// data, the world and the carousel pointer that the other helpers use. Pressing a button clicks it
// and steps one frame, and the arrow helpers step one more so that the newly shown character has
// started. Where a button may be hidden, the tests call its handler directly. Character numbers in
// the helpers count from 1, while the lists behind them count from 0.
class Carousel : public ::testing::Test {
protected:
    void Open(int rewardCoins) {
        Resources::SetRoot(sq::test::AssetsDir());
        data = StoreData::Load();
        // The coins are written before the scene is built, so whatever reads the balance as it
        // starts already finds them.
        world = std::make_unique<TestWorld>([rewardCoins](Scene& s) {
            Prefs::SetInt(keys::P("1"), 1);  // as the alternative menu does on every start
            GameData::SetRewardCoin(rewardCoins);
            BuildMainMenu(s);
        });
        world->Step();
        carousel = world->scene().FindObjectOfType<PlayerSelection>(true);
        ASSERT_TRUE(carousel);
        Press("Menu/PlayBtn");  // the carousel starts as its screen opens
        world->Step();
    }
    GameObject* Find(const std::string& path) const { return world->scene().Find(path); }
    // A path that finds nothing counts as not shown, so a false result does not tell a missing
    // object from an inactive one.
    bool Shown(const std::string& path) const {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    void Press(const std::string& path) {
        GameObject* o = Find(path);
        ASSERT_TRUE(o) << path << " is not shown";
        o->GetComponent<Button>()->Click();
        world->Step();
    }
    // The carousel shows the next character in its frame; the character starts and sets its buttons in the
    // one after.
    void Right() { Press("Menu/PlayerSelection/RightBtn"), world->Step(); }
    void Left() { Press("Menu/PlayerSelection/LeftBtn"), world->Step(); }
    CharacterSelection& Character(int n) {
        return *carousel->Characters[static_cast<size_t>(n - 1)]->GetComponent<CharacterSelection>();
    }
    int Price(int n) const { return data.characters[static_cast<size_t>(n - 1)].price; }

    StoreData data;
    std::unique_ptr<TestWorld> world;
    PlayerSelection* carousel = nullptr;
};

TEST_F(Carousel, StopsAtBothEndsAndHidesTheRightArrowOnlyAtTheLast) {
    Open(100);
    ASSERT_EQ(data.characters.size(), 6u);
    Left();
    EXPECT_EQ(carousel->characterNo, 1);
    // Five steps lead from 1 to 6, the last character.
    for (int i = 0; i < 5; ++i) Right();
    EXPECT_EQ(carousel->characterNo, 6);
    EXPECT_FALSE(Shown("Menu/PlayerSelection/RightBtn"));
    // The arrow is hidden by now, so its handler is called directly: the limit has to hold in the
    // method too.
    carousel->rightBtnPressed();
    world->Step();
    EXPECT_EQ(carousel->characterNo, 6);
    EXPECT_TRUE(Shown("Menu/PlayerSelection/6"));
    EXPECT_FALSE(Shown("Menu/PlayerSelection/5"));
    // Four steps back lead from 6 to 2 and one more reaches 1, where the left arrow stays visible,
    // unlike the right one at 6.
    for (int i = 0; i < 4; ++i) Left();
    EXPECT_EQ(carousel->characterNo, 2);
    Left();
    EXPECT_EQ(carousel->characterNo, 1);
    EXPECT_TRUE(Shown("Menu/PlayerSelection/LeftBtn"));
    EXPECT_TRUE(Shown("Menu/PlayerSelection/1"));
    EXPECT_TRUE(Shown("CarouselStage/Turntable/Ogre"));  // its figure goes with it
    EXPECT_FALSE(Shown("CarouselStage/Turntable/Lizard"));
}

TEST_F(Carousel, TheFirstCharacterIsOwnedAndSelectsWithoutBuying) {
    Open(0);
    EXPECT_TRUE(Shown("Menu/PlayerSelection/1/Select"));
    EXPECT_FALSE(Shown("Menu/PlayerSelection/1/BuyBtn"));
    Press("Menu/PlayerSelection/1/Select");
    EXPECT_EQ(Constants::selectedCharacter, Character(1).PlayerIndex);
    EXPECT_TRUE(Shown("Menu/MissionSelection"));
    EXPECT_FALSE(Shown("Menu/PlayerSelection"));
}

TEST_F(Carousel, ABalanceEqualToThePriceBuysAndASecondPressCostsNothing) {
    Open(0);
    // Set after the scene opened but before character 2 is first shown, so it starts with exactly
    // its price in hand.
    GameData::SetRewardCoin(Price(2));
    Right();
    EXPECT_FALSE(Shown("Menu/PlayerSelection/2/Locked"));  // read as it was first shown
    Press("Menu/PlayerSelection/2/BuyBtn");
    EXPECT_EQ(Prefs::GetInt(keys::P("2")), 1);
    EXPECT_EQ(GameData::GetRewardCoin(), 0);
    EXPECT_TRUE(Shown("Menu/PlayerSelection/2/Select"));
    Character(2).BuyBtnPressed();
    EXPECT_EQ(GameData::GetRewardCoin(), 0);
}

TEST_F(Carousel, TwoCharactersShownBeforeAPurchaseCannotBothBePaidFromOneBalance) {
    const int enoughForOne = 1000;
    Open(enoughForOne);
    // These three checks guard the premise against changes in the store data: either price fits
    // the balance, but not both. With prices of 600 and 700, for example, the first purchase would
    // leave 400, too little for the second.
    ASSERT_LE(Price(3), enoughForOne);
    ASSERT_LE(Price(4), enoughForOne);
    ASSERT_GT(Price(3) + Price(4), enoughForOne);
    // Three steps lead from 1 to 4 and pass 3 on the way, so both characters have started with the
    // full balance.
    Right(), Right(), Right();  // 3 and 4 read the balance as they are shown
    Character(3).BuyBtnPressed();
    Character(4).BuyBtnPressed();
    EXPECT_EQ(GameData::GetRewardCoin(), enoughForOne - Price(3));
    EXPECT_EQ(Prefs::GetInt(keys::P("4")), 0);
    EXPECT_TRUE(Log::Contains("Not Enough price", LogLevel::Info));
    // The lock keeps the look of the balance it started with.
    world->Step();
    EXPECT_FALSE(Shown("Menu/PlayerSelection/4/Locked"));
}

TEST_F(Carousel, FewerThanSixCharactersAreReportedOnceAndLeftAlone) {
    Open(100);
    carousel->Characters.resize(4);
    // Number 5 now lies past the four remaining entries.
    carousel->characterNo = 5;
    // Drops what was logged while opening, so the count below covers just the three frames that
    // follow.
    Log::ClearCaptured();
    world->Step(3);
    int errors = 0;
    for (const LogLine& l : Log::Captured())
        if (l.text.find("the carousel needs 6 characters") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace sq::test
