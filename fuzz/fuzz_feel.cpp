// feel.json, read and then played: the level that shakes, stops and breaks by it, built headless for a few
// frames.
#include "DataScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sq::fuzz::PlayDataFile("feel.json", {"Gameplay"}, data, size);
    return 0;
}
