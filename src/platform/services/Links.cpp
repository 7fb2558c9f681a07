/*
 * Filters an address by scheme and hands it to whatever opens it: a replacement set by the caller,
 * or a spawned desktop program. An address passes the filter, then the trace, then the headless
 * check, so a headless run still refuses and traces like a real one but reaches no opener.
 * Process-wide state holds those settings and the children not yet reaped, which a later spawn or
 * a final wait collects.
 */
#include "platform/services/Links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

extern char** environ;

namespace sq {

namespace {

struct LinksState {
    bool headless = false;
    Links::Opener opener;
    std::vector<pid_t> openers;  // started and not yet reaped
};

LinksState& State() {
    static LinksState state;
    return state;
}

// Only `text` is lowered, so `prefix` must already be lower case. The size test comes first
// because std::equal reads prefix.size() characters of `text`.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

// The opener exits once the browser or mail program has the address; collect those that have.
[[maybe_unused]] void ReapFinished(std::vector<pid_t>& pids) {
    // Zero means still running. A reaped child gives its pid and an error gives -1; both leave the
    // list, since neither can be waited for again.
    std::erase_if(pids, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool Links::IsAllowed(std::string_view address) {
    // The cast keeps UTF-8 bytes from 0x80 up from comparing as negative, and so as control
    // characters, where char is signed.
    if (std::any_of(address.begin(), address.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return false;
    // A bare scheme is refused: "mailto:" has 7 characters and needs at least 8.
    for (std::string_view scheme : {"https://", "http://", "mailto:"})
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
    return false;
}

bool Links::Open(std::string_view address) {
    LinksState& s = State();
    // An empty address is a setting left blank; it must not open the desktop's idea of a default page.
    if (address.empty()) {
        Log::Error("link refused: no address (is its setting empty?)");
        return false;
    }
    if (!IsAllowed(address)) {
        Log::Error("link refused: \"{}\" is not a web or mail address", address);
        return false;
    }
    std::string a(address);
    if (Trace::enabled()) Trace::Emit("link", {{"address", a}});
    if (s.headless) {
        Log::Info("opening {}", a);
        return true;
    }
    return s.opener ? s.opener(a) : SpawnDesktopOpener(a);
}

void Links::SetHeadless(bool on) {
    State().headless = on;
}
void Links::SetOpener(Opener opener) {
    State().opener = std::move(opener);
}

bool Links::SpawnDesktopOpener(const std::string& address) {
#ifdef __EMSCRIPTEN__
    // A page starts no programs; the web build's window hands links its own opener.
    Log::Error("cannot open {}: the browser build has no desktop opener", address);
    return false;
#else
    LinksState& s = State();
    ReapFinished(s.openers);
    std::string program = "xdg-open";
    std::string argument = address;
    // argv wants mutable, null-terminated strings, hence the local copies.
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error number, so the message below uses that and not errno.
    int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Error("cannot open {}: starting {} failed: {}", address, program, std::strerror(error));
        return false;
    }
    Log::Info("opening {}", address);
    s.openers.push_back(pid);
    // True means the program started; its exit status is never looked at.
    return true;
#endif
}

void Links::WaitForOpeners() {
    // A signal can interrupt the wait, so EINTR retries; any other error ends it for that pid.
    for (pid_t pid : State().openers)
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    State().openers.clear();
}

}  // namespace sq
