#include "platform/core/Trace.h"

#include <cstdio>

#include "platform/core/Time.h"

namespace sq {

namespace {
std::FILE* g_file = nullptr;
}

bool Trace::Open(const std::string& path) {
    Close();
    g_file = std::fopen(path.c_str(), "w");
    enabled_ = g_file != nullptr;
    return enabled_;
}

void Trace::Close() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
    enabled_ = false;
}

void Trace::Emit(std::string_view event, nlohmann::json fields) {
    if (!enabled_) return;
    fields["event"] = event;
    fields["frame"] = Time::frameCount();
    fields["time"] = Time::timeAsDouble();
    std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), g_file);
    // Flushed per line so a crash still leaves the story up to the crash.
    std::fflush(g_file);
}

}  // namespace sq
