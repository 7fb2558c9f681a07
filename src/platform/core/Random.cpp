#include "platform/core/Random.h"

namespace sq {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{1};
    return engine;
}

void Random::InitState(uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Closed at both ends: draw on a fine integer lattice so that max itself can come up.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> d(0, kSteps);
    return min + (max - min) * (static_cast<float>(d(Engine())) / kSteps);
}

float Random::value() {
    return Range(0.f, 1.f);
}

}  // namespace sq
