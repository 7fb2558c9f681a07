// Saving progress: the cost of a frame that changed many keys, and of the every-frame check when nothing did.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/Prefs.h"

namespace sq {
namespace {

struct BenchFolder {
    std::filesystem::path path;
    explicit BenchFolder(const char* base) {
        std::string pattern = std::string(base) + "/sq-bench-prefs-XXXXXX";
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// 100 keys changed, then the end-of-frame flush. Arg 1: with fsync of the file and its folder; 0: without, so
// the difference is what the disk costs.
void PrefsWrite100(benchmark::State& state) {
    bool sync = state.range(0) != 0;
    BenchFolder folder(std::filesystem::temp_directory_path().c_str());
    Prefs::SetSync(sync);
    Prefs::Open(folder.path / "prefs.json");
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("PurchasedCar" + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const std::string& k : keys) Prefs::SetInt(k, value);
        Prefs::FlushIfChanged();
    }
    Prefs::Close();
    Prefs::SetSync(true);
    state.SetLabel(sync ? "with fsync" : "without fsync");
}
BENCHMARK(PrefsWrite100)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void PrefsFlushUnchanged(benchmark::State& state) {
    BenchFolder folder(std::filesystem::temp_directory_path().c_str());
    Prefs::Open(folder.path / "prefs.json");
    Prefs::SetInt("level", 1);
    Prefs::FlushIfChanged();
    for (auto _ : state) {
        Prefs::FlushIfChanged();
        benchmark::ClobberMemory();
    }
    Prefs::Close();
}
BENCHMARK(PrefsFlushUnchanged);

}  // namespace
}  // namespace sq
