// Cost of the menu scene: building it, and one headless frame of it (controllers, coin labels, padlocks and
// the dancing backdrop monster), which must stay far below the level's.
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "scenes/MenuScene.h"

namespace sq {
namespace {

void OpenMenu(Engine& engine) {
    Resources::SetRoot(SQ_ASSETS_DIR);
    Settings::Load(SQ_ASSETS_DIR, "/nonexistent/settings.json");
    engine.scenes().AddScene("MenuScene", [](Scene& s) { BuildMenuScene(s); });
    engine.Boot(0);
}

void MenuSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        OpenMenu(engine);
        engine.Frame(1.0 / 60);
    }
}
BENCHMARK(MenuSceneLoad)->Unit(benchmark::kMillisecond);

void MenuSceneFrame(benchmark::State& state) {
    Engine engine;
    OpenMenu(engine);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(MenuSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sq
