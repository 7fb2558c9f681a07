#pragma once
// The development log: info and error lines (debug for the quiet ones, such as an operation ended by a
// missing reference). Goes to standard error, to the trace stream, and to a buffer that tests read back.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace sq {

enum class LogLevel { Debug, Info, Error, Off };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void SetLevel(LogLevel level);
    static LogLevel level();
    // "debug", "info", "error" or "off"; false for anything else.
    static bool ParseLevel(std::string_view name, LogLevel& out);

    static void Write(LogLevel level, std::string_view text);
    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (level() <= LogLevel::Debug) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // What was logged since the last Clear (every level, whatever the console shows).
    static const std::vector<LogLine>& Captured();
    static void ClearCaptured();
    static bool Contains(std::string_view fragment, LogLevel level = LogLevel::Error);
    static int Count(std::string_view fragment, LogLevel level = LogLevel::Error);
};

}  // namespace sq
