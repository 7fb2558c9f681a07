#include "platform/app/Engine.h"

#include "platform/app/SavingNotice.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Links.h"
#include "platform/services/Prefs.h"
#include "platform/ui/EventSystem.h"

namespace sq {

Engine::Engine(const EngineOptions& options) : options_(options) {
    // Statics of the engine layer start fresh with every engine (the game's own statics are the game's).
    Time::Reset();
    Application::Reset();
    Input::Reset();
    Random::InitState(options.seed);
    Links::SetHeadless(options.headless);
    Clipboard::Reset();
    AudioSystem::Open(options.headless);
}

Engine::~Engine() {
    scenes_.Unload();
}

void Engine::Boot(int sceneIndex) {
    scenes_.LoadNow(sceneIndex);
}

void Engine::Boot(std::string_view sceneName) {
    int index = scenes_.IndexOf(sceneName);
    if (index < 0) {
        Log::Error("scene '{}' is not in the scene list; starting the first scene", sceneName);
        index = 0;
    }
    Boot(index);
}

void Engine::StepPhysics(Scene& scene) {
    physicsTime_ += Time::deltaTime();
    int steps = 0;
    // A hair of slack so that 0.02 s made of float frame times still counts as a whole step.
    while (physicsTime_ + 1e-7 >= Time::fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
        physicsTime_ -= Time::fixedDeltaTime;
        ++steps;
        Time::SetInFixedStep(true);
        scene.RunFixedUpdate();
        if (auto* w = scene.FindService<PhysicsWorld>()) w->Step(Time::fixedDeltaTime);
        Time::SetInFixedStep(false);
    }
    // A frame too slow for eight steps lets the rest go rather than falling further behind.
    if (steps == kMaxPhysicsStepsPerFrame && physicsTime_ > Time::fixedDeltaTime) physicsTime_ = 0;
}

void Engine::ApplyInput(Scene& scene) {
    if (inputHook_) inputHook_();
    Input::BeginFrame(Time::unscaledDeltaTime());
    EventSystem::Dispatch(scene);
}

void Engine::Animate(Scene& scene) {
    if (auto* nav = scene.FindService<NavWorld>()) nav->Update(Time::deltaTime());
    if (auto* anim = scene.FindService<AnimatorSystem>()) anim->Update(Time::deltaTime());
}

void Engine::Render(Scene& scene) {
    if (renderHook_) renderHook_(scene);
}

void Engine::EndFrame(Scene& scene) {
    scene.EndOfFrame();
    scenes_.AdvanceLoads();  // `scene` may be gone from here on
    Prefs::FlushIfChanged();
    SavingNotice::Ensure(this->scene());
}

void Engine::Frame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Scene& s = scene();
    ApplyInput(s);                                   // 1
    StepPhysics(s);                                  // 2
    s.RunStart();                                    // 3
    s.RunUpdate();                                   // 4
    s.RunRoutinesAndInvokes();                       // 5
    Animate(s);                                      // 6
    s.RunLateUpdate();                               // 7
    Render(s);                                       // 8
    EndFrame(s);                                     // 9
    AudioSystem::Update(Time::unscaledDeltaTime());  // 10
}

}  // namespace sq
