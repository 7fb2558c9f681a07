// The one main of streetquake-bench; every bench_*.cpp file adds its figures.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
