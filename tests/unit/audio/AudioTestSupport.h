#pragma once
// Small helpers shared by the audio tests: made-up clips and a trace file read back as JSON lines.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/AudioClip.h"
#include "support/TraceCapture.h"

namespace sq::test {

// A steady tone of `seconds` at `rate`, so a test knows exactly when it ends and what it sounds like.
inline std::shared_ptr<const AudioClip> ToneClip(const std::string& name, float seconds, int rate = 48000,
                                                 float level = 0.5f) {
    std::vector<float> s(static_cast<size_t>(std::lround(seconds * static_cast<float>(rate))));
    for (size_t i = 0; i < s.size(); ++i) s[i] = level * std::sin(static_cast<float>(i) * 0.1f);
    return std::make_shared<const AudioClip>(name, rate, std::move(s));
}

inline float PeakOf(const std::vector<float>& s) {
    float p = 0.f;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

}  // namespace sq::test
