// Loading the gameplay scene's city: building its objects, and its navmesh the first time and from the
// process's cache (a level restart).
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavWorld.h"
#include "platform/services/Resources.h"
#include "scenes/city/CityBuilder.h"

namespace sq {
namespace {

struct CityEngine {
    Engine engine;
    CityEngine() {
        Resources::SetRoot(SQ_ASSETS_DIR);  // the district's layout and its particle presets
        engine.scenes().AddScene("City", [](Scene& s) {
            CityParts parts;
            BuildCity(s, parts);
        });
    }
    // Replaces the scene with a fresh city and builds its navmesh, as opening a level does.
    void Load(bool navmesh) {
        engine.scenes().LoadNow(0);
        if (navmesh) engine.scene().Service<NavWorld>().Build();
    }
};

// The very first load of the process: the city's pictures and sounds are made too. Registered first, so it
// runs before anything has warmed them.
void CityFirstLoadOfTheProcess(benchmark::State& state) {
    for (auto _ : state) {
        NavMeshCache::Clear();
        CityEngine city;
        city.Load(true);
    }
}
BENCHMARK(CityFirstLoadOfTheProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

void CityLoad(benchmark::State& state, bool navmesh, bool cached) {
    CityEngine city;
    city.Load(true);
    for (auto _ : state) {
        if (!cached) NavMeshCache::Clear();
        city.Load(navmesh);
    }
    state.counters["objects"] = static_cast<double>(city.engine.scene().objects().size());
}
BENCHMARK_CAPTURE(CityLoad, objectsOnly, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CityLoad, withNavmeshFirst, true, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(CityLoad, withNavmeshCached, true, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sq
