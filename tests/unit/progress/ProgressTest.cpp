// The saved-progress rules: unlocking, the reward-coin default, the range guards, composed keys.
#include <gtest/gtest.h>

#include <climits>

#include "platform/services/Prefs.h"
#include "progress/Coins.h"
#include "progress/GameData.h"
#include "progress/Keys.h"
#include "progress/Progress.h"

namespace sq {
namespace {

class ProgressRules : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Close(); }
};

TEST_F(ProgressRules, UnlockingMovesLevelAndAddlevelTogetherFromTheFrontierOnly) {
    struct Case {
        int level, addlevel, completed, wantLevel, wantAddlevel;
    };
    const Case cases[] = {
        {5, 5, 5, 6, 6},       // the frontier level unlocks the next
        {6, 6, 3, 6, 6},       // an earlier level unlocks nothing
        {20, 20, 20, 20, 20},  // the last unlockable level stays the last
        {19, 19, 19, 20, 20}, {1, 1, 1, 2, 2},
        {10, 1, 1, 10, 2},  // "level" ahead of "Addlevel": the unlocks already made stay
    };
    for (const Case& c : cases) {
        Prefs::SetInt(keys::level, c.level);
        Prefs::SetInt(keys::Addlevel, c.addlevel);
        Progress::UnlockAfterCompleting(c.completed);
        EXPECT_EQ(Prefs::GetInt(keys::level), c.wantLevel) << c.completed;
        EXPECT_EQ(Prefs::GetInt(keys::Addlevel), c.wantAddlevel) << c.completed;
    }
}

TEST(Coins, AdditionsHoldAtTheLargest32BitValue) {
    struct Case {
        int balance;
        long long amount;
        int want;
    };
    const Case cases[] = {
        {100, 2000, 2100},           {2147483000, 2000, INT_MAX},  // a win near the top
        {INT_MAX, 1, INT_MAX},       {INT_MAX - 5, 5, INT_MAX},
        {0, 1LL << 40, INT_MAX},  // an amount wider than 32 bits
        {-50, 2000, 1950},        // a negative stored balance counts as stored
        {INT_MIN, 10, INT_MIN + 10}, {100, -30, 70},
        {INT_MIN, -1, INT_MIN},      {5, LLONG_MIN, INT_MIN},
        {INT_MIN, 1LL << 31, 0},  // a wide amount is not cut to 32 bits before it is added
        {-1, LLONG_MAX, INT_MAX},    {INT_MAX, LLONG_MAX, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddCoins(c.balance, c.amount), c.want) << c.balance << " + " << c.amount;
}

TEST_F(ProgressRules, EmptyStoreShowsHundredRewardCoinsAndNoCash) {
    EXPECT_EQ(GameData::GetRewardCoin(), 100);
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 0);
    EXPECT_EQ(GameData::GetCurrentLevel(), 1);
    EXPECT_EQ(GameData::GetCurrentMission(), 1);
}

TEST_F(ProgressRules, RangeGuardsIgnoreTooLargeValues) {
    GameData::SetCurrentLevel(12);
    GameData::SetCurrentLevel(41);
    GameData::SetCurrentMission(3);
    GameData::SetCurrentMission(5);
    EXPECT_EQ(GameData::GetCurrentLevel(), 12);
    EXPECT_EQ(GameData::GetCurrentMission(), 3);
}

TEST_F(ProgressRules, AddlevelIsCreatedOnceAndNeverReinitialised) {
    Progress::EnsureAddlevel();
    EXPECT_EQ(Prefs::GetInt(keys::Addlevel), 1);
    Prefs::SetInt(keys::Addlevel, 0);  // even a stored 0 is the player's, not ours to reset
    Progress::EnsureAddlevel();
    EXPECT_EQ(Prefs::GetInt(keys::Addlevel), 0);
}

TEST_F(ProgressRules, ComposedKeysUsePlainDecimal) {
    EXPECT_EQ(keys::PlayerLock(0), "PlayerLock0");
    EXPECT_EQ(keys::PlayerLock(10), "PlayerLock10");
    EXPECT_EQ(keys::PurchasedCar(3), "PurchasedCar3");
    EXPECT_EQ(keys::P("1"), "P1");
}

}  // namespace
}  // namespace sq
