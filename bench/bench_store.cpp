// The store as a player opens it: building the menu scene with its eight monsters, and switching monsters.
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/ui/Button.h"
#include "scenes/SceneList.h"
#include "store/CarSelectionControler.h"

namespace sq {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Menu {
    Engine engine;
    Menu() {
        Prefs::Close();
        Resources::SetRoot(SQ_ASSETS_DIR);
        RegisterScenes(engine.scenes());
    }
    void Open() {
        engine.Boot("MenuScene");
        engine.Frame(kFrame);
        engine.scene().Find("MenuCanvas/MenuPanel/PlayBtn")->GetComponent<Button>()->Click();
        engine.Frame(kFrame);
    }
};

// The menu scene built, started, and the store panel shown with its turntable.
void StoreOpen(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) menu.Open();
}
BENCHMARK(StoreOpen)->Unit(benchmark::kMillisecond);

// A direct button pressed and the frame that follows, through all eight monsters.
void StoreSwitch(benchmark::State& state) {
    Menu menu;
    menu.Open();
    CarSelectionControler* cars = menu.engine.scene().FindObjectOfType<CarSelectionControler>();
    int next = 0;
    for (auto _ : state) {
        cars->SelectCar(next);
        menu.engine.Frame(kFrame);
        next = (next + 1) % 8;
    }
}
BENCHMARK(StoreSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sq
