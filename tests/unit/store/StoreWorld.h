#pragma once
// The store panel as the menu scene shows it, on the real frame loop, with the store's designer data from the
// game's assets. The prefs a test starts from are written before the scene is built.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "menus/MenuControler.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/menus/MenuScene.h"
#include "store/CarSelectionControler.h"
#include "store/StoreData.h"
#include "store/StoreManager.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace sq::test {

class StoreWorld : public ::testing::Test {
protected:
    // Opens the menu scene on its store panel after `prefs` wrote the saved progress; the store has started
    // when this returns.
    void Open(std::function<void()> prefs = {}) {
        Resources::SetRoot(sq::test::AssetsDir());
        data = StoreData::Load();
        world = std::make_unique<TestWorld>([prefs](Scene& s) {
            if (prefs) prefs();
            BuildMenuScene(s);
        });
        world->Step();
        store = world->scene().FindObjectOfType<StoreManager>();
        cars = world->scene().FindObjectOfType<CarSelectionControler>();
        ASSERT_TRUE(store && cars);
        Click("MenuCanvas/MenuPanel/PlayBtn");
    }

    void Click(const std::string& path) {
        GameObject* o = world->scene().Find(path);
        ASSERT_TRUE(o) << path;
        o->GetComponent<Button>()->Click();
        world->Step();
    }
    // Frames until game time reaches `t`.
    void StepUntil(double t) {
        while (Time::timeAsDouble() < t - 1e-6) world->Step();
    }
    void Direct(int monster) {
        Click("MenuCanvas/StorePanel/Monsters/Monster" + std::to_string(monster + 1));
    }
    void BuyPress() { Click("MenuCanvas/StorePanel/ActionColumn/BuyBtn"); }
    void SelectPress() { Click("MenuCanvas/StorePanel/ActionColumn/SelectBtn"); }

    bool Shown(const std::string& path) const {
        GameObject* o = world->scene().Find(path);
        return o && o->activeInHierarchy();
    }
    std::string Label(const std::string& path) const {
        GameObject* o = world->scene().Find(path);
        return o ? o->GetComponent<Text>()->text() : "<none>";
    }
    std::string Balance() const { return Label("MenuCanvas/StorePanel/CoinBox/TotalCash"); }
    std::string Price() const { return Label("MenuCanvas/StorePanel/InfoColumn/Price"); }
    bool DialogueUp() const { return Shown("MenuCanvas/StorePanel/DialoguePanel"); }
    std::string Dialogue() const { return Label("MenuCanvas/StorePanel/DialoguePanel/Message"); }
    bool NoticeUp() const { return Shown("MenuCanvas/StorePanel/ActionColumn/NotEnoughCash"); }
    int Price(int monster) const { return data.monsters[static_cast<size_t>(monster)].price; }

    StoreData data;
    std::unique_ptr<TestWorld> world;
    StoreManager* store = nullptr;
    CarSelectionControler* cars = nullptr;
};

}  // namespace sq::test
