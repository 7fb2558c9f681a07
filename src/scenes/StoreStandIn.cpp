#include "scenes/StoreStandIn.h"

#include <string>

#include "menus/Menu.h"
#include "menus/MenuControler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/Constants.h"
#include "scenes/CharacterCarousel.h"
#include "scenes/StorePanel.h"
#include "scenes/UiKit.h"

namespace sq {

namespace {

const Vec4 kBackdrop{0.08f, 0.1f, 0.18f, 1};

// A screen's backdrop: a full-screen panel.
GameObject& Screen(Scene& s, Transform& canvas, const std::string& name, bool opaque) {
    return ui::Panel(s, canvas, name, ui::kStretch, {0, 0}, {0, 0}, opaque ? kBackdrop : Vec4{0, 0, 0, 0})
        .gameObject();
}

}  // namespace

void BuildStoreMenuScene(Scene& s) {
    using namespace ui;
    GameObject& canvas = Canvas(s, "MenuCanvas", 0);
    GameObject& controllerObject = s.CreateGameObject("MenuControler");
    MenuControler& menu = controllerObject.AddComponent<MenuControler>();

    GameObject& main = Screen(s, canvas.transform(), "MenuPanel", true);
    Label(s, main.transform(), "Title", "STREETQUAKE", kCentre, {0, 120}, {800, 100}, 72);
    Button& play = TextButton(s, main.transform(), "PlayBtn", "PLAY", kCentre, {0, -40}, {280, 100},
                              {0.2f, 0.7f, 0.25f, 1}, menu, "ShowMenu", 44);
    play.RemoveAllListeners();
    play.AddListener([&menu] {
        menu.MenuPanel->SetActive(false);
        menu.StorePanel->SetActive(true);
    });

    GameObject& levels = Screen(s, canvas.transform(), "LevelSelectionPanel", true);
    Label(s, levels.transform(), "Title", "LEVELS", kTop, {0, -20}, {600, 80}, 52);
    for (int level = 1; level <= 2; ++level) {
        Button& b = TextButton(s, levels.transform(), "Level" + std::to_string(level), std::to_string(level),
                               kCentre, {(level - 1.5f) * 180.f, 0}, {150, 150}, {0.18f, 0.42f, 0.9f, 1},
                               menu, "ShowMenu", 60);
        b.RemoveAllListeners();
        b.AddListener([level] {
            LevelSelControler::Level_No = level;
            SceneManager::LoadScene("Gameplay");
        });
    }
    levels.SetActive(false);

    GameObject& store = Screen(s, canvas.transform(), "StorePanel", false);
    GameObject& loading = Screen(s, canvas.transform(), "LoadingPanel", true);
    loading.SetActive(false);

    menu.MenuPanel = main;
    menu.LevelSelectionPanel = levels;
    menu.StorePanel = store;
    menu.LoadingPanel = loading;
    BuildStorePanel(s, store, controllerObject);
    store.SetActive(false);
}

void BuildCarouselMainMenu(Scene& s) {
    using namespace ui;
    GameObject& canvas = Canvas(s, "Canvas", 0);
    Menu& menu = s.CreateGameObject("Menu").AddComponent<Menu>();
    GameObject& players = Screen(s, canvas.transform(), "PlayerSelection", false);
    GameObject& missions = Screen(s, canvas.transform(), "MissionSelection", true);
    Label(s, missions.transform(), "Title", "MISSIONS", kTop, {0, -20}, {600, 80}, 52);
    missions.SetActive(false);
    menu.PlayerSelectionScreen = players;
    menu.MissionSelectionScreen = missions;
    BuildPlayerSelection(s, players, menu);
}

}  // namespace sq
