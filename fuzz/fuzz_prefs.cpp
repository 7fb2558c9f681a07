// The progress file as any program or hand may leave it: reading never fails hard, and what the store then
// saves reads back as the same store, with nothing dropped a second time.
#include <cstdlib>

#include "Scratch.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sq;
    std::filesystem::path dir = fuzz::Scratch() / "prefs";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "prefs.json";
    fuzz::Put(file, data, size);

    Prefs::SetSync(false);
    Prefs::Open(file);
    Prefs::SetInt("TotalCash", Prefs::GetInt("TotalCash") ^ 1);  // a change, so the store is written
    Prefs::Close();

    Log::ClearCaptured();
    Prefs::Open(file);
    for (const LogLine& line : Log::Captured())
        if (line.level == LogLevel::Error) std::abort();  // the store's own file must load clean
    Prefs::Close();
    return 0;
}
