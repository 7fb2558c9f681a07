#include "platform/core/Time.h"

#include <algorithm>

namespace sq {

void Time::Reset() {
    time_ = unscaledTime_ = 0;
    deltaTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixedStep_ = false;
}

void Time::BeginFrame(double realSeconds) {
    // A long stall (a breakpoint, a slow disk) must not fling the world forward.
    double capped = std::clamp(realSeconds, 0.0, static_cast<double>(maximumDeltaTime));
    unscaledDeltaTime_ = static_cast<float>(capped);
    unscaledTime_ += capped;
    double scaled = capped * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    ++frameCount_;
}

void Application::Reset() {
    targetFrameRate_ = -1;
    quitRequested_ = false;
    exitCode_ = 0;
    focused_ = true;
}

}  // namespace sq
