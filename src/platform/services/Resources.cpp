/*
 * Turns a resource name into a file path under one root folder and reads it as JSON, refusing any
 * name that could lead out of that folder. The typed loaders in the header reach the disk through
 * LoadJson, then pass their reader to Rejected once the record is built.
 */
#include "platform/services/Resources.h"

#include "platform/core/Log.h"
#include "platform/services/JsonFile.h"

namespace sq {

namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = "assets";
    return root;
}

// Resource names come from the game itself, but a name must still stay inside the assets folder.
bool Acceptable(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    // Compared part by part, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& dir) {
    Root() = dir;
    // Shared compares this count with the one it last read at, so even setting the same folder
    // again causes a fresh read.
    ++rootGeneration_;
}
const std::filesystem::path& Resources::root() {
    return Root();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    if (!Acceptable(path)) {
        Log::Error("resource \"{}\" refused: a resource name is a relative path inside the assets folder",
                   path);
        return std::nullopt;
    }
    std::string name = FileName(path);
    return JsonFile::ReadOrLog(Root() / name, name);
}

bool Resources::Rejected(const JsonReader& reader) {
    if (!reader.failed()) return false;
    Log::Error("{}", reader.error());
    return true;
}

}  // namespace sq
