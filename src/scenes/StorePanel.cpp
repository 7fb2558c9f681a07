/*
 * Builds the monster store: its widgets under the given panel, a turntable stage with the figures,
 * and the components that run it on the controller object. Store data is read first, because it
 * sets the timings, the texts and the number of monsters. The widgets come next, then the
 * per-monster lists, and last the references that tie components to widgets. StoreManager and
 * CarSelectionControler share many of the same widgets and figures, so a change to one of these
 * shows in both.
 */
#include "scenes/StorePanel.h"

#include <algorithm>
#include <string>

#include "platform/core/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Keys.h"
#include "scenes/MenuKit.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/MonsterFigure.h"
#include "scenes/MonsterLooks.h"
#include "scenes/StoreLook.h"
#include "scenes/UiKit.h"
#include "store/CarSelectionControler.h"
#include "store/StoreData.h"
#include "store/StoreManager.h"
#include "store/StrengthLabel.h"

namespace sq {

namespace {

const Vec4 kColumn{0.05f, 0.07f, 0.13f, 0.78f};
const Vec4 kGold{1.f, 0.84f, 0.3f, 1};
const Vec4 kBlue{0.18f, 0.42f, 0.9f, 1};
// Far from the menu's own view, so the stage is alone in its camera.
constexpr Vec3 kStageAt{0, 0, 400};

}  // namespace

void BuildStorePanel(Scene& s, GameObject& panel, GameObject& controllerObject) {
    using namespace ui;
    const StoreData data = StoreData::Load();
    // Monsters past kMonsterCount in the data are left out, and a shorter list gives fewer
    // figures.
    const int count = std::min(static_cast<int>(data.monsters.size()), kMonsterCount);

    StoreManager& store = controllerObject.AddComponent<StoreManager>();
    CarSelectionControler& cars = controllerObject.AddComponent<CarSelectionControler>();
    store.dialogueSeconds = data.dialogueSeconds;
    cars.notEnoughSeconds = data.notEnoughSeconds;
    // The store opens on the monster the player plays with, and steps on from it.
    const int chosen = Prefs::GetInt(keys::SelectedCar);
    // Both indices move together so that they agree. A saved choice outside the list is ignored:
    // with 8 monsters, 7 is taken and 8 is not, and the components keep their own starting index.
    if (chosen > 0 && chosen < count) cars.SeclectedCarIndex = cars.carIndex = chosen;

    storelook::Stage stage =
        storelook::BuildStage(s, panel, "StoreStage", kStageAt, data.turntableDegreesPerSecond);
    Transform& p = panel.transform();

    // The columns either side of the stage, and the bar along the top.
    Panel(s, p, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}}, {0, 0}, {0, 86}, kColumn);
    Label(s, p, "Title", "MONSTERS", kTop, {0, -14}, {500, 60}, 40, TextAnchor::MiddleCenter, kGold);
    // The anchors stretch the column over the panel's height, so -86 is a reduction: it is 86
    // shorter than the panel, and moving it down by 43 puts the whole gap at the top, under the
    // bar.
    Image& left = Panel(s, p, "InfoColumn", {{0, 0}, {0, 1}, {0, 0.5f}}, {0, -43}, {300, -86}, kColumn);
    Image& right = Panel(s, p, "ActionColumn", {{1, 0}, {1, 1}, {1, 0.5f}}, {0, -43}, {300, -86}, kColumn);

    // Here and below the button finds its action by name, so these strings must stay in step with
    // the controller's operations.
    TextButton(s, p, "BackBtn", "BACK", kTopLeft, {16, -14}, {150, 58}, {0.35f, 0.38f, 0.48f, 1}, cars,
               "OnClickBack", 26);

    Image& coinBox = Panel(s, p, "CoinBox", kTopRight, {-16, -14}, {230, 58}, {0, 0, 0, 0.55f}, RoundRect());
    Panel(s, coinBox.transform(), "Coin", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {42, 42}, {1, 1, 1, 1},
          storelook::Coin());
    // Stretched, 70 narrower than the box and shifted by 26: in the 230 wide box the text runs
    // from 61 to 221, clear of the coin, which ends at 52.
    Text& balance = Label(s, coinBox.transform(), "TotalCash", "0", kStretch, {26, 0}, {-70, 0}, 32,
                          TextAnchor::MiddleCenter, kGold);

    // What the current monster is.
    Transform& info = left.transform();
    // Texts left empty here are filled in later through the references handed over at the end.
    Text& name = Label(s, info, "Name", "", kTop, {0, -40}, {280, 60}, 44);
    StrengthLabel& strength = controllerObject.AddComponent<StrengthLabel>();
    strength.label = Label(s, info, "Strength", "", kTop, {0, -100}, {280, 70}, 17, TextAnchor::MiddleCenter,
                           {0.75f, 0.82f, 0.95f, 1});
    strength.pattern = data.strengthText;
    Image& card = Panel(s, info, "Properties", kCentre, {0, -20}, {170, 170}, {1, 1, 1, 1});
    Label(s, info, "PriceCaption", "PRICE", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 120}, {260, 30}, 20,
          TextAnchor::MiddleCenter, {0.7f, 0.75f, 0.85f, 1});
    Text& price = Label(s, info, "Price", "", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 60}, {260, 60}, 40,
                        TextAnchor::MiddleCenter, kGold);

    // Buying and choosing.
    Transform& actions = right.transform();
    // White leaves the colours to the sprite: the button gets its green face further down, and a
    // grey one is kept for monsters already owned.
    Button& buy = TextButton(s, actions, "BuyBtn", "BUY", kCentre, {0, 70}, {240, 90}, {1, 1, 1, 1}, cars,
                             "PurchaseCar", 36);
    Button& select = TextButton(s, actions, "SelectBtn", "SELECT", kCentre, {0, -50}, {240, 90}, kBlue, cars,
                                "SelectedCar", 36);
    Image& notice = Panel(s, actions, "NotEnoughCash", kCentre, {0, 175}, {260, 70},
                          {0.8f, 0.12f, 0.1f, 0.95f}, RoundRect());
    Label(s, notice.transform(), "Label", "Not enough coins", kStretch, {0, 0}, {0, 0}, 24);
    // Hidden from the start; the controller receives the object below, along with the seconds set
    // for it above.
    notice.gameObject().SetActive(false);
    Label(s, actions, "Hint", "Win levels to earn coins", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 40},
          {260, 60}, 20, TextAnchor::MiddleCenter, {0.7f, 0.75f, 0.85f, 1})
        .bold = false;

    // Over the stage: the lock of a monster for sale and the arrows either side.
    Image& lock = Panel(s, p, "Lock", kCentre, {0, 245}, {56, 66}, {1, 0.85f, 0.35f, 0.95f}, menu::Padlock());
    lock.preserveAspect = true;
    // The side column is 300 wide, so 316 leaves a gap of 16 between it and the arrow; the right
    // arrow mirrors this.
    TextButton(s, p, "PrevBtn", "<", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {316, 0}, {80, 110}, {0, 0, 0, 0.5f},
               cars, "PrevCar", 56);
    TextButton(s, p, "NextBtn", ">", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-316, 0}, {80, 110}, {0, 0, 0, 0.5f},
               cars, "NextCar", 56);

    // The eight direct buttons along the bottom of the stage.
    GameObject& row = Element(s, p, "Monsters", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 16}, {8 * 78.f, 70});
    // Buttons are 78 apart and 70 wide, which leaves gaps of 8. The row is sized for eight, so
    // another kMonsterCount needs a new width there and an operation for each added number.
    for (int i = 0; i < kMonsterCount; ++i) {
        const std::string number = std::to_string(i + 1);
        const Vec3 colour = MonsterLooks::Get(i).colour;
        // Numbers shown and operation names count from 1, looks from 0: button 3 takes the colour
        // of index 2 and calls OnClickMonster3.
        Button& b =
            TextButton(s, row.transform(), "Monster" + number, number, kBottomLeft, {i * 78.f, 0}, {70, 70},
                       {colour.r, colour.g, colour.b, 1}, cars, "OnClickMonster" + number, 30);
        // Replaces the button's rounded rectangle with a disc; the colour passed above still tints
        // it.
        b.GetComponent<Image>()->sprite = Disc();
    }

    // The message panel, over everything.
    Image& dialogue =
        Panel(s, p, "DialoguePanel", kCentre, {0, 40}, {460, 150}, {0.06f, 0.08f, 0.15f, 0.96f}, RoundRect());
    Label(s, dialogue.transform(), "Message", "", kStretch, {0, 0}, {-30, 0}, 42, TextAnchor::MiddleCenter,
          kGold);
    dialogue.gameObject().SetActive(false);

    auto buyFace = storelook::Face("StoreBuyFace", {0.35f, 0.85f, 0.3f, 1}, {0.12f, 0.55f, 0.15f, 1});
    auto ownedFace = storelook::Face("StoreOwnedFace", {0.5f, 0.55f, 0.62f, 1}, {0.3f, 0.33f, 0.4f, 1});
    buy.GetComponent<Image>()->sprite = buyFace;

    for (int i = 0; i < count; ++i) {
        const StoreData::Monster& m = data.monsters[static_cast<size_t>(i)];
        GameObject& figure = BuildMonsterFigure(s, i, *stage.turntable);
        // All figures share the turntable, so they would stand inside one another if more than one
        // were active; the first is left on.
        figure.SetActive(i == 0);
        auto picture = storelook::Card(m.name + "Card", MonsterLooks::Get(i).colour);
        // One entry goes into each of three lists per turn, so the same index means the same
        // monster in all of them. Adding, skipping or sorting in just one list would show the
        // wrong price or strength. Both components also hold the same figure and picture.
        store.StoreElements.push_back({m.name, static_cast<float>(m.price), figure, picture});
        cars.myCars.push_back(std::make_shared<Cars>(Cars{m.name, figure, picture, m.price, false}));
        strength.strengths.push_back(m.strength);
    }

    // The references are set only now, when all widgets exist. Balance, price, card and buy button
    // go to both components, which therefore write to the same widgets.
    store.TotalCash = balance;
    store._NameText = name;
    store._PriceText = price;
    store._Attributes = card;
    store.btnBuy = buy;
    store.LockImage = lock;
    store.BuyImage = buyFace;
    store.NextImage = ownedFace;
    store._DialoguePanel = dialogue.gameObject();

    // The strength text follows the selection through the controller, by the list filled above.
    strength.cars = cars;
    cars.carProperties = card;
    cars.CarPrice = price;
    cars.buy = buy;
    cars.select = select;
    cars.TotalCash = balance;
    cars.notEnoughCash = notice.gameObject();
}

}  // namespace sq
