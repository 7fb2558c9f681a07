// Buying and choosing monsters on the store panel: balances always from the stored coins, one ownership for
// both controllers, the messages' timing, stepping and the direct buttons.
#include <climits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "progress/Keys.h"
#include "store/StrengthLabel.h"
#include "unit/store/StoreWorld.h"

namespace sq::test {
namespace {

using Store = StoreWorld;

TEST_F(Store, FirstRunStoresTheStartingKeysAndShowsTheHundredCoins) {
    Open();
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 100);
    EXPECT_EQ(Prefs::GetInt(keys::PlayerLock(0)), 1);
    EXPECT_EQ(Prefs::GetInt(keys::PurchasedCar(0)), 1);
    // GetInt alone could not tell a stored 0 from a key that was never written.
    EXPECT_TRUE(Prefs::HasKey(keys::SelectedPlayer));
    EXPECT_EQ(Prefs::GetInt(keys::SelectedPlayer), 0);
    EXPECT_EQ(Balance(), "100");  // what the file holds, not a copy read before the default was written
    EXPECT_EQ(Price(), "Ready");
    EXPECT_FALSE(Shown("MenuCanvas/StorePanel/Lock"));
    EXPECT_TRUE(cars->select->interactable);
    EXPECT_FALSE(cars->buy->interactable);
}

// The starting coins depend on whether the key exists, not on its value, so a player who spent
// everything is not topped up.
TEST_F(Store, APresentZeroBalanceIsNotReplacedByTheStartingCoins) {
    Open([] { Prefs::SetInt(keys::TotalCash, 0); });
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 0);
    EXPECT_EQ(Balance(), "0");
}

// Both ways of buying on the panel: the buy button of the monster selection and the character store's own.
enum class Route { PurchaseCar, Buy };

struct PriceCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts in names.
    const char* name;
    Route route;
    int belowPrice;  // coins short of the price
};

class Purchase : public StoreWorld, public ::testing::WithParamInterface<PriceCase> {
protected:
    // Both routes end one frame after the press, since BuyPress already steps inside Click.
    void Press(Route r) {
        if (r == Route::PurchaseCar) return BuyPress();
        store->Buy();
        world->Step();
    }
};

TEST_P(Purchase, ExactlyThePriceBuysAndOneLessRefuses) {
    const PriceCase& c = GetParam();
    Open();
    const int price = Price(1);
    // Written behind the open panel's back, so the purchase has to work from the stored balance
    // and not from one read at opening.
    Prefs::SetInt(keys::TotalCash, price - c.belowPrice);
    Direct(1);
    Press(c.route);
    if (c.belowPrice == 0) {
        EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 0);
        EXPECT_EQ(Prefs::GetInt(keys::PurchasedCar(1)), 1);  // one fact for both controllers
        EXPECT_EQ(Prefs::GetInt(keys::PlayerLock(1)), 1);
        EXPECT_EQ(Price(), "Ready");
        EXPECT_FALSE(Shown("MenuCanvas/StorePanel/Lock"));
        EXPECT_TRUE(DialogueUp());
        EXPECT_EQ(Dialogue(), "Purchased!");
        EXPECT_EQ(Balance(), "0");
        EXPECT_FALSE(Prefs::HasKey(keys::SelectedCar)) << "buying does not choose";
    } else {
        // Fits a shortfall of 1, the one nonzero value among the cases below. A case with another
        // shortfall needs this expectation changed as well.
        EXPECT_EQ(Prefs::GetInt(keys::TotalCash), price - 1);
        EXPECT_EQ(Prefs::GetInt(keys::PurchasedCar(1)), 0);
        EXPECT_EQ(Prefs::GetInt(keys::PlayerLock(1)), 0);
        EXPECT_EQ(Price(), std::to_string(price));
        EXPECT_TRUE(Shown("MenuCanvas/StorePanel/Lock"));
        // The refusal shows up in different places: the monster selection raises its own notice,
        // the character store writes to the dialogue panel.
        if (c.route == Route::PurchaseCar) {
            EXPECT_TRUE(NoticeUp());
        } else {
            EXPECT_EQ(Dialogue(), "Not Enough Coins!");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Store, Purchase,
                         ::testing::Values(PriceCase{"SelectionExact", Route::PurchaseCar, 0},
                                           PriceCase{"SelectionShort", Route::PurchaseCar, 1},
                                           PriceCase{"StoreExact", Route::Buy, 0},
                                           PriceCase{"StoreShort", Route::Buy, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store, CoinsEarnedDuringTheVisitAreKeptByALaterPurchase) {
    Open([] { Prefs::SetInt(keys::TotalCash, 2000); });
    store->RewardForWatchVideo2();                                          // +300 through the store
    // Bypasses the store entirely, so a total cached by either controller would lose these coins
    // at the purchase.
    Prefs::SetInt(keys::TotalCash, Prefs::GetInt(keys::TotalCash) + 1000);  // a social reward elsewhere
    world->Step();
    Direct(1);
    store->Buy();
    world->Step(2);
    // With a price of 2000, for example, 3300 coins become 1300.
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 2000 + 300 + 1000 - Price(1));
    EXPECT_EQ(Balance(), std::to_string(2000 + 300 + 1000 - Price(1)));
}

TEST_F(Store, BuyingThenPressingAgainChoosesAndOpensTheLevels) {
    Open([] { Prefs::SetInt(keys::TotalCash, 100000); });
    Direct(3);
    store->Buy();
    EXPECT_TRUE(Shown("MenuCanvas/StorePanel"));
    // No frame passes between the two calls, so the first must record the ownership at once for
    // the second to count as choosing.
    store->Buy();
    world->Step();
    EXPECT_EQ(Prefs::GetInt(keys::SelectedPlayer), 3);
    EXPECT_EQ(Prefs::GetInt(keys::SelectedCar), 3);  // the choice play uses
    EXPECT_FALSE(Shown("MenuCanvas/StorePanel"));
    EXPECT_TRUE(Shown("MenuCanvas/LevelSelectionPanel"));
}

TEST_F(Store, AnOwnedMonsterIsNeverChargedAgain) {
    Open([] { Prefs::SetInt(keys::TotalCash, 100000); });
    Direct(2);
    BuyPress();
    const int after = Prefs::GetInt(keys::TotalCash);
    // The handler is called directly because the panel hides BUY for an owned monster.
    cars->PurchaseCar();
    store->isBuy = true;  // even a stale button state
    world->Step();
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), after);
    // Shows that the first press did buy. Without this, two equal balances would also pass if
    // nothing had ever been charged.
    EXPECT_EQ(after, 100000 - Price(2));
}

TEST_F(Store, ChoosingAMonsterForSaleKeepsThePlayedOne) {
    Open([] { Prefs::SetInt(keys::SelectedCar, 0); });
    Direct(5);
    // Skips the SELECT button, so the refusal has to come from the method itself.
    cars->SelectedCar();
    EXPECT_EQ(Prefs::GetInt(keys::SelectedCar), 0);
}

TEST_F(Store, OpensOnTheMonsterPlayedWith) {
    Open([] {
        // Monster 3 is marked as owned too, otherwise its price label would not read Ready.
        Prefs::SetInt(keys::PurchasedCar(3), 1);
        Prefs::SetInt(keys::SelectedCar, 3);
    });
    EXPECT_EQ(store->Index, 3);
    EXPECT_EQ(Label("MenuCanvas/StorePanel/InfoColumn/Name"), data.monsters[3].name);
    EXPECT_EQ(Price(), "Ready");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cars->myCars[static_cast<size_t>(i)]->Car->activeSelf(), i == 3) << i;
    // Opening on the chosen monster also sets the stepping position, so Next leads from 3 to 4. A
    // direct button does not do this.
    Click("MenuCanvas/StorePanel/NextBtn");
    EXPECT_EQ(cars->SeclectedCarIndex, 4);
}

TEST_F(Store, SteppingWrapsAtBothEnds) {
    Open();
    const int last = static_cast<int>(cars->myCars.size()) - 1;
    ASSERT_EQ(last, 7);
    Click("MenuCanvas/StorePanel/PrevBtn");
    EXPECT_EQ(cars->SeclectedCarIndex, last);
    // The panel's arrows move both controllers, so their indices must agree after a click.
    EXPECT_EQ(store->Index, last);
    EXPECT_TRUE(cars->myCars[7]->Car->activeSelf());
    Click("MenuCanvas/StorePanel/NextBtn");
    EXPECT_EQ(cars->SeclectedCarIndex, 0);

    // The character store's own stepping wraps by the same rule, 0 to 7 and back to 0.
    store->Previous();
    EXPECT_EQ(store->Index, last);
    store->Next();
    EXPECT_EQ(store->Index, 0);
}

TEST_F(Store, ADirectButtonMakesItsMonsterCurrentAndSteppingGoesOnFromBefore) {
    Open();
    Direct(4);
    EXPECT_EQ(store->Index, 4);
    EXPECT_EQ(Label("MenuCanvas/StorePanel/InfoColumn/Name"), data.monsters[4].name);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cars->myCars[static_cast<size_t>(i)]->Car->activeSelf(), i == 4) << i;
    // The direct button showed entry 4 but left the stepping position at 0, so Next leads to 1.
    Click("MenuCanvas/StorePanel/NextBtn");
    EXPECT_EQ(cars->SeclectedCarIndex, 1);  // from the stepping position, not from entry 4
    // The character store's own direct buttons follow the same rule.
    store->Monster6();
    EXPECT_EQ(store->Index, 5);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cars->myCars[static_cast<size_t>(i)]->Car->activeSelf(), i == 5) << i;
}

// The strength beside the name follows the monster on show, however it was reached, with the numbers of
// store.json; a dearer monster is a stronger one.
TEST_F(Store, TheStrengthShownIsThatOfTheMonsterOnShow) {
    Open();
    const std::string strength = "MenuCanvas/StorePanel/InfoColumn/Strength";
    EXPECT_EQ(Label(strength), StrengthLabel::Describe(data.strengthText, data.monsters[0].strength));
    Direct(3);
    EXPECT_EQ(Label(strength), StrengthLabel::Describe(data.strengthText, data.monsters[3].strength));
    // Direct(3) did not move the stepping position from 0, so Next shows monster 1 and not monster
    // 4.
    Click("MenuCanvas/StorePanel/NextBtn");
    EXPECT_EQ(Label(strength), StrengthLabel::Describe(data.strengthText, data.monsters[1].strength));
    // A placeholder may appear more than once, and whole numbers are written without a decimal
    // point.
    EXPECT_EQ(StrengthLabel::Describe("{health}|{punch}|{kick}|{special} m {health}", {170, 20, 25.5f, 6.5f}),
              "170|20|25.5|6.5 m 170");
    // Compares neighbours, so the list itself must run from the cheapest monster to the dearest.
    for (size_t i = 1; i < data.monsters.size(); ++i) {
        const StoreData::Monster &cheaper = data.monsters[i - 1], &dearer = data.monsters[i];
        SCOPED_TRACE(dearer.name);
        EXPECT_GT(dearer.price, cheaper.price);
        EXPECT_GT(dearer.strength.health, cheaper.strength.health);
        EXPECT_GT(dearer.strength.punchDamage, cheaper.strength.punchDamage);
        EXPECT_GT(dearer.strength.kickDamage, cheaper.strength.kickDamage);
        // The radius may stay the same from one monster to the next, while the other values must
        // grow.
        EXPECT_GE(dearer.strength.specialRadius, cheaper.strength.specialRadius);
    }
}

TEST_F(Store, ANewMessageGetsItsOwnFullTime) {
    Open();
    store->ShowMessage("Purchased!");
    world->StepSeconds(1.0);
    store->ShowMessage("Not Enough Coins!");
    EXPECT_EQ(Dialogue(), "Not Enough Coins!");
    // Ends one frame before the second message is due to go. If the display time were 2 seconds, a
    // timer left over from the first message would hide the panel at 2.0, but it must stay until
    // 3.0.
    world->StepSeconds(store->dialogueSeconds - TestWorld::kFrame);
    EXPECT_TRUE(DialogueUp());
    world->Step(2);
    EXPECT_FALSE(DialogueUp());
}

TEST_F(Store, TheNotEnoughNoticeHidesTimedFromTheFirstPress) {
    Open();
    // The last monster has to cost more than the 100 starting coins, or there would be no notice.
    Direct(7);
    cars->PurchaseCar();
    const double pressed = Time::timeAsDouble();
    StepUntil(pressed + 1.0);
    // Unlike a new dialogue message, a second press does not extend the notice: it still goes when
    // the first press's time is up.
    cars->PurchaseCar();
    StepUntil(pressed + cars->notEnoughSeconds - TestWorld::kFrame);
    EXPECT_TRUE(NoticeUp());
    world->Step(2);
    EXPECT_FALSE(NoticeUp());
    // Runs past the moment when a hide timed from the second press would fall due, to show that
    // nothing changes then.
    StepUntil(pressed + 1.0 + cars->notEnoughSeconds + TestWorld::kFrame);
    EXPECT_FALSE(NoticeUp());  // the second press's hide went with the first
    EXPECT_FALSE(cars->IsInvoking("HideNoEnoughCash"));
}

TEST_F(Store, GrantsAddToTheStoredBalance) {
    struct Grant {
        const char* name;
        // Takes both controllers so that one table can hold the grants of either. The lambdas
        // capture nothing and therefore convert to plain function pointers.
        void (*give)(StoreManager&, CarSelectionControler&);
        int coins;
    };
    const Grant grants[] = {
        {"RewardForWatchVideo", [](StoreManager& s, CarSelectionControler&) { s.RewardForWatchVideo(); }, 50},
        {"RewardForWatchVideo2", [](StoreManager& s, CarSelectionControler&) { s.RewardForWatchVideo2(); },
         300},
        {"DailyReward", [](StoreManager& s, CarSelectionControler&) { s.DailyReward(); }, 200},
        {"After_WatchVideo", [](StoreManager&, CarSelectionControler& c) { c.After_WatchVideo(); }, 500},
    };
    Open([] { Prefs::SetInt(keys::TotalCash, 1000); });
    int expected = 1000;
    for (const Grant& g : grants) {
        Prefs::SetInt(keys::TotalCash, Prefs::GetInt(keys::TotalCash) + 7);  // paid elsewhere meanwhile
        // The total runs 1000, 1057, 1364, 1571, 2078. A grant based on an old copy of the balance
        // would lose the 7 coins added just before it.
        expected += 7 + g.coins;
        g.give(*store, *cars);
        world->Step();
        EXPECT_EQ(Prefs::GetInt(keys::TotalCash), expected) << g.name;
    }
    EXPECT_EQ(Prefs::GetString(keys::DailyReward), "false");
    EXPECT_EQ(Prefs::GetInt(keys::coin), 1);
    // This call just shows the message; the balance stays at 2078.
    store->AddCashWatchVideo();
    EXPECT_EQ(Dialogue(), "Watch to Get Cash");
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), expected);
}

TEST_F(Store, ABalanceNearTheTopStaysAtTheLargestStoredNumber) {
    Open([] { Prefs::SetInt(keys::TotalCash, INT_MAX - 10); });
    // Adding 50 would pass the largest int by 40, and signed overflow is undefined in C++, so the
    // sum has to be capped.
    store->RewardForWatchVideo();
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), INT_MAX);
}

TEST_F(Store, APriceWithAFractionRoundsTheStoredBalanceHalfToEven) {
    struct Case {
        int balance;
        int stored;
    };
    // Both ties are needed: rounding halves up would turn 2.5 into 3, and cutting off the fraction
    // would turn 3.5 into 3.
    for (Case c : {Case{3, 2}, Case{4, 4}}) {  // 2.5 -> 2, 3.5 -> 4
        Open([&] { Prefs::SetInt(keys::TotalCash, c.balance); });
        // Changed after the store has started, so the purchase must use the element's current
        // price.
        store->StoreElements[1]._Price = 0.5f;
        store->Monster2();
        store->Buy();
        EXPECT_EQ(Prefs::GetInt(keys::TotalCash), c.stored) << c.balance;
    }
}

TEST_F(Store, ElementZeroIsNeverForSale) {
    Open([] { Prefs::SetInt(keys::PlayerLock(0), 0); });
    // Cleared after opening, because a first start stores a 1 here. Both ownership keys are
    // cleared so that neither can be what makes the element owned.
    Prefs::SetInt(keys::PurchasedCar(0), 0);
    store->Monster1();
    world->Step();
    EXPECT_FALSE(store->isBuy);
    const int before = Prefs::GetInt(keys::TotalCash);
    store->Buy();
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), before);
    // The default of -1 tells a stored choice of 0 from no choice at all.
    EXPECT_EQ(Prefs::GetInt(keys::SelectedCar, -1), 0) << "and it can be chosen to play";
}

TEST_F(Store, ShortListsAreSkippedWithAnError) {
    Open();
    // Both lists now end at index 2, while the buttons below ask for 4 and 7. The calls must log
    // an error and leave both indices at 0.
    store->StoreElements.resize(3);
    cars->myCars.resize(3);
    Log::ClearCaptured();
    store->Monster5();
    cars->OnClickMonster8();
    world->Step();
    EXPECT_TRUE(Log::Contains("the store has no element 4"));
    EXPECT_TRUE(Log::Contains("the monster selection has no entry 7"));
    EXPECT_EQ(store->Index, 0);
    EXPECT_EQ(cars->SeclectedCarIndex, 0);
}

TEST_F(Store, BackReturnsToTheMainPanel) {
    Open();
    Click("MenuCanvas/StorePanel/BackBtn");
    EXPECT_FALSE(Shown("MenuCanvas/StorePanel"));
    EXPECT_TRUE(Shown("MenuCanvas/MenuPanel"));
    // The stage sits outside the menu canvas, so hiding the panel alone would leave it visible.
    EXPECT_FALSE(Shown("StoreStage"));  // the turntable goes with its panel
}

}  // namespace
}  // namespace sq::test
