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
#include "platform/core/Trace.h"

namespace sq::test {

// A steady tone of `seconds` at `rate`, so a test knows exactly when it ends and what it sounds like.
inline std::shared_ptr<const AudioClip> ToneClip(const std::string& name, float seconds, int rate = 48000,
                                                 float level = 0.5f) {
    std::vector<float> s(static_cast<size_t>(std::lround(seconds * static_cast<float>(rate))));
    for (size_t i = 0; i < s.size(); ++i) s[i] = level * std::sin(static_cast<float>(i) * 0.1f);
    return std::make_shared<const AudioClip>(name, rate, std::move(s));
}

// Opens the trace on a file of its own for the life of the object.
class TraceCapture {
public:
    explicit TraceCapture(const std::string& tag)
        // The process id keeps test programs that ctest runs side by side off each other's files.
        : path_(std::filesystem::temp_directory_path() /
                ("sq-audio-" + tag + "-" + std::to_string(getpid()) + ".jsonl")) {
        Trace::Open(path_.string());
    }
    ~TraceCapture() {
        Trace::Close();
        std::filesystem::remove(path_);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // The "sound" lines so far.
    std::vector<nlohmann::json> Sounds() const { return Events("sound"); }
    // The lines of one event so far.
    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("event", "") == event) out.push_back(j);
        }
        return out;
    }

private:
    std::filesystem::path path_;
};

inline float PeakOf(const std::vector<float>& s) {
    float p = 0.f;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

}  // namespace sq::test
