// Coin balances near the 32-bit top: every payment of a level holds at the largest value instead of wrapping.
#include <gtest/gtest.h>

#include <climits>

#include "platform/services/Prefs.h"
#include "progress/GameData.h"
#include "progress/Keys.h"
#include "unit/gameplay/LevelFixture.h"

namespace sq {
namespace {

using test::LevelFixture;

class CoinBalance : public LevelFixture {};

TEST_F(CoinBalance, RewardsAndTheWinHoldAtTheTop) {
    struct Case {
        const char* name;
        int cash, rewardCoins, enemyReward, levelReward;
        int wantCash, wantRewardCoins, wantHudReward;
    };
    const Case cases[] = {
        {"near the top", 2147483000, 2147483600, 100, 500, INT_MAX, INT_MAX, 600},
        {"at the top", INT_MAX, INT_MAX, 25, 0, INT_MAX, INT_MAX, 25},
        {"the HUD's sum passes the top", 0, 100, INT_MAX, INT_MAX, 2000, INT_MAX, INT_MAX},
        {"a negative balance counts as stored", -500, -50, 25, 0, 1500, -25, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({.enemies = 1, .enemyReward = c.enemyReward});
        gm->levelReward = c.levelReward;
        Prefs::SetInt(keys::TotalCash, c.cash);
        Prefs::SetInt(keys::TotalReward, c.rewardCoins);
        Prefs::SetInt(keys::level, 3);
        Prefs::SetInt(keys::Addlevel, 3);
        Step();
        enemies[0]->HealthDeduct(1000);
        EXPECT_EQ(GameData::GetRewardCoin(), c.wantRewardCoins);
        // The win pays once the dance is over; the cover comes up with the payment.
        for (int frame = 0; !loading->activeSelf() && frame < 60 * 20; ++frame) Step();
        ASSERT_TRUE(loading->activeSelf());
        EXPECT_EQ(gm->reward, c.wantHudReward);
        EXPECT_EQ(Prefs::GetInt(keys::TotalCash), c.wantCash);
        EXPECT_EQ(Prefs::GetInt(keys::level), 4);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace sq
