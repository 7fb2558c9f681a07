/*
 * Counts frames against the smaller of the two limits and looks for a quit request before each
 * one.
 */
#include "platform/app/HeadlessDriver.h"

#include <cmath>

#include "platform/app/Engine.h"
#include "platform/core/Time.h"

namespace sq {

int HeadlessDriver::Run(Engine& engine, std::optional<uint64_t> maxFrames, std::optional<double> maxSeconds) {
    uint64_t limit = UINT64_MAX;
    if (maxFrames) limit = *maxFrames;
    // Rounded to the nearest whole frame: 0.51 s is 30.6 frames, so 31 run.
    if (maxSeconds)
        limit = std::min<uint64_t>(limit, static_cast<uint64_t>(std::llround(*maxSeconds / kFrameSeconds)));
    for (uint64_t n = 0; n < limit && !Application::quitRequested(); ++n) engine.Frame(kFrameSeconds);
    return Application::exitCode();
}

}  // namespace sq
