// The level as a player meets it: loading the gameplay scene, and the frames of a fight.
#include <benchmark/benchmark.h>

#include "combat/EnemyAI.h"
#include "gameplay/GameManager.h"
#include "menus/LevelSelControler.h"
#include "platform/app/Engine.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "scenes/SceneList.h"

namespace sq {
namespace {

constexpr int kLargestLevel = 40;

struct Game {
    Engine engine;
    Game(int level) {
        Prefs::Close();
        Resources::SetRoot(SQ_ASSETS_DIR);
        Settings::Load(SQ_ASSETS_DIR);
        LevelSelControler::Level_No = level;
        RegisterScenes(engine.scenes());
    }
};

// Scene build, navmesh and spawning of the largest level: the first load of a process, then a restart (the
// navmesh comes from the process's cache).
void GameplayLoad(benchmark::State& state) {
    bool restart = state.range(0) == 1;
    Game game(kLargestLevel);
    if (restart) game.engine.Boot("Gameplay");
    for (auto _ : state) {
        game.engine.Boot("Gameplay");
        game.engine.Frame(1.0 / 60);  // the navmesh is built on the scene's first navigation step
    }
}
BENCHMARK(GameplayLoad)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->Name("GameplayLoad/first");
BENCHMARK(GameplayLoad)->Arg(1)->Unit(benchmark::kMillisecond)->Name("GameplayLoad/restart");

// Gameplay frames are timed only while the fight lasts: once the level has its result (the player fell, or
// every enemy did), `setUp` builds the fight again, untimed.
template <typename SetUp>
void TimeFightFrames(benchmark::State& state, Game& game, SetUp setUp) {
    setUp();
    auto over = [&] {
        auto* manager = game.engine.scene().FindObjectOfType<GameManager>();
        return !manager || manager->outcome() != GameManager::Outcome::None;
    };
    int rebuilds = 0;
    for (auto _ : state) {
        if (over()) {
            state.PauseTiming();
            setUp();
            ++rebuilds;
            state.ResumeTiming();
        }
        game.engine.Frame(1.0 / 60);
    }
    state.counters["rebuilds"] = rebuilds;
}

void Alert(EnemyAI& e) {
    e.SetEnabled(true);
    e.isAlert = true;
    if (auto* a = e.GetComponent<NavMeshAgent>()) a->SetEnabled(true);
}

// One frame of the largest level once its enemies are awake and chasing.
void GameplayFrame(benchmark::State& state) {
    Game game(kLargestLevel);
    TimeFightFrames(state, game, [&] {
        game.engine.Boot("Gameplay");
        for (int i = 0; i < 60 * 2; ++i) game.engine.Frame(1.0 / 60);
        for (EnemyAI* e : game.engine.scene().FindObjectsOfType<EnemyAI>(true)) Alert(*e);
    });
}
BENCHMARK(GameplayFrame)->Unit(benchmark::kMillisecond);

// One frame with N enemies chasing and striking the player, in a ring of ten around them.
void Fight(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Game game(1);
    TimeFightFrames(state, game, [&] {
        game.engine.Boot("Gameplay");
        game.engine.Frame(1.0 / 60);
        Scene& s = game.engine.scene();
        GameObject& templ = s.FindObjectsOfType<EnemyAI>(true).front()->gameObject();
        Vec3 centre = s.FindWithTag("Player")->transform().position();
        for (int i = 0; i < count; ++i) {
            float a = static_cast<float>(i) * 0.7f, r = 3.f + static_cast<float>(i % 10) * 1.5f;
            GameObject& e = s.Instantiate(templ, centre + Vec3(std::cos(a) * r, 0, std::sin(a) * r));
            e.SetActive(true);
            Alert(*e.GetComponent<EnemyAI>());
        }
        for (int i = 0; i < 120; ++i) game.engine.Frame(1.0 / 60);
    });
}
BENCHMARK(Fight)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sq
