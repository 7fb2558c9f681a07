/*
 * Keeps the game's options, passes them to the statics that menus and gameplay read, and registers
 * a builder function for each scene name.
 */
#include "scenes/SceneList.h"

#include "gameplay/GameManager.h"
#include "gameplay/LevelSpawner.h"
#include "menus/LevelSelControler.h"
#include "platform/core/QuitAfter.h"
#include "scenes/GameOptions.h"
#include "scenes/content/Palette.h"
#include "scenes/level/GameplayScene.h"
#include "scenes/menus/BootScene.h"
#include "scenes/menus/LoadingSceneBuilder.h"
#include "scenes/menus/MainMenuScene.h"
#include "scenes/menus/MenuScene.h"

namespace sq {

namespace {
// Long enough for the victory dance, the cover and the result screen (9 s after a win).
constexpr float kHeadlessLinger = 10.f;
}  // namespace

GameOptions& CurrentGameOptions() {
    static GameOptions options;
    return options;
}

void ApplyGameOptions() {
    const GameOptions& o = CurrentGameOptions();
    // 0 leaves the level as it was, so only an explicit choice overrides it.
    if (o.level > 0) LevelSelControler::Level_No = o.level;
    if (o.startedInGameplay) {
        LevelSpawner::quitOnBadRecord = true;
        // Starting in Gameplay skips the menus that would choose a level, so an unset one becomes
        // 1.
        if (LevelSelControler::Level_No == 0) LevelSelControler::Level_No = 1;
    }
    if (o.headless && !o.scripted) {
        // The handler captures nothing and looks up the active scene when the level ends, so the
        // timer lives in the scene then running. Scripted runs get no timer.
        GameManager::OnLevelEnded() = [](GameManager::Outcome) {
            SceneManager::GetActiveScene().CreateGameObject("QuitTimer").AddComponent<QuitAfter>().seconds =
                kHeadlessLinger;
        };
    }
}

void RegisterScenes(SceneManager& scenes) {
    // Set before any builder is registered, so each scene is built with the game's theme.
    ui::Theme::Set(palette::GameTheme());
    scenes.AddScene("Boot", [](Scene& s) { BuildBoot(s); });
    scenes.AddScene("MenuScene", [](Scene& s) { BuildMenuScene(s); });
    scenes.AddScene("Gameplay", [](Scene& s) { BuildGameplay(s); });
    scenes.AddScene("LoadingScene", [](Scene& s) { BuildLoadingScene(s); });
    scenes.AddScene("MainMenu", [](Scene& s) { BuildMainMenu(s); });
}

}  // namespace sq
