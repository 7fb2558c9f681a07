// The one main of streetquake-bench; every bench_*.cpp file adds its figures. Standard output carries the
// report alone (--benchmark_format=json parses), so the level's own result line stays off; standard error
// carries nothing of the game either.
#include <benchmark/benchmark.h>

#include "gameplay/GameManager.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    sq::GameManager::printLevelEnd = false;
    // A fight's development log has a line for every blow ("Untagged has hit Player": a limb carries no tag):
    // written to standard error, it would be part of the figures and bury the report.
    sq::Log::SetLevel(sq::LogLevel::Off);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
