#include "IncludeDoors.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <tuple>

namespace sq::doors {

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kEngine = {"platform/core",    "platform/input",  "platform/services",
                                          "platform/anim",    "platform/audio",  "platform/physics",
                                          "platform/nav",     "platform/render", "platform/ui",
                                          "platform/effects", "platform/app"};

std::vector<std::string> EngineAnd(std::vector<std::string> more) {
    more.insert(more.end(), kEngine.begin(), kEngine.end());
    return more;
}

// Who may include whom. A folder always may include itself; a folder missing here may include nothing.
const std::map<std::string, std::vector<std::string>>& Allowed() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"platform/core", {}},
        {"platform/input", {"platform/core"}},
        {"platform/services", {"platform/core"}},
        {"platform/anim", {"platform/core"}},
        {"platform/audio", {"platform/core"}},
        {"platform/physics", {"platform/core"}},
        {"platform/nav", {"platform/core"}},
        {"platform/render", {"platform/core", "platform/input"}},
        {"platform/ui", {"platform/core", "platform/input", "platform/services"}},
        {"platform/effects",
         {"platform/core", "platform/input", "platform/services", "platform/anim", "platform/physics",
          "platform/render", "platform/ui"}},
        {"platform/app",
         {"platform/core", "platform/input", "platform/services", "platform/anim", "platform/audio",
          "platform/physics", "platform/nav", "platform/render", "platform/ui", "platform/effects"}},
        {"progress", EngineAnd({})},
        {"menus", EngineAnd({"progress", "store"})},
        {"store", EngineAnd({"progress", "menus"})},
        {"gameplay", EngineAnd({"progress", "combat", "menus"})},
        {"combat", EngineAnd({"progress", "gameplay", "menus"})},
        {"scenes", EngineAnd({"progress", "gameplay", "combat", "menus", "store"})},
        {"main", EngineAnd({"progress", "gameplay", "combat", "menus", "store", "scenes"})},
    };
    return table;
}

// Outside libraries that one engine folder wraps: the header patterns, and the folders that may include them.
struct Wrapped {
    const char* library;
    std::regex header;
    std::vector<std::string> owners;
};

const std::vector<Wrapped>& WrappedLibraries() {
    static const std::vector<Wrapped> table = {
        {"SDL", std::regex(R"(^SDL[^/]*\.h$|^SDL2/)"), {"platform/app", "platform/input", "platform/audio"}},
        {"GL", std::regex(R"(^epoxy/|^GL/|^GLES)"), {"platform/render"}},
        {"Bullet",
         std::regex(R"(^bt[A-Z][^/]*\.h$|^bullet/|^BulletCollision/|^BulletDynamics/|^LinearMath/)"),
         {"platform/physics"}},
        {"Recast/Detour", std::regex(R"(^Recast|^Detour|^recastnavigation/)"), {"platform/nav"}},
        // The window sets up the interface's drawing backends; the interface draws.
        {"ImGui", std::regex(R"(^imgui)"), {"platform/ui", "platform/app"}},
        {"stb", std::regex(R"(^stb)"), {"platform/app"}},
    };
    return table;
}

std::string Slashed(const fs::path& p) {
    return p.generic_string();
}

std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += (out.empty() ? "" : ", ") + s;
    return out;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// A cycle in `edges`, as "a -> b -> a", or empty.
std::vector<std::string> FindCycles(const std::map<std::string, std::set<std::string>>& edges) {
    std::vector<std::string> found;
    std::set<std::string> done;
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        if (auto on = std::find(path.begin(), path.end(), node); on != path.end()) {
            std::string text;
            for (auto it = on; it != path.end(); ++it) text += *it + " -> ";
            found.push_back(text + node);
            return;
        }
        if (done.count(node)) return;
        path.push_back(node);
        if (auto it = edges.find(node); it != edges.end())
            for (const std::string& next : it->second) visit(next);
        path.pop_back();
        done.insert(node);
    };
    for (const auto& [node, _] : edges) visit(node);
    return found;
}

}  // namespace

std::string FolderOf(const std::string& relativePath) {
    fs::path p(relativePath);
    auto it = p.begin();
    if (it == p.end()) return {};
    std::string first = Slashed(*it);
    if (std::next(it) == p.end()) return fs::path(first).stem().string();  // src/main.cpp
    if (first == "platform" && std::next(std::next(it)) != p.end())
        return first + "/" + Slashed(*std::next(it));
    return first;
}

std::string LibraryOf(const std::string& folder) {
    if (folder == "gameplay" || folder == "combat") return "level";
    if (folder == "menus" || folder == "store") return "frontend";
    return folder;
}

std::vector<Crossing> Check(const fs::path& srcRoot) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    // A class with its bases: "class StoreFace : public Behaviour {".
    static const std::regex declared(R"(^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^{;]*))");
    static const std::regex base(R"((\w+)\s*(?:<[^,]*>)?\s*(?:,|$))");
    struct Declared {
        std::string file;
        int line;
        std::string name;
        std::vector<std::string> bases;
    };
    std::vector<Declared> classes;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    std::vector<Crossing> out;
    std::map<std::string, std::set<std::string>> libraryEdges;
    for (const fs::path& file : files) {
        const std::string rel = Slashed(fs::relative(file, srcRoot));
        const std::string from = FolderOf(rel);
        auto allowed = Allowed().find(from);
        std::ifstream in(file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (std::regex_search(text, m, declared)) {
                Declared d{rel, line, m[1], {}};
                const std::string bases = m[2];
                for (auto b = std::sregex_iterator(bases.begin(), bases.end(), base);
                     b != std::sregex_iterator(); ++b)
                    d.bases.push_back((*b)[1]);
                classes.push_back(d);
            }
            if (!std::regex_search(text, m, include)) continue;
            const std::string header = m[2];
            if (m[1] == "<") {
                for (const Wrapped& w : WrappedLibraries())
                    if (std::regex_search(header, w.header) && !Contains(w.owners, from))
                        out.push_back(
                            {rel, line,
                             "<" + header + "> is " + w.library + ", used only behind " + Joined(w.owners)});
                continue;
            }
            // A quoted include names a file of the tree from src/, or one beside the including file.
            if (!fs::exists(srcRoot / header) && fs::exists(file.parent_path() / header)) continue;
            const std::string to = FolderOf(header);
            if (to == from) continue;
            if (allowed == Allowed().end() || !Contains(allowed->second, to))
                out.push_back({rel, line, from + " may not include " + to + " (\"" + header + "\")"});
            if (LibraryOf(to) != LibraryOf(from)) libraryEdges[LibraryOf(from)].insert(LibraryOf(to));
        }
    }
    // A behaviour, however far down from Behaviour, lives in the folder of what it is about: the scenes
    // only build.
    std::set<std::string> behaviours = {"Behaviour"};
    for (size_t before = 0; before != behaviours.size();) {
        before = behaviours.size();
        for (const Declared& d : classes)
            for (const std::string& b : d.bases)
                if (behaviours.count(b)) behaviours.insert(d.name);
    }
    for (const Declared& d : classes)
        if (FolderOf(d.file) == "scenes" && d.name != "Behaviour" && behaviours.count(d.name))
            out.push_back({d.file, d.line, d.name + " is a behaviour; scenes only build"});
    std::sort(out.begin(), out.end(), [](const Crossing& a, const Crossing& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    for (const std::string& cycle : FindCycles(libraryEdges))
        out.push_back({"", 0, "library cycle: " + cycle});
    return out;
}

std::vector<std::string> CyclesInTable() {
    std::map<std::string, std::set<std::string>> edges;
    for (const auto& [from, tos] : Allowed())
        for (const std::string& to : tos)
            if (LibraryOf(to) != LibraryOf(from)) edges[LibraryOf(from)].insert(LibraryOf(to));
    return FindCycles(edges);
}

}  // namespace sq::doors
