#pragma once
// The --trace stream: one JSON line per thing that happens (scene loaded, object shown or hidden, preference
// written, sound started, button clicked, log line, level ended), each stamped with frame and game time, so
// that tests and tools can follow a run from outside.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sq {

class Trace {
public:
    // Opens FILE for writing; returns false (and traces nothing) when it cannot be opened.
    static bool Open(const std::string& path);
    static void Close();
    static bool enabled() { return enabled_; }
    // Adds "event", "frame" and "time" to `fields` and writes the line.
    static void Emit(std::string_view event, nlohmann::json fields = nlohmann::json::object());

private:
    static inline bool enabled_ = false;
};

}  // namespace sq
