/*
 * Lays out a screen of characters, each a full-screen element of labels and buttons paired with a
 * 3D figure on one shared turntable. The figures hang under the stage rather than the screen, so
 * each element carries a StageWithPanel that ties its figure to its own visibility.
 * PlayerSelection receives the two arrows and the list of elements, while a CharacterSelection on
 * each element handles its BUY and SELECT. The characters, their prices and the turning speed come
 * from StoreData.
 */
#include "scenes/store/CharacterCarousel.h"

#include <algorithm>
#include <string>

#include "menus/Menu.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/StageWithPanel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "scenes/fighters/MonsterFigure.h"
#include "scenes/fighters/MonsterLooks.h"
#include "scenes/menus/MenuKit.h"
#include "scenes/store/StoreLook.h"
#include "store/CharacterSelection.h"
#include "store/PlayerSelection.h"
#include "store/StoreData.h"

namespace sq {

namespace {

const Vec4 kGold{1.f, 0.84f, 0.3f, 1};
// The stepping arrows either side of the stage: solid, quiet, out of the figures' way.
constexpr ui::Style kArrowStyle{palette::kPlate, 18, 0, 2};
constexpr Vec3 kStageAt{0, 0, 450};  // apart from the store's stage and the menu's view

}  // namespace

PlayerSelection& BuildPlayerSelection(Scene& s, GameObject& screen, Menu& menu) {
    using namespace ui;
    const StoreData data = StoreData::Load();
    Transform& p = screen.transform();
    storelook::Stage stage =
        storelook::BuildStage(s, screen, "CarouselStage", kStageAt, data.turntableDegreesPerSecond);

    PlayerSelection& carousel = screen.AddComponent<PlayerSelection>();
    carousel.leftBtn = TextButton(s, p, "LeftBtn", "<", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {60, 0}, {90, 120},
                                  kArrowStyle, carousel, "leftBtnPressed", 60)
                           .gameObject();
    carousel.rightBtn = TextButton(s, p, "RightBtn", ">", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-60, 0},
                                   {90, 120}, kArrowStyle, carousel, "rightBtnPressed", 60)
                            .gameObject();

    for (const StoreData::Character& c : data.characters) {
        GameObject& character = Element(s, p, c.name, kStretch, {0, 0}, {0, 0});
        GameObject& figure = BuildMonsterFigure(s, c.monster, *stage.turntable);
        figure.SetActive(false);
        character.AddComponent<StageWithPanel>().stage = figure;
        // Each character reads its balance the first time it is shown, so only the first starts shown.
        character.SetActive(carousel.Characters.empty());
        CharacterSelection& choice = character.AddComponent<CharacterSelection>();
        choice.PlayerIndex = c.monster;
        choice.price = c.price;
        // Read now, so the menu's two screens have to be set before this function is called.
        choice.PlayerSelectionScreen = menu.PlayerSelectionScreen;
        choice.MissionSelectionScreen = menu.MissionSelectionScreen;
        Transform& t = character.transform();
        Label(s, t, "Name", MonsterLooks::Get(c.monster).name, kTop, {0, -100}, {500, 60}, 44);
        Image& lock =
            Panel(s, t, "Locked", kCentre, {0, -40}, {80, 94}, {1, 0.85f, 0.35f, 0.95f}, menu::Padlock());
        lock.preserveAspect = true;
        Text& price = Label(s, t, "Price", "$ " + FormatInt(c.price), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
                            {-140, 40}, {220, 80}, 40, TextAnchor::MiddleCenter, kGold);
        Button& buy = TextButton(s, t, "BuyBtn", "BUY", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {120, 40},
                                 {240, 84}, palette::kPrimary, choice, "BuyBtnPressed", 34);
        // SELECT shares the bottom row with the price and BUY: 280 wide about the middle, it runs
        // from -140 to 140, across the price's -250 to -30 and BUY's 0 to 240. Only one of the two
        // sets fits at a time.
        Button& select = TextButton(s, t, "Select", "SELECT", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 40},
                                    {280, 84}, Accent(palette::kBlue), choice, "SelectPressed", 34);
        choice.BuyBtn = buy.gameObject();
        choice.PriceText = price.gameObject();
        choice.Locked = lock.gameObject();
        choice.Select = select.gameObject();
        // Added last, because the emptiness test above has to see the list without this character;
        // pushed any earlier, the first one would start hidden too.
        carousel.Characters.push_back(character);
    }
    return carousel;
}

}  // namespace sq
