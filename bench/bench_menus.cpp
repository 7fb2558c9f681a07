// Cost of a frame of the alternative menu, headless: the lists' per-frame rules, the wallet, the title's
// pulse and the monster standing on the plaza behind it.
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "scenes/SceneList.h"

namespace sq {
namespace {

void MainMenuFrame(benchmark::State& state) {
    Prefs::Close();
    Resources::SetRoot(SQ_ASSETS_DIR);
    Settings::Load(SQ_ASSETS_DIR, "/nonexistent/settings.json");
    Engine engine;
    RegisterScenes(engine.scenes());
    engine.Boot("MainMenu");
    for (int i = 0; i < 180; ++i) engine.Frame(1.0 / 60);  // past the cover, the environment placed
    for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sq
