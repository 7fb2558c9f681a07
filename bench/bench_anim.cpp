// One frame of the animation step for a street full of fighters, every one of them in mid cross-fade.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Scene.h"
#include "scenes/content/RigClips.h"

namespace sq {
namespace {

void Animators100(benchmark::State& state) {
    Scene scene("Bench", 0);
    auto controller = std::make_shared<AnimatorController>("Fighter");
    controller->AddBool("walking");
    controller->AddState("Idle", rig::Idle());
    controller->AddState("Walk", rig::Walk());
    // Fades that never finish, so every frame blends two sampled states.
    controller->AddTransition("Idle", "Walk").When("walking").Fade(1e6f);
    controller->AddTransition("Walk", "Idle").WhenNot("walking").Fade(1e6f);
    for (int i = 0; i < 100; ++i) {
        GameObject& root = scene.CreateGameObject("Fighter" + std::to_string(i));
        root.transform().SetPosition({static_cast<float>(i % 10) * 2, 0, static_cast<float>(i / 10) * 2});
        rig::MakeParts(root);  // with the root, 8 parts
        root.AddComponent<Animator>(controller).SetBool("walking", true);
    }
    AnimatorSystem& animators = scene.Service<AnimatorSystem>();
    animators.Update(1.f / 60);  // the fades begin
    for (auto _ : state) animators.Update(1.f / 60);
    state.counters["animators"] = static_cast<double>(animators.animatorCount());
}
BENCHMARK(Animators100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sq
