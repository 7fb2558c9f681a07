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

void Engine::Frame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Scene& s = scene();

    if (inputHook_) inputHook_();
    Input::BeginFrame(Time::unscaledDeltaTime());  // 1
    EventSystem::Dispatch(s);
    StepPhysics(s);                                                             // 2
    s.RunStart();                                                               // 3
    s.RunUpdate();                                                              // 4
    s.RunRoutinesAndInvokes();                                                  // 5
    if (auto* nav = s.FindService<NavWorld>()) nav->Update(Time::deltaTime());  // 6
    if (auto* anim = s.FindService<AnimatorSystem>()) anim->Update(Time::deltaTime());
    s.RunLateUpdate();                // 7
    if (renderHook_) renderHook_(s);  // 8
    s.EndOfFrame();                   // 9
    scenes_.AdvanceLoads();
    Prefs::FlushIfChanged();
    SavingNotice::Ensure(scene());
    AudioSystem::Update(Time::unscaledDeltaTime());  // real time, whatever the time scale
}

}  // namespace sq
