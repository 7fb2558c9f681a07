/*
 * Builds a main menu of two full-screen panels, player selection and missions, on one canvas, and
 * gives both to a Menu component. The missions screen starts hidden, so the player selection is
 * what shows first.
 */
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
    // A screen that is not opaque is still a full-size panel, only with zero alpha, so whatever is
    // drawn behind it stays visible.
    return ui::Panel(s, canvas, name, ui::kStretch, {0, 0}, {0, 0}, opaque ? kBackdrop : Vec4{0, 0, 0, 0})
        .gameObject();
}

}  // namespace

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
    // Comes last, so the menu it receives already holds both screens.
    BuildPlayerSelection(s, players, menu);
}

}  // namespace sq
