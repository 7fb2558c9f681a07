/*
 * Holds the game's clocks and a few application-wide flags as static values that can be read from
 * anywhere. BeginFrame moves both clocks forward from one measured frame length, and the
 * fixed-step flag switches what deltaTime reports in between.
 */
#pragma once
#include <cstdint>

namespace sq {

// Game time. Scaled time stands still while timeScale is 0 (the pause); the engine advances it once per
// frame.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maximumDeltaTime = 1.f / 3.f;

    static float time() { return static_cast<float>(time_); }
    // The clocks add up in double because a float grows coarse: past 16384 seconds its steps are
    // about 2 ms.
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    // Inside FixedUpdate this is the physics step; elsewhere the frame's scaled time.
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float timeScale() { return timeScale_; }
    // Negative scales become 0. The change shows from the next BeginFrame; the current deltaTime
    // stays as computed.
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    static uint64_t frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    // Engine side.
    static void Reset();
    // The cap applies to both clocks: a 0.5 s stall at scale 2 adds 1/3 s unscaled and 2/3 s
    // scaled.
    static void BeginFrame(double realSeconds);
    static void SetInFixedStep(bool on) { inFixedStep_ = on; }

private:
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline uint64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Only records the request, so the caller carries on running; a second call overwrites the
    // exit code.
    static void Quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    static bool quitRequested() { return quitRequested_; }
    static int exitCode() { return exitCode_; }
    static bool isFocused() { return focused_; }

    // Engine side.
    static void Reset();
    static void SetFocused(bool focused) { focused_ = focused; }

private:
    static inline int targetFrameRate_ = -1;
    static inline bool quitRequested_ = false;
    static inline int exitCode_ = 0;
    static inline bool focused_ = true;
};

}  // namespace sq
