#pragma once
#include "platform/core/SceneManager.h"

namespace sq {

// The game's scene list, in order: the boot scene first (nothing loads it), "MenuScene", "Gameplay" at index
// 2 (one menu loads it by index), "LoadingScene", "MainMenu".
void RegisterScenes(SceneManager& scenes);

}  // namespace sq
