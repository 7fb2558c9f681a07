#include "scenes/SceneList.h"

#include "platform/core/Log.h"
#include "scenes/GameOptions.h"

namespace sq {

namespace {
// Scenes whose content is still to come are loaded empty, so every scene load of the game already works.
SceneBuilder NotBuiltYet(const char* name) {
    return [name](Scene&) { Log::Info("scene '{}' has no content yet", name); };
}
}  // namespace

void RegisterScenes(SceneManager& scenes) {
    scenes.AddScene("Boot", NotBuiltYet("Boot"));
    scenes.AddScene("MenuScene", NotBuiltYet("MenuScene"));
    scenes.AddScene("Gameplay", NotBuiltYet("Gameplay"));
    scenes.AddScene("LoadingScene", NotBuiltYet("LoadingScene"));
    scenes.AddScene("MainMenu", NotBuiltYet("MainMenu"));
}

}  // namespace sq

namespace sq {
GameOptions& CurrentGameOptions() {
    static GameOptions options;
    return options;
}
}  // namespace sq
