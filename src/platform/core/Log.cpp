/*
 * Passes log lines to a capture buffer, a coloured console logger and the trace stream. Write is
 * where the three part: the buffer takes every line, the console filters by the level set here,
 * and the trace leaves out debug lines. They share one state for the process, built on first use.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/core/Trace.h"

namespace sq {

namespace {

struct LogState {
    LogLevel consoleLevel = LogLevel::Info;
    std::vector<LogLine> captured;
    std::shared_ptr<spdlog::logger> console;
    LogState() {
        console = spdlog::stderr_color_mt("streetquake");
        console->set_pattern("%^[%l]%$ %v");
        // spdlog lets everything through, so the level test in Write alone decides what is shown.
        console->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

// Keeps the test buffer from growing without end in a long run.
constexpr size_t kMaxCaptured = 20000;

const char* Name(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Error:
            return "error";
        default:
            return "off";
    }
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    State().consoleLevel = level;
}
LogLevel Log::level() {
    return State().consoleLevel;
}

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Error, LogLevel::Off}) {
        if (name == Name(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // On reaching 20000 lines the oldest 10000 go in one block, so the remaining lines are rarely
    // shifted. Count and Contains no longer see what was dropped.
    if (s.captured.size() >= kMaxCaptured)
        s.captured.erase(s.captured.begin(), s.captured.begin() + kMaxCaptured / 2);
    s.captured.push_back({level, std::string(text)});
    // Off is ruled out by name, because a line written at level Off would pass the comparison
    // alone.
    if (level >= s.consoleLevel && s.consoleLevel != LogLevel::Off) {
        s.console->log(level == LogLevel::Error  ? spdlog::level::err
                       : level == LogLevel::Info ? spdlog::level::info
                                                 : spdlog::level::debug,
                       "{}", text);
    }
    if (level != LogLevel::Debug) Trace::Emit("log", {{"level", Name(level)}, {"text", text}});
}

const std::vector<LogLine>& Log::Captured() {
    return State().captured;
}
void Log::ClearCaptured() {
    State().captured.clear();
}

// Counts lines of exactly this level, not of higher ones; a line holding the fragment twice counts
// once.
int Log::Count(std::string_view fragment, LogLevel level) {
    int n = 0;
    for (const LogLine& l : State().captured)
        if (l.level == level && l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

bool Log::Contains(std::string_view fragment, LogLevel level) {
    return Count(fragment, level) > 0;
}

}  // namespace sq
