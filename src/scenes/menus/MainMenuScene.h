#pragma once

namespace sq {

class Scene;

// "MainMenu", the alternative menu: the plaza behind a main screen of buttons, the player, mission and level
// screens, the exit confirmation and the loading cover, all driven by `Menu`.
void BuildMainMenu(Scene& scene);

}  // namespace sq
