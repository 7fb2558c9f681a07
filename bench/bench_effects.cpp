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
BENCHMARK(BreakMesh)->Iterations(300)->Unit(benchmark::kMillisecond);

// Thirty frames of the level while the pieces of three broken cars fly (each sweeps itself against the
// street), against the same frames without them. Few iterations, so the level's clock never runs out.
void DebrisFrame(benchmark::State& state) {
    Level level;
    if (!level.car) return state.SkipWithError("no parked car in level 1");
    const bool pieces = state.range(0) == 1;
    int flying = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (pieces)
            for (int i = 0; i < 3; ++i) {
                GameObject& copy = level.engine.scene().Instantiate(
                    *level.car, level.car->transform().position() + Vec3(0, 2 + i, 0),
                    level.car->transform().rotation());
                HitFeel::MakeBreakable(copy).Break({0, -3, 5});
            }
        flying = static_cast<int>(level.engine.scene().FindObjectsOfType<Debris>().size());
        state.ResumeTiming();
        for (int f = 0; f < 30; ++f) level.engine.Frame(1.0 / 60);
        state.PauseTiming();
        level.ClearDebris();
        state.ResumeTiming();
    }
    state.counters["pieces"] = flying;
}
BENCHMARK(DebrisFrame)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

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
