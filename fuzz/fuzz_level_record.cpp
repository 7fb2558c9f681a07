// A level record from the assets folder, through the same loading and checks the spawner uses.
#include "Scratch.h"
#include "gameplay/LevelDetails.h"
#include "platform/core/Log.h"
#include "platform/services/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sq;
    static const bool ready = [] {
        std::filesystem::create_directories(fuzz::Scratch() / "assets/LevelDetails");
        Resources::SetRoot(fuzz::Scratch() / "assets");
        return true;
    }();
    (void)ready;
    fuzz::Put(fuzz::Scratch() / "assets/LevelDetails/Level1.json", data, size);
    if (std::optional<LevelDetails> d = LevelDetails::Load(1)) (void)d->enemyCount();
    // The log keeps its lines for tests; here they would look like memory growing with every input.
    Log::ClearCaptured();
    return 0;
}
