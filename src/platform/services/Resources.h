#pragma once
// Game data files under the assets folder, named without the folder or the extension:
// "LevelDetails/Level12" is ROOT/LevelDetails/Level12.json. A missing or malformed file is absent, with one
// error naming the file (and the field, for a record read through JsonReader).
//
// Designer data that the game reads over and over (play tuning, particle presets, the city) is one file per
// concern, read once through Shared. To add one, say "store.json":
//   1. write assets/store.json;
//   2. a struct with `static T FromJson(const JsonReader&)` that first hands the reader the file's table of
//      FieldRange (every number's kind and bounds, every list's length), then reads every field (a wrong,
//      missing or out-of-range field fails the whole file, naming it) and checks with `Fail` what the table
//      cannot say (one field against another, names given twice);
//   3. `static const T* Load() { return Resources::Shared<T>("store"); }` beside it, and a check of Load()
//      where the scene that needs it is built: a scene whose data is absent refuses to open, as a level whose
//      record is broken does.
// The scene builders and the components then read `T::Load()` (or a `Get()` that throws MissingReference
// when it is absent, ending just the operation); the menus' and the store's files go the same way.
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // The record at `path`, read at its first use and kept for the process: every later call gives the same
    // object without touching the disk. nullptr, after one logged error, when it could not be read. Changing
    // the root reads it again from the new folder on the next call; what was read before stays valid, so a
    // reference taken earlier never dangles. One file per type: the first path asked for is the type's.
    template <class T>
    static const T* Shared(std::string_view path) {
        static int readFrom = -1;
        static std::deque<std::optional<T>> reads;
        static const bool forgettable = (forgetters_.push_back([] {
            reads.clear();
            readFrom = -1;
        }),
                                         true);
        (void)forgettable;
        if (readFrom != rootGeneration_) {
            reads.push_back(Load<T>(path));
            readFrom = rootGeneration_;
        }
        return reads.back() ? &*reads.back() : nullptr;
    }

    // Drops every record Shared has kept, so the next call of each reads its file again. Only for a process
    // that reads folder after folder (the fuzzing of the data files) and only while no scene is alive: a
    // reference taken earlier dangles after this.
    static void ForgetSharedReads() {
        for (const auto& forget : forgetters_) forget();
    }

private:
    static inline int rootGeneration_ = 0;
    static inline std::vector<void (*)()> forgetters_;
    static std::string FileName(std::string_view path) { return std::string(path) + ".json"; }
    // Logs the reader's error, if it has one.
    static bool Rejected(const JsonReader& reader);
};

}  // namespace sq
