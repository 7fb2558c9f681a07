#pragma once
#include <cstdint>
#include <optional>

namespace sq {

class Engine;

// Runs frames of exactly 1/60 s as fast as the machine allows, drawing nothing, until the game quits or the
// frame or time limit is reached. Returns the exit code.
class HeadlessDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static int Run(Engine& engine, std::optional<uint64_t> maxFrames, std::optional<double> maxSeconds);
};

}  // namespace sq
