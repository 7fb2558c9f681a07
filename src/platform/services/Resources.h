#pragma once
// Game data files under the assets folder, named without the folder or the extension:
// "LevelDetails/Level12" is ROOT/LevelDetails/Level12.json. A missing or malformed file is absent, with one
// error naming the file (and the field, for a record read through JsonReader).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/JsonReader.h"

namespace sq {

class Resources {
public:
    // The assets folder (the game's --data).
    static void SetRoot(const std::filesystem::path& dir);
    static const std::filesystem::path& root();

    static std::optional<nlohmann::json> LoadJson(std::string_view path);

    // A record made by `T::FromJson(const JsonReader&)`; absent when the file is, or when any field it reads
    // is missing or of the wrong kind.
    template <class T>
    static std::optional<T> Load(std::string_view path) {
        std::optional<nlohmann::json> json = LoadJson(path);
        if (!json) return std::nullopt;
        JsonReader reader(*json, FileName(path));
        T value = T::FromJson(reader);
        if (Rejected(reader)) return std::nullopt;
        return value;
    }

private:
    static std::string FileName(std::string_view path) { return std::string(path) + ".json"; }
    // Logs the reader's error, if it has one.
    static bool Rejected(const JsonReader& reader);
};

}  // namespace sq
