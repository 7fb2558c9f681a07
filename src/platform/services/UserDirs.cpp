#include "platform/services/UserDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace sq {

namespace {

std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// A relative value is ignored, as the base-directory rules ask: it would depend on where the game was
// started.
std::filesystem::path Base(const char* variable, const char* underHome) {
    if (const char* value = std::getenv(variable); value && *value == '/') return value;
    return Home() / underHome;
}

}  // namespace

std::filesystem::path UserDirs::Data() {
    return Base("XDG_DATA_HOME", ".local/share") / "streetquake";
}
std::filesystem::path UserDirs::Config() {
    return Base("XDG_CONFIG_HOME", ".config") / "streetquake";
}

}  // namespace sq
