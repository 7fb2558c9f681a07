#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/SceneManager.h"

namespace sq {

struct EngineOptions {
    bool headless = true;
    uint64_t seed = 1;
};

// Runs frames. One frame, the same in the window and headless, one line per step in Frame():
//   1. input: the input hook (replay, bot), then the frame's events; interface pointer handlers run
//   2. physics steps: FixedUpdate, one physics step, its contact callbacks; per whole 0.02 s of scaled time,
//      at most 8 a frame
//   3. Start of behaviours that have not started
//   4. Update
//   5. routines, then delayed calls, that are due
//   6. navigation agents move their objects, then animators pose theirs and fire events
//   7. LateUpdate
//   8. render (the render hook; window only)
//   9. end of frame: destroyed objects go, a requested scene load happens, changed progress is saved
//  10. audio: the mixer moves on by real time, whatever the time scale
class Engine {
public:
    static constexpr int kMaxPhysicsStepsPerFrame = 8;

    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    SceneManager& scenes() { return scenes_; }
    Scene& scene() { return SceneManager::GetActiveScene(); }
    const EngineOptions& options() const { return options_; }

    // Loads the first scene at once (before the first frame).
    void Boot(int sceneIndex);
    void Boot(std::string_view sceneName);
    void Frame(double realSeconds);
    // Step 8; the window driver draws here.
    void SetRenderHook(std::function<void(Scene&)> hook) { renderHook_ = std::move(hook); }
    // Called at the start of step 1, before input is applied (the --input replay, the bot's inputs).
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }

private:
    void ApplyInput(Scene& scene);
    void StepPhysics(Scene& scene);
    void Animate(Scene& scene);
    void Render(Scene& scene);
    void EndFrame(Scene& scene);

    EngineOptions options_;
    SceneManager scenes_;
    double physicsTime_ = 0;  // scaled time not yet stepped
    std::function<void(Scene&)> renderHook_;
    std::function<void()> inputHook_;
};

}  // namespace sq
