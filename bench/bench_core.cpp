// Frame cost of the object model itself.
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace sq {
namespace {

class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 90.f * 0.016f; }
};

class Waiter : public Behaviour {
public:
    int ticks = 0;
    Routine Long() { co_await Wait(1e6f); }
    Routine EveryFrame() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

// 10,000 active behaviours with an Update, and 1,000 pending routines (half waiting long, half every frame).
void Frame10k(benchmark::State& state) {
    Engine engine;
    engine.scenes().AddScene("Bench", [](Scene& s) {
        for (int i = 0; i < 10000; ++i) s.CreateGameObject("s").AddComponent<Spinner>();
        s.CreateGameObject("w").AddComponent<Waiter>();
    });
    engine.Boot(0);
    auto* w = engine.scene().FindObjectOfType<Waiter>();
    for (int i = 0; i < 500; ++i) {
        w->StartRoutine(w->Long());
        w->StartRoutine(w->EveryFrame());
    }
    engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
    benchmark::DoNotOptimize(w->ticks);
}
BENCHMARK(Frame10k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sq
