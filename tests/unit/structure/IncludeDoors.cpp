/*
 * Holds a source tree's includes and the build's link lists to the table in src/doors.json. Scan
 * reads the tree line by line and hands back two things: the crossings it met, and for each
 * library its first use of each other one. Check turns those uses into a graph and adds its cycles
 * to the crossings, while CheckLinks compares the same uses with what each library links.
 * CyclesInTable runs the same cycle search over the table alone. The table comes from
 * SQ_SOURCE_DIR whatever tree is passed in, so a small made-up tree is judged by the real rules.
 */
#include "IncludeDoors.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

namespace sq::doors {

namespace {

namespace fs = std::filesystem;

struct Wrapped {
    std::string library;  // "Bullet"
    std::string target;   // what a library links to use it: "sq::bullet"
    // Searched for anywhere in the text between the angle brackets, so a pattern that must match
    // from the start has to anchor itself.
    std::regex header;
    std::vector<std::string> owners;  // the folders that may include it
};

// src/doors.json, read once.
struct Table {
    std::map<std::string, std::string> libraryOf;             // folder -> library
    // "engine" is already expanded here, so a folder can appear twice; that does no harm, as
    // readers only look names up or put them in sets.
    std::map<std::string, std::vector<std::string>> allowed;  // folder -> the folders it may include
    std::vector<Wrapped> wrapped;
    std::vector<std::string> open;  // outside libraries everyone may use
};

// The static is filled on the first call. A missing key, a wrong type or a bad pattern throws out
// of that call, and the next call tries again, since the static then still counts as
// uninitialised.
const Table& Doors() {
    static const Table table = [] {
        const nlohmann::json doors = nlohmann::json::parse(std::ifstream(SQ_SOURCE_DIR "/src/doors.json"));
        const auto engine = doors.at("engine").get<std::vector<std::string>>();
        Table t;
        for (const nlohmann::json& row : doors.at("folders")) {
            const std::string folder = row.at("folder");
            t.libraryOf[folder] = row.at("library");
            std::vector<std::string>& uses = t.allowed[folder];
            for (const std::string u : row.at("uses")) {
                // "engine" stands for the whole engine list: with engine [a, b], the uses [engine,
                // c] become [a, b, c].
                if (u == "engine")
                    uses.insert(uses.end(), engine.begin(), engine.end());
                else
                    uses.push_back(u);
            }
        }
        for (const nlohmann::json& w : doors.at("wrapped"))
            t.wrapped.push_back({w.at("library"), w.at("target"),
                                 std::regex(w.at("headers").get<std::string>()),
                                 w.at("owners").get<std::vector<std::string>>()});
        t.open = doors.at("open").get<std::vector<std::string>>();
        return t;
    }();
    return table;
}

// Forward slashes on every platform, so that folder names compare equal to those written in the
// table.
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
    // Nodes whose edges have been followed to the end. Without it a node reached by two ways would
    // be walked again and its cycles reported twice.
    std::set<std::string> done;
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        // Meeting a node of the current path closes a cycle. The text starts at that node, not at
        // the start of the path: with x -> a -> b -> a it is "a -> b -> a", without x.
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
    // The map's order decides where a cycle is entered, so the same edges give the same text on
    // each run.
    for (const auto& [node, _] : edges) visit(node);
    return found;
}

}  // namespace

// Works on the text alone; the file need not exist. "platform/physics/A.cpp" gives
// "platform/physics", "scenes/city/A.cpp" gives "scenes", and "platform/A.h" gives "platform",
// because a second part counts as a folder only when something follows it.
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

// A folder the table does not list counts as a library of its own name, so its includes still get
// recorded.
std::string LibraryOf(const std::string& folder) {
    auto it = Doors().libraryOf.find(folder);
    return it == Doors().libraryOf.end() ? folder : it->second;
}

namespace {

// Where a library first uses another (or an outside library's target).
struct Use {
    std::string file;
    int line;
    std::string header;
};

struct Scanned {
    std::vector<Crossing> crossings;
    // Filled with emplace, which keeps the entry already there; with the files read in sorted
    // order, that is the first use.
    std::map<std::string, std::map<std::string, Use>> uses;  // library -> library or target -> first use
};

// Includes are judged as they are read, but classes are only collected, since a base may be
// declared in a file that comes later.
Scanned Scan(const fs::path& srcRoot) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    // A class with its bases: "class StoreFace : public Behaviour {".
    static const std::regex declared(R"(^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^{;]*))");
    // Takes the last word before a comma or the end, which drops access words and namespaces:
    // "public Parts, private sq::Button" gives Parts and Button. Bases are therefore matched by
    // bare name.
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
    // Directory iteration has no set order; sorting makes the first uses, and so the messages, the
    // same on every machine.
    std::sort(files.begin(), files.end());

    Scanned out;
    for (const fs::path& file : files) {
        const std::string rel = Slashed(fs::relative(file, srcRoot));
        const std::string from = FolderOf(rel);
        const std::string library = LibraryOf(from);
        // May be the end iterator for a folder the table lacks. Such a folder may include no other
        // folder by a quoted include.
        auto allowed = Doors().allowed.find(from);
        std::ifstream in(file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (std::regex_search(text, m, declared)) {
                Declared d{rel, line, m[1], {}};
                // A named copy, because the regex iterator keeps pointing into the string it
                // walks.
                const std::string bases = m[2];
                for (auto b = std::sregex_iterator(bases.begin(), bases.end(), base);
                     b != std::sregex_iterator(); ++b)
                    d.bases.push_back((*b)[1]);
                classes.push_back(d);
            }
            if (!std::regex_search(text, m, include)) continue;
            const std::string header = m[2];
            if (m[1] == "<") {
                for (const Wrapped& w : Doors().wrapped) {
                    if (!std::regex_search(header, w.header)) continue;
                    // Recorded even when the include is also a crossing, so the link check sees
                    // what the code really uses. A header that matches no wrapped library, such as
                    // <vector>, leaves no trace.
                    out.uses[library].emplace(w.target, Use{rel, line, header});
                    if (!Contains(w.owners, from))
                        out.crossings.push_back(
                            {rel, line,
                             "<" + header + "> is " + w.library + ", used only behind " + Joined(w.owners)});
                }
                continue;
            }
            // A quoted include names a file of the tree from src/, or one beside the including file.
            if (!fs::exists(srcRoot / header) && fs::exists(file.parent_path() / header)) continue;
            const std::string to = FolderOf(header);
            if (to == from) continue;
            if (allowed == Doors().allowed.end() || !Contains(allowed->second, to))
                out.crossings.push_back(
                    {rel, line, from + " may not include " + to + " (\"" + header + "\")"});
            // Folders built into one library make no edge between them, so they can include each
            // other without counting as a library cycle.
            if (LibraryOf(to) != library) out.uses[library].emplace(LibraryOf(to), Use{rel, line, header});
        }
    }
    // A behaviour, however far down from Behaviour, lives in the folder of what it is about: the scenes
    // only build.
    std::set<std::string> behaviours = {"Behaviour"};
    // Repeats until a pass adds no name. If Deep : Glow is read before Glow : Behaviour, the first
    // pass adds Glow, the second Deep, and the third adds nothing and ends the loop.
    for (size_t before = 0; before != behaviours.size();) {
        before = behaviours.size();
        for (const Declared& d : classes)
            for (const std::string& b : d.bases)
                if (behaviours.count(b)) behaviours.insert(d.name);
    }
    for (const Declared& d : classes)
        if (FolderOf(d.file) == "scenes" && d.name != "Behaviour" && behaviours.count(d.name))
            out.crossings.push_back({d.file, d.line, d.name + " is a behaviour; scenes only build"});
    // The behaviour crossings were added after the include ones; sorting puts them in their
    // places. Two crossings on one line may come in either order.
    std::sort(out.crossings.begin(), out.crossings.end(), [](const Crossing& a, const Crossing& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

std::vector<Crossing> Check(const fs::path& srcRoot) {
    Scanned scanned = Scan(srcRoot);
    std::map<std::string, std::set<std::string>> libraryEdges;
    for (const auto& [from, uses] : scanned.uses)
        for (const auto& [to, _] : uses) libraryEdges[from].insert(to);
    // Added after Scan has sorted, which is what keeps cycles at the end of the list.
    for (const std::string& cycle : FindCycles(libraryEdges))
        scanned.crossings.push_back({"", 0, "library cycle: " + cycle});
    return scanned.crossings;
}

// Checks three things in turn: that each library of the table is built, that each row builds and
// links only what the table gives it, and that each library links what its files include. If the
// links file cannot be opened there are no rows, and each library is reported as not built.
std::vector<Crossing> CheckLinks(const fs::path& srcRoot, const fs::path& linksFile) {
    struct Row {
        std::vector<std::string> dirs, links;
    };
    std::map<std::string, Row> built;
    std::ifstream in(linksFile);
    for (std::string line; std::getline(in, line);) {
        // A line with fewer than two bars is skipped. For "frontend|menus store|platform_core", a
        // is 8 and b is 20, so the folders are the 11 characters from 9. A later line with the
        // same name replaces the earlier one.
        const size_t a = line.find('|'), b = line.find('|', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        built[line.substr(0, a)] = {Words(line.substr(a + 1, b - a - 1)), Words(line.substr(b + 1))};
    }
    const std::string where = Slashed(linksFile.filename());
    std::vector<Crossing> out;
    std::set<std::string> libraries;
    for (const auto& [folder, library] : Doors().libraryOf) libraries.insert(library);
    for (const std::string& library : libraries)
        if (!built.count(library)) out.push_back({where, 0, library + " is in src/doors.json but not built"});

    for (const auto& [name, row] : built) {
        // A row may link what any of its folders may use, so the allowances are joined over the
        // folders; the library itself is always among them.
        std::set<std::string> mayLink = {name};
        std::vector<std::string> folders;
        for (const std::string& dir : row.dirs) {
            // The made-up file name makes FolderOf see a directory: "platform/physics" alone would
            // come out as "platform".
            const std::string folder = FolderOf(dir + "/x.cpp");
            // The name must be looked up too, because LibraryOf gives an unknown folder back as
            // its own library, and a row "foo|foo|" would otherwise pass.
            if (!libraries.count(name) || LibraryOf(folder) != name) {
                out.push_back(
                    {where, 0,
                     name + " builds " + dir + ", which src/doors.json puts in " + LibraryOf(folder)});
                continue;
            }
            folders.push_back(folder);
            for (const std::string& to : Doors().allowed.at(folder)) mayLink.insert(LibraryOf(to));
        }
        for (const std::string& link : row.links) {
            if (libraries.count(link)) {
                if (!mayLink.count(link))
                    out.push_back({where, 0, name + " links " + link + ", which its row does not allow"});
                continue;
            }
            auto w = std::find_if(Doors().wrapped.begin(), Doors().wrapped.end(),
                                  [&](const Wrapped& x) { return x.target == link; });
            if (w != Doors().wrapped.end()) {
                // One owner among the row's folders is enough. A row left with no folders owns
                // nothing, so its link is reported.
                if (std::none_of(folders.begin(), folders.end(),
                                 [&](const std::string& f) { return Contains(w->owners, f); }))
                    out.push_back({where, 0,
                                   name + " links " + link + " (" + w->library + "), used only behind " +
                                       Joined(w->owners)});
            } else if (!Contains(Doors().open, link)) {
                out.push_back({where, 0, name + " links " + link + ", which src/doors.json does not name"});
            }
        }
    }

    // What a library includes it links itself, not through another.
    const Scanned scanned = Scan(srcRoot);
    // Only the uses matter here; the crossings of this scan are left to Check. Each missing link
    // is reported once, at the first include that needs it.
    for (const auto& [library, uses] : scanned.uses) {
        auto row = built.find(library);
        if (row == built.end()) continue;
        for (const auto& [to, use] : uses)
            if (!Contains(row->second.links, to))
                out.push_back({use.file, use.line,
                               library + " includes " + to + " (" + use.header + ") but does not link it"});
    }
    return out;
}

// Folder rules are lifted to libraries first, since folders without a loop can still make one: if
// a1 and a2 are built into A, and b into B, then a1 -> b and b -> a2 give A -> B -> A.
std::vector<std::string> CyclesInTable() {
    std::map<std::string, std::set<std::string>> edges;
    for (const auto& [from, tos] : Doors().allowed)
        for (const std::string& to : tos)
            if (LibraryOf(to) != LibraryOf(from)) edges[LibraryOf(from)].insert(LibraryOf(to));
    return FindCycles(edges);
}

}  // namespace sq::doors
