#pragma once
// Outbound addresses and the leaderboard identifier. The built-in values live in ASSETS/settings.json; a
// player or packager can override any of them, key by key, in $XDG_CONFIG_HOME/streetquake/settings.json.
#include <filesystem>
#include <string>
#include <string_view>

namespace sq {

class Settings {
public:
    // Reads the built-in file, then the user's file if there is one. Replaces whatever was loaded before.
    static void Load(const std::filesystem::path& assetsDir);
    // Loads the built-in file and the override at `userFile` (tests; a missing file is no override).
    static void Load(const std::filesystem::path& assetsDir, const std::filesystem::path& userFile);
    // $XDG_CONFIG_HOME/streetquake/settings.json, or ~/.config/streetquake/settings.json.
    static std::filesystem::path UserPath();
    // An unknown key logs an error and gives "".
    static std::string Get(std::string_view key);
};

}  // namespace sq
