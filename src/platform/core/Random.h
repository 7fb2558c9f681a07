#pragma once
#include <cstdint>
#include <random>

namespace sq {

// One seeded generator for the whole game, so a run with the same --seed plays the same.
class Random {
public:
    static void InitState(uint64_t seed);
    // An integer in [min, max): max is excluded; max <= min gives min.
    static int Range(int min, int max);
    // A float in [min, max]: both ends included.
    static float Range(float min, float max);
    static float value();  // [0, 1]

private:
    static std::mt19937_64& Engine();
};

}  // namespace sq
