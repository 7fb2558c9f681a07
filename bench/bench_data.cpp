// The designer's data files: what their first read costs a process (once, as the gameplay scene is built),
// and what each later use costs a component that asks for a value every frame.
#include <benchmark/benchmark.h>

#include "gameplay/PlayTuning.h"
#include "platform/services/Resources.h"
#include "scenes/city/CityLayout.h"
#include "scenes/level/ParticlePresets.h"

namespace sq {
namespace {

void DataFilesFirstRead(benchmark::State& state) {
    for (auto _ : state) {
        Resources::SetRoot(SQ_ASSETS_DIR);  // a new root is read afresh
        benchmark::DoNotOptimize(PlayTuning::Load());
        benchmark::DoNotOptimize(ParticlePresets::Load());
        benchmark::DoNotOptimize(CityLayout::Load());
    }
}
// Every read is kept (earlier references stay valid), so the count is bounded.
BENCHMARK(DataFilesFirstRead)->Unit(benchmark::kMicrosecond)->Iterations(200);

void DataFilesLaterUse(benchmark::State& state) {
    Resources::SetRoot(SQ_ASSETS_DIR);
    for (auto _ : state) benchmark::DoNotOptimize(PlayTuning::Get().actions.specialDrainPerFrame);
}
BENCHMARK(DataFilesLaterUse);

}  // namespace
}  // namespace sq
