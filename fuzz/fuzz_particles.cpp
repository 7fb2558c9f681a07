// particles.json, read and then played: the scenes that use it, built headless for a few frames.
#include "DataScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sq::fuzz::PlayDataFile("particles.json", {"Gameplay"}, data, size);
    return 0;
}
