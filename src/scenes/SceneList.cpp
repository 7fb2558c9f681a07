#include "scenes/SceneList.h"

#include "gameplay/GameManager.h"
#include "gameplay/LevelSpawner.h"
#include "platform/core/Log.h"
#include "progress/Constants.h"
#include "scenes/GameOptions.h"
#include "scenes/GameplayScene.h"
#include "scenes/LoadingSceneBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/QuitAfter.h"

namespace sq {

namespace {
// Scenes whose content is still to come are loaded empty, so every scene load of the game already works.
SceneBuilder NotBuiltYet(const char* name) {
    return [name](Scene&) { Log::Info("scene '{}' has no content yet", name); };
}

// Long enough for the victory dance, the cover and the result screen (9 s after a win).
constexpr float kHeadlessLinger = 10.f;
}  // namespace

GameOptions& CurrentGameOptions() {
    static GameOptions options;
    return options;
}

void ApplyGameOptions() {
    const GameOptions& o = CurrentGameOptions();
    if (o.level > 0) LevelSelControler::Level_No = o.level;
    if (o.startedInGameplay) {
        LevelSpawner::quitOnBadRecord = true;
        if (LevelSelControler::Level_No == 0) LevelSelControler::Level_No = 1;
    }
    if (o.headless && !o.scripted) {
        GameManager::OnLevelEnded() = [](GameManager::Outcome) {
            SceneManager::GetActiveScene().CreateGameObject("QuitTimer").AddComponent<QuitAfter>().seconds =
                kHeadlessLinger;
        };
    }
}

void RegisterScenes(SceneManager& scenes) {
    scenes.AddScene("Boot", NotBuiltYet("Boot"));
    scenes.AddScene("MenuScene", NotBuiltYet("MenuScene"));
    scenes.AddScene("Gameplay", [](Scene& s) { BuildGameplay(s); });
    scenes.AddScene("LoadingScene", [](Scene& s) { BuildLoadingScene(s); });
    scenes.AddScene("MainMenu", [](Scene& s) { BuildMainMenu(s); });
}

}  // namespace sq
