#pragma once

namespace sq {

class GameObject;
class Menu;
class PlayerSelection;
class Scene;

// The alternative menu's player-selection screen: six monsters as characters "1" to "6" on a turntable,
// stepped left and right, each bought with reward coins and selected to go on to the mission selection. The
// caller hands the carousel the menu's wallet (`MenuWallet`).
PlayerSelection& BuildPlayerSelection(Scene& scene, GameObject& screen, Menu& menu);

}  // namespace sq
