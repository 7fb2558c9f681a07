/*
 * Keeps the settings as one process-wide map of text, filled by Load and read by Get. Load empties
 * the map, takes the built-in file, then lays the user's file over it. That order matters because
 * the second pass accepts only keys the first one put there.
 */
#include "platform/services/Settings.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/services/JsonFile.h"
#include "platform/services/UserDirs.h"

namespace sq {

namespace {

std::map<std::string, std::string, std::less<>>& Values() {
    // The transparent comparison lets Get search with a string_view without building a string.
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

// Takes the text entries of `json`. The built-in file defines the keys; an override may only change them, so
// a misspelt key in it is reported rather than silently doing nothing.
void Take(const nlohmann::json& json, const std::string& name, bool definesKeys) {
    if (!json.is_object()) {
        Log::Error("{}: expected an object of settings", name);
        return;
    }
    auto& values = Values();
    // Entries are judged one at a time, so a bad one is logged and skipped while the rest still
    // count.
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            Log::Error("{}: setting \"{}\" ignored: expected text", name, key);
        } else if (!definesKeys && values.find(key) == values.end()) {
            Log::Error("{}: setting \"{}\" ignored: no such setting", name, key);
        } else {
            values[key] = value.get<std::string>();
        }
    }
}

}  // namespace

void Settings::Load(const std::filesystem::path& assetsDir) {
    Load(assetsDir, UserPath());
}

void Settings::Load(const std::filesystem::path& assetsDir, const std::filesystem::path& userFile) {
    // If the built-in file then fails to load, the map stays empty and every entry of the user's
    // file is reported as unknown.
    Values().clear();
    std::filesystem::path builtIn = assetsDir / "settings.json";
    if (auto json = JsonFile::ReadOrLog(builtIn, builtIn.string())) Take(*json, builtIn.string(), true);
    if (auto json = JsonFile::ReadOrLog(userFile, userFile.string(), false))
        Take(*json, userFile.string(), false);
}

std::filesystem::path Settings::UserPath() {
    return UserDirs::Config() / "settings.json";
}

std::string Settings::Get(std::string_view key) {
    auto it = Values().find(key);
    if (it != Values().end()) return it->second;
    Log::Error("setting \"{}\" is unknown", key);
    return "";
}

}  // namespace sq
