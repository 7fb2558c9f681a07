/*
 * Assembles the store panel in one pass: the stage, the bar and side columns around it, the row of
 * direct buttons, then a figure and a card for each monster taken from StoreData. The behaviour
 * lives in StoreManager, CarSelectionControler and StrengthLabel on the controller object and in
 * StoreFace on the panel; this code fills their fields and lists. Buttons call
 * CarSelectionControler by method name, and it passes the current monster on to StoreManager. The
 * lists are filled in the same order, so one index means the same monster in each.
 */
#include "scenes/store/StorePanel.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/effects/CameraWindow.h"
#include "platform/effects/ExplodedView.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "scenes/content/GameSounds.h"
#include "scenes/fighters/MonsterBuilder.h"
#include "scenes/fighters/MonsterFigure.h"
#include "scenes/fighters/MonsterLooks.h"
#include "scenes/level/ParticlePresets.h"
#include "scenes/menus/MenuKit.h"
#include "scenes/store/StoreLook.h"
#include "store/CarSelectionControler.h"
#include "store/StoreData.h"
#include "store/StoreFace.h"
#include "store/StoreManager.h"
#include "store/StrengthLabel.h"

namespace sq {

namespace {

// Far from the menu's own view, so the stage is alone in its camera.
constexpr Vec3 kStageAt{0, 0, 400};
constexpr float kColumnWidth = 300, kBarHeight = 92;
constexpr ui::Anchor kLeftColumn{{0, 0}, {0, 1}, {0, 0.5f}};
constexpr ui::Anchor kRightColumn{{1, 0}, {1, 1}, {1, 0.5f}};
constexpr ui::Style kArrowStyle{palette::kPlate, 18, 0, 2};

}  // namespace

void BuildStorePanel(Scene& s, GameObject& panel, GameObject& controllerObject) {
    using namespace ui;
    using namespace palette;
    const StoreData data = StoreData::Load();
    const StoreData::Texts& text = data.texts;
    // The data may list fewer monsters than there are buttons; a button past the end then finds no
    // entry in CarSelectionControler, which logs it and changes nothing.
    const int count = std::min(static_cast<int>(data.monsters.size()), kMonsterCount);

    StoreManager& store = controllerObject.AddComponent<StoreManager>();
    // Both go on the same object because CarSelectionControler finds the store with GetComponent
    // on its own object.
    CarSelectionControler& cars = controllerObject.AddComponent<CarSelectionControler>();
    store.dialogueSeconds = data.dialogueSeconds;
    cars.notEnoughSeconds = data.notEnoughSeconds;

    storelook::Stage stage =
        storelook::BuildStage(s, panel, "StoreStage", kStageAt, data.turntableDegreesPerSecond);
    Transform& p = panel.transform();

    // Solid columns either side of the stage and a bar along the top: nothing of the stage shows through
    // them.
    Panel(s, p, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}}, {0, 0}, {0, kBarHeight}, kCard);
    Label(s, p, "Title", text.title, kTop, {0, -14}, {500, 64}, 44, TextAnchor::MiddleCenter, kGold);
    // On an anchor stretched from bottom to top the height is an offset: -92 makes the column 92
    // shorter than the panel, and moving its centre down by 46 puts the whole gap at the top,
    // under the bar.
    Image& left =
        Panel(s, p, "InfoColumn", kLeftColumn, {0, -kBarHeight / 2}, {kColumnWidth, -kBarHeight}, kCard);
    Image& right =
        Panel(s, p, "ActionColumn", kRightColumn, {0, -kBarHeight / 2}, {kColumnWidth, -kBarHeight}, kCard);
    // The window takes what the bar and the columns leave, 600 narrower and 92 shorter than the
    // panel. The camera's name has to match the one BuildStage gives it.
    Element(s, p, "StageWindow", kStretch, {0, -kBarHeight / 2}, {-2 * kColumnWidth, -kBarHeight})
        .AddComponent<CameraWindow>()
        .camera = stage.root->transform().Find("StageCamera")->gameObject().GetComponent<Camera>();

    TextButton(s, p, "BackBtn", text.back, kTopLeft, {14, -8}, {190, 76}, kSecondary, cars, "OnClickBack");

    Image& coinBox = Box(s, p, "CoinBox", kTopRight, {-14, -14}, {250, 64}, kPlateStyle);
    Panel(s, coinBox.transform(), "Coin", kLeft, {10, 0}, {44, 44}, {1, 1, 1, 1}, storelook::Coin());
    Text& balance = Label(s, coinBox.transform(), "TotalCash", "0", kStretch, {26, 0}, {-76, 0}, 32,
                          TextAnchor::MiddleCenter, kGold);

    // What the current monster is.
    Transform& info = left.transform();
    Text& name = Label(s, info, "Name", "", kTop, {0, -24}, {280, 58}, 44);
    // How strong it is, under its name.
    StrengthLabel& strength = controllerObject.AddComponent<StrengthLabel>();
    strength.label = BodyText(s, info, "Strength", "", kTop, {0, -86}, {284, 78}, kMinText);
    strength.pattern = data.strengthText;
    Image& card = Panel(s, info, "Properties", kCentre, {0, -22}, {170, 170}, {1, 1, 1, 1});
    Label(s, info, "PriceCaption", text.priceCaption, kBottom, {0, 126}, {260, 32}, kMinText,
          TextAnchor::MiddleCenter, kMutedText);
    Text& price =
        Label(s, info, "Price", "", kBottom, {0, 62}, {260, 64}, 42, TextAnchor::MiddleCenter, kGold);

    // Buying and choosing, from the top of the column down: the message, BUY or its badge, SELECT, the notes.
    Transform& actions = right.transform();
    // The message has its own place, at the top of the action column, never across the monster.
    Image& dialogue =
        Box(s, p, "DialoguePanel", kTopRight, {-15, -kBarHeight - 16}, {270, 96}, kDialogueStyle);
    Label(s, dialogue.transform(), "Message", "", kStretch, {0, 0}, {-20, 0}, 34, TextAnchor::MiddleCenter,
          kGold);
    dialogue.gameObject().SetActive(false);
    // BUY, the owned badge and the use-it-now button sit at the same spot, so only one may be
    // visible at a time. BUY starts visible, the other two are hidden further down, and all three
    // are handed to StoreFace.
    Button& buy = TextButton(s, actions, "BuyBtn", text.buy, kCentre, {0, 64}, {260, 100}, kPrimary, cars,
                             "PurchaseCar", 32);
    Image& owned = Badge(s, actions, "OwnedBadge", text.owned, kCentre, {0, 64}, {200, 56}, kGold);
    // Another face for the same action as SELECT: both call SelectedCar.
    Button& useItNow = TextButton(s, actions, "UseItNowBtn", text.useItNow, kCentre, {0, 64}, {260, 100},
                                  Accent(kOrange), cars, "SelectedCar", 30);
    Button& select = TextButton(s, actions, "SelectBtn", text.select, kCentre, {0, -56}, {260, 100},
                                Accent(kBlue), cars, "SelectedCar", 34);
    Image& notice = Box(s, actions, "NotEnoughCash", kBottom, {0, 112}, {276, 76}, Style{kRed, 18, 0, 2});
    Label(s, notice.transform(), "Label", text.notEnough, kStretch, {0, 0}, {-16, 0}, 24);
    notice.gameObject().SetActive(false);
    GameObject& hint =
        BodyText(s, actions, "Hint", text.earnHint, kBottom, {0, 30}, {276, 70}, kMinText).gameObject();

    // Over the stage: the lock of a monster for sale and the arrows either side.
    Image& lock = Panel(s, p, "Lock", kCentre, {0, 245}, {56, 66}, {1, 0.85f, 0.35f, 0.95f}, menu::Padlock());
    lock.preserveAspect = true;
    TextButton(s, p, "PrevBtn", "<", kLeft, {kColumnWidth + 14, 0}, {84, 116}, kArrowStyle, cars, "PrevCar",
               56);
    TextButton(s, p, "NextBtn", ">", kRight, {-kColumnWidth - 14, 0}, {84, 116}, kArrowStyle, cars, "NextCar",
               56);

    // The eight direct buttons along the bottom of the stage, the current one ringed, the unowned locked.
    constexpr float kDirect = 76, kDirectStep = 82;
    // Each button is 76 wide in a slot of 82, so it sits 3 in from the slot's left: with eight,
    // the first starts at 3 and the last ends at 653 of 656.
    GameObject& row = Element(s, p, "Monsters", kBottom, {0, 12}, {kMonsterCount * kDirectStep, kDirect});
    StoreFace& face = panel.AddComponent<StoreFace>();
    for (int i = 0; i < kMonsterCount; ++i) {
        const std::string number = std::to_string(i + 1);
        const Vec3 colour = MonsterLooks::Get(i).colour;
        // The label and the method name count from 1 while the index counts from 0, so Monster1
        // calls OnClickMonster1, which picks entry 0. CarSelectionControler exposes names up to
        // OnClickMonster8; a ninth button would need another.
        Button& b =
            TextButton(s, row.transform(), "Monster" + number, number, kBottomLeft,
                       {i * kDirectStep + (kDirectStep - kDirect) / 2, 0}, {kDirect, kDirect},
                       Accent({colour.r, colour.g, colour.b, 1}), cars, "OnClickMonster" + number, 30);
        Image& disc = *b.GetComponent<Image>();
        disc.sprite = Disc();
        disc.cornerRadius = disc.lip = 0;
        // Stretched with 14 extra, the ring is 90 across and shows 7 beyond the disc on each side.
        Image& ring = Panel(s, b.transform(), "Current", kStretch, {0, 0}, {14, 14}, kGold, Ring());
        // The ring and the small lock lie over the button, so they must let presses through to it.
        ring.raycastTarget = false;
        Image& mini = Panel(s, b.transform(), "Lock", kTopRight, {6, 6}, {30, 30}, kPlate, Disc());
        mini.raycastTarget = false;
        Panel(s, mini.transform(), "Padlock", kStretch, {0, 0}, {-10, -10}, kGold, menu::Padlock())
            .raycastTarget = false;
        // Pushed in button order, so the position here is the monster's index.
        face.directs.push_back({ring.gameObject(), mini.gameObject()});
    }

    // A purchase is celebrated on the turntable.
    for (int side = 0; side < 2; ++side) {
        // Parented beside the turntable, not on it, so the sparks keep to the left and right of
        // the monster while it turns.
        GameObject& o =
            s.CreateGameObject("PurchaseSparks" + std::to_string(side + 1), stage.turntable->parent());
        o.transform().SetLocalPosition({side == 0 ? -1.6f : 1.6f, 0.2f, 0});
        ParticleSystem& sparks = o.AddComponent<ParticleSystem>();
        ParticlePresets::Apply("VictorySparks" + std::to_string(side + 1), sparks);
        // Set after the preset so that nothing in the preset can override it; the sparks wait for
        // a purchase instead of going off when the stage comes up.
        sparks.playOnAwake = false;
        face.sparks.emplace_back(sparks);
    }
    face.cars = cars;
    face.buy = buy;
    face.buyLabel = *buy.transform().Find("Label")->gameObject().GetComponent<Text>();
    face.ownedBadge = owned.gameObject();
    face.earnHint = hint;
    face.useItNow = useItNow.gameObject();
    face.purchaseSound = SoundObject(s, &panel.transform(), "PurchaseSound", "Reward", false);
    face.buyText = text.buy;
    face.needText = text.needMore;
    owned.gameObject().SetActive(false);
    useItNow.gameObject().SetActive(false);

    for (int i = 0; i < count; ++i) {
        const StoreData::Monster& m = data.monsters[static_cast<size_t>(i)];
        GameObject& figure = BuildMonsterFigure(s, i, *stage.turntable);
        figure.AddComponent<ExplodedView>();  // a bought monster shows itself off
        // Only the first figure starts shown, or they would all stand on the same spot;
        // CarSelectionControler switches to the starting monster in its Start.
        figure.SetActive(i == 0);
        auto picture = storelook::Card(m.name + "Card", MonsterLooks::Get(i).colour);
        store.StoreElements.push_back({m.name, static_cast<float>(m.price), figure, picture});
        // Both lists hold the same figure and picture, so the two components act on the same
        // objects. The entry starts as not purchased, but the buttons go by StoreCoins, not by
        // that flag.
        cars.myCars.push_back(std::make_shared<Cars>(Cars{m.name, figure, picture, m.price, false}));
        strength.strengths.push_back(m.strength);
    }

    // The balance, price, card and BUY go to both components, so replacing one of these widgets
    // means changing it in both blocks.
    store.TotalCash = balance;
    store._NameText = name;
    store._PriceText = price;
    store._Attributes = card;
    store.btnBuy = buy;
    store.LockImage = lock;
    store.BuyImage = nullptr;  // BUY keeps the kit's face; the store's look tells owned from for sale
    store.NextImage = nullptr;
    store._DialoguePanel = dialogue.gameObject();

    strength.cars = cars;
    cars.carProperties = card;
    cars.CarPrice = price;
    cars.buy = buy;
    cars.select = select;
    cars.TotalCash = balance;
    cars.notEnoughCash = notice.gameObject();
}

}  // namespace sq
