// Cost of the menus, headless: building the menu scene and one frame of it (controllers, coin labels,
// padlocks and the dancing backdrop monster), and one frame of the alternative menu (the lists' per-frame
// rules, the wallet, the title's pulse and the monster on the plaza). Both must stay far below the level's.
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "scenes/SceneList.h"

namespace sq {
namespace {

void Open(Engine& engine, const char* scene) {
    Prefs::Close();
    Resources::SetRoot(SQ_ASSETS_DIR);
    Settings::Load(SQ_ASSETS_DIR, "/nonexistent/settings.json");
    RegisterScenes(engine.scenes());
    engine.Boot(scene);
}

void MenuSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        Open(engine, "MenuScene");
        engine.Frame(1.0 / 60);
    }
}
BENCHMARK(MenuSceneLoad)->Unit(benchmark::kMillisecond);

void MenuSceneFrame(benchmark::State& state) {
    Engine engine;
    Open(engine, "MenuScene");
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(MenuSceneFrame)->Unit(benchmark::kMicrosecond);

void MainMenuFrame(benchmark::State& state) {
    Engine engine;
    Open(engine, "MainMenu");
    for (int i = 0; i < 180; ++i) engine.Frame(1.0 / 60);  // past the cover, the environment placed
    for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sq
