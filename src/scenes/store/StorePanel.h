#pragma once

namespace sq {

class GameObject;
class Scene;

// The store panel's content: the level's eight monsters on a lit turntable, their name, price or "Ready",
// the coin balance, buy and select, previous and next, the eight direct buttons, the not-enough notice and
// the message panel. The character store and the monster selection go on the menu controller's object.
void BuildStorePanel(Scene& scene, GameObject& storePanel, GameObject& menuControllerObject);

}  // namespace sq
