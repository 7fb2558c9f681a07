// Start-up synthesis of the game's sounds and the cost of one device buffer of mixing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "scenes/content/GameSounds.h"

namespace {

// The strict size test keeps size() - 5 from wrapping on short names, and leaves the bare word
// Music out.
bool IsMusic(const std::string& name) {
    return name.size() > 5 && name.compare(name.size() - 5, 5, "Music") == 0;
}

// One iteration makes the whole set of effects, so the reported time is for the set and not for
// one sound.
void BM_SynthesiseEffects(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : sq::ClipLibrary::Names())
            if (!IsMusic(name)) benchmark::DoNotOptimize(sq::ClipLibrary::Synthesise(name));
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusic(benchmark::State& state, const char* name) {
    for (auto _ : state) benchmark::DoNotOptimize(sq::ClipLibrary::Synthesise(name));
}
BENCHMARK_CAPTURE(BM_SynthesiseMusic, Gameplay, "GameplayMusic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseMusic, Menu, "MenuMusic")->Unit(benchmark::kMillisecond);

// One 512-frame buffer with N voices at once (music, ticking, heartbeat and a crowd of hits).
void BM_MixBuffer(benchmark::State& state) {
    sq::AudioMixer mixer(48000);
    std::vector<sq::AudioMixer::Voice> voices;
    const auto& names = sq::ClipLibrary::Names();
    // Clips repeat once N passes the number of names. Each voice is pitched 0.01 above the one
    // before, so 32 voices run from 1.0 to 1.31, and looping keeps them from ending during a long
    // run.
    for (int i = 0; i < state.range(0); ++i)
        voices.push_back({.id = static_cast<uint64_t>(i + 1),
                          .clip = sq::ClipLibrary::Get(names[i % names.size()]),
                          .fresh = true,
                          .gain = 0.5f,
                          .pitch = 1.f + 0.01f * i,
                          .loop = true});
    mixer.Apply(voices, 1.f);
    // Mix is asked for 512 frames and given 512 floats, so the two sizes must change together.
    std::vector<float> out(512);
    for (auto _ : state) {
        mixer.Mix(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixBuffer)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
