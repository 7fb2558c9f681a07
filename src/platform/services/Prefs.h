#pragma once
// The player's saved progress: text keys holding 32-bit signed integers or text, kept in one JSON file. Game
// code reads and writes whenever it likes; the engine writes the file at the end of a frame that changed
// something, through a temporary file and a rename, so a crash loses at most that frame and never leaves a
// torn file. One game at a time saves to a file: the run holds a lock beside it, and a second game on the
// same file plays with saving off rather than overwrite the first one's progress.
#include <filesystem>
#include <string>
#include <string_view>

namespace sq {

class Prefs {
public:
    // An absent key, or one holding text, gives `defaultValue`.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    // An absent key, or one holding an integer, gives `defaultValue`.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Engine side.
    // Loads FILE (a missing one is an empty store); changes are written there from now on. A symbolic link is
    // followed, so its target gets the progress. Returns "" or why FILE cannot be read at all (a folder, no
    // permission): such a path is left alone, and this run plays unsaved, or, when the caller named the file
    // and stops on it (`unreadableStops`), the error says the run stops.
    static std::string Open(const std::filesystem::path& file, bool unreadableStops = false);
    // Why this run does not save ("" while it does), for the one notice the player sees.
    static const std::string& notSavingReason();
    // $XDG_DATA_HOME/streetquake/prefs.json, or ~/.local/share/streetquake/prefs.json.
    static std::filesystem::path DefaultPath();
    // Runs at the end of every frame, so the common case is one test of a flag.
    static void FlushIfChanged() {
        if (changed_) Flush();
    }
    // Writes what is pending (once more if the last write failed), releases the file's lock, then forgets the
    // file and every key: an in-memory store until the next Open.
    static void Close();
    // The fsync calls of a write (on by default); benchmarks turn them off to see what the disk costs.
    static void SetSync(bool on);
    static const std::filesystem::path& file();

private:
    static void Flush(bool last = false);
    static void MarkChanged() { changed_ = true; }
    static inline bool changed_ = false;
};

}  // namespace sq
