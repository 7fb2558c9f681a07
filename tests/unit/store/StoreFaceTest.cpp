// What the store's face says about the monster on the turntable: BUY only for one for sale, greyed and
// naming the coins missing while the balance is short; an Owned badge; the earn hint only when out of
// reach; the direct buttons' current ring and locks; a purchase celebrated and offered for play at once.
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "progress/Keys.h"
#include "unit/store/StoreWorld.h"

namespace sq::test {
namespace {

const std::string kPanel = "MenuCanvas/StorePanel/";

class StoreFace : public StoreWorld {
protected:
    Button& Buy() { return *cars->buy; }
    std::string NeedMore(int coins) const {
        std::string t = data.texts.needMore;
        return t.replace(t.find("{}"), 2, FormatInt(coins));
    }
};

TEST_F(StoreFace, ForSaleOwnedAndShortEachReadAsTheyAre) {
    struct Case {
        const char* name;
        int balance, monster;
        bool owned, buyShown, greyed, hint;
    } cases[] = {
        {"owned: no BUY, the badge", 5000, 0, true, false, false, false},
        {"for sale and affordable", 5000, 1, false, true, false, false},
        {"for sale, one coin short", 1999, 1, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open([&] { Prefs::SetInt(keys::TotalCash, c.balance); });
        Direct(c.monster);
        EXPECT_EQ(Shown(kPanel + "ActionColumn/BuyBtn"), c.buyShown);
        EXPECT_EQ(Shown(kPanel + "ActionColumn/OwnedBadge"), c.owned);
        EXPECT_EQ(Shown(kPanel + "ActionColumn/Hint"), c.hint);
        EXPECT_EQ(Buy().greyed, c.greyed);
        EXPECT_TRUE(Buy().interactable == !c.owned) << "BUY still answers a short balance with its notice";
        if (c.buyShown) {
            EXPECT_EQ(Label(kPanel + "ActionColumn/BuyBtn/Label"),
                      c.greyed ? NeedMore(Price(c.monster) - c.balance) : data.texts.buy);
        }
        // The direct buttons: the current one ringed, a lock on every monster not owned.
        for (int i = 0; i < 8; ++i) {
            const std::string button = kPanel + "Monsters/Monster" + std::to_string(i + 1);
            EXPECT_EQ(Shown(button + "/Current"), i == c.monster) << i;
            EXPECT_EQ(Shown(button + "/Lock"), i != 0) << i;
        }
    }
}

TEST_F(StoreFace, APurchaseIsCelebratedAndOfferedForPlay) {
    auto buyMonster2 = [&] {
        Open([&] { Prefs::SetInt(keys::TotalCash, Price(1)); });
        Direct(1);
        EXPECT_FALSE(Shown(kPanel + "ActionColumn/UseItNowBtn"));
        BuyPress();
    };
    buyMonster2();
    EXPECT_TRUE(Shown(kPanel + "ActionColumn/UseItNowBtn"));
    EXPECT_FALSE(Shown(kPanel + "ActionColumn/OwnedBadge")) << "the offer takes the badge's place";
    EXPECT_FALSE(Shown(kPanel + "Monsters/Monster2/Lock"));
    EXPECT_TRUE(world->scene().Find(kPanel + "PurchaseSound")->GetComponent<AudioSource>()->isPlaying());
    for (const char* sparks : {"StoreStage/PurchaseSparks1", "StoreStage/PurchaseSparks2"})
        EXPECT_TRUE(world->scene().Find(sparks)->GetComponent<ParticleSystem>()->isPlaying()) << sparks;
    // "Use it now" chooses the monster and goes on to the levels, as SELECT does.
    Click(kPanel + "ActionColumn/UseItNowBtn");
    EXPECT_EQ(Prefs::GetInt(keys::SelectedCar), 1);
    EXPECT_TRUE(Shown("MenuCanvas/LevelSelectionPanel"));

    // Another monster ends the offer; the bought one comes back owned.
    buyMonster2();
    Direct(0);
    EXPECT_FALSE(Shown(kPanel + "ActionColumn/UseItNowBtn"));
    Direct(1);
    EXPECT_FALSE(Shown(kPanel + "ActionColumn/UseItNowBtn"));
    EXPECT_TRUE(Shown(kPanel + "ActionColumn/OwnedBadge"));
}

// The stage's camera draws only the part of the screen that the solid columns and the bar leave open: its
// edges are the columns' inner edges and the bar's lower edge. Back on the menu it sees the whole screen.
TEST_F(StoreFace, TheStageIsDrawnOnlyWhereThePanelLeavesItOpen) {
    Open();
    const Camera& lens = *world->scene().Find("StoreStage/StageCamera")->GetComponent<Camera>();
    auto box = [&](const char* name) {
        Vec2 lo(1e9f), hi(-1e9f);
        for (Vec3 c : RectTransform::Of(*world->scene().Find(kPanel + name)).worldCorners())
            lo = glm::min(lo, Vec2(c)), hi = glm::max(hi, Vec2(c));
        return Vec4(lo / Camera::screenSize(), hi / Camera::screenSize());
    };
    const Vec4 left = box("InfoColumn"), right = box("ActionColumn"), bar = box("TopBar");
    const Vec4 shown = lens.shownArea;
    EXPECT_NEAR(shown.x, left.z, 1e-4f);
    EXPECT_NEAR(shown.z, right.x, 1e-4f);
    EXPECT_NEAR(shown.y, 0, 1e-4f);
    EXPECT_NEAR(shown.w, bar.y, 1e-4f);
    EXPECT_LT(shown.x, shown.z);
    EXPECT_LT(shown.y, shown.w);

    Click(kPanel + "BackBtn");
    EXPECT_EQ(lens.shownArea, Vec4(0, 0, 1, 1));
}

}  // namespace
}  // namespace sq::test
