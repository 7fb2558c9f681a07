#pragma once
// The --trace stream of a test, on a file of its own, read back as JSON lines.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/Trace.h"

namespace sq::test {

// Opens the trace on a file of its own for the life of the object.
class TraceCapture {
public:
    explicit TraceCapture(const std::string& tag)
        // The process id keeps test programs that ctest runs side by side off each other's files.
        : path_(std::filesystem::temp_directory_path() /
                ("sq-trace-" + tag + "-" + std::to_string(getpid()) + ".jsonl")) {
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
    // Every line so far.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded()) out.push_back(j);
        }
        return out;
    }
    // The lines of one event so far.
    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (auto& j : Lines())
            if (j.value("event", "") == event) out.push_back(j);
        return out;
    }

private:
    std::filesystem::path path_;
};

}  // namespace sq::test
