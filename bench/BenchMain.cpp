// The one main of streetquake-bench; every bench_*.cpp file adds its figures. Standard output carries the
// report alone (--benchmark_format=json parses), so the level's own result line stays off.
#include <benchmark/benchmark.h>

#include "gameplay/GameManager.h"

int main(int argc, char** argv) {
    sq::GameManager::printLevelEnd = false;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
