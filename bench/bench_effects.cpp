// Breaking a parked car of the level into pieces, as a hard landing or a crash would: the break itself with
// the cut already made, and the first cut of the car's meshes.
#include <benchmark/benchmark.h>

#include "combat/HitFeel.h"
#include "menus/LevelSelControler.h"
#include "platform/app/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/effects/Breakable.h"
#include "platform/effects/Debris.h"
#include "platform/effects/MeshPieces.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "scenes/SceneList.h"

namespace sq {
namespace {

struct Level {
    Engine engine;
    GameObject* car = nullptr;
    Level() {
        Prefs::Close();
        Resources::SetRoot(SQ_ASSETS_DIR);
        Settings::Load(SQ_ASSETS_DIR);
        LevelSelControler::Level_No = 1;
        RegisterScenes(engine.scenes());
        engine.Boot("Gameplay");
        engine.Frame(1.0 / 60);
        car = engine.scene().FindWithTag("LiftCar");
    }
    void ClearDebris() {
        for (Debris* d : engine.scene().FindObjectsOfType<Debris>()) engine.scene().Destroy(d->gameObject());
        engine.Frame(1.0 / 60);
    }
};

void BreakMesh(benchmark::State& state) {
    Level level;
    if (!level.car) return state.SkipWithError("no parked car in level 1");
    int pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject& copy = level.engine.scene().Instantiate(*level.car, level.car->transform().position(),
                                                            level.car->transform().rotation());
        Breakable& whole = HitFeel::MakeBreakable(copy);
        state.ResumeTiming();
        whole.Break({0, -6, 4});
        state.PauseTiming();
        pieces = whole.chunkCount();
        level.engine.scene().Destroy(copy);
        level.ClearDebris();
        state.ResumeTiming();
    }
    state.counters["pieces"] = pieces;
}
BENCHMARK(BreakMesh)->Unit(benchmark::kMillisecond);

// The cut of every mesh of a car, as the first break of a kind of car makes it.
void BreakMeshFirstCut(benchmark::State& state) {
    Level level;
    if (!level.car) return state.SkipWithError("no parked car in level 1");
    std::vector<MeshRenderer*> parts = level.car->GetComponentsInChildren<MeshRenderer>();
    for (auto _ : state)
        for (MeshRenderer* r : parts)
            benchmark::DoNotOptimize(MeshPieces::Cut(r->mesh->data(), r->transform().lossyScale(), 0.7f));
}
BENCHMARK(BreakMeshFirstCut)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sq
