#pragma once
// Reads every #include of a source tree and reports the ones that cross a door the wrong way: a folder using
// a folder it may not, an outside library used past the engine folder that wraps it, or a cycle between the
// libraries the folders are built into; and holds the build's link lists to the same table. The table of who
// may use whom is src/doors.json, and only there.
#include <filesystem>
#include <string>
#include <vector>

namespace sq::doors {

struct Crossing {
    std::string file;  // relative to the tree, with '/' separators
    int line = 0;      // 0 for a cycle, which belongs to no one line
    std::string what;
};

// The folder a file belongs to: "platform/physics", "combat", "main" for src/main.cpp.
std::string FolderOf(const std::string& relativePath);
// The library (the build's target) a folder is built into: "platform_physics", "level" for the fighters and
// the play controller, "streetquake" for main.
std::string LibraryOf(const std::string& folder);

// Every crossing in the tree under `srcRoot` (src/), in file and line order, cycles last.
std::vector<Crossing> Check(const std::filesystem::path& srcRoot);

// Every link list in `linksFile` (one target a line, "name|folders|links", as the build writes it) held to
// the table: a library links only what its row allows, and links itself every library it includes.
std::vector<Crossing> CheckLinks(const std::filesystem::path& srcRoot,
                                 const std::filesystem::path& linksFile);

// The allowed table itself must point one way.
std::vector<std::string> CyclesInTable();

}  // namespace sq::doors
