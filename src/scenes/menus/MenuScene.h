#pragma once

namespace sq {

class Scene;

// "MenuScene": the main panel, settings, quit, privacy notice, free coins, the level selection with its
// modes, the store panel (filled by the store) and the loading cover, all run by the MenuControler object.
void BuildMenuScene(Scene& scene);

}  // namespace sq
