// The doors between the layers, read from the includes of the real tree, and the checker's own rules on small
// made-up trees.
#include "IncludeDoors.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace sq::doors {
namespace {

// One line for each crossing, as "file:line: what"; a cycle has no file and prints as ":0: library
// cycle: ...".
std::string Describe(const std::vector<Crossing>& crossings) {
    std::string out;
    for (const Crossing& c : crossings) out += c.file + ":" + std::to_string(c.line) + ": " + c.what + "\n";
    return out;
}

// Runs on the real tree, and Check collects crossings instead of stopping at the first, so one
// failure lists them together.
TEST(IncludeDoors, TheSourceTreeKeepsItsDoors) {
    std::vector<Crossing> crossings = Check(SQ_SOURCE_DIR "/src");
    EXPECT_TRUE(crossings.empty()) << Describe(crossings);
}

// Needs the links file written by the build at SQ_LINKS_FILE; without it each library of the table
// would be reported as not built.
TEST(IncludeDoors, TheBuildLinksWhatTheTableAllows) {
    std::vector<Crossing> crossings = CheckLinks(SQ_SOURCE_DIR "/src", SQ_LINKS_FILE);
    EXPECT_TRUE(crossings.empty()) << Describe(crossings);
}

TEST(IncludeDoors, TheTablePointsOneWay) {
    auto cycles = CyclesInTable();
    // front() is safe on an empty list here: the message after the macro is evaluated only when
    // the expectation fails.
    EXPECT_TRUE(cycles.empty()) << cycles.front();
}

// Pins the path rules and the real table together, so moving a folder to another library in
// src/doors.json means changing its row here. The paths are only text and need not exist.
TEST(IncludeDoors, FoldersAndLibraries) {
    struct Case {
        const char* path;
        const char* folder;
        const char* library;
    } cases[] = {
        {"platform/physics/PhysicsWorld.cpp", "platform/physics", "platform_physics"},
        {"combat/EnemyAI.h", "combat", "level"},
        {"gameplay/GameManager.cpp", "gameplay", "level"},
        {"scenes/content/GameSounds.cpp", "scenes", "scenes"},
        {"scenes/city/CityKit.cpp", "scenes", "scenes"},
        {"menus/Menu.h", "menus", "frontend"},
        {"store/StoreManager.cpp", "store", "frontend"},
        {"main.cpp", "main", "streetquake"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(LibraryOf(FolderOf(c.path)), c.library) << c.path;
    }
}

// One file with one include, in a tree that also holds the header it names.
TEST(IncludeDoors, EachKindOfCrossing) {
    struct Case {
        const char* file;
        const char* include;
        // Looked for as a part of the message, so a case may give just the words that matter.
        const char* complaint;  // empty: allowed
        bool beside = false;    // the named header sits beside the file rather than under src/
    } cases[] = {
        {"platform/core/Scene.cpp", "\"gameplay/GameManager.h\"", "platform/core may not include gameplay"},
        {"platform/audio/Mixer.cpp", "\"store/StoreManager.h\"", "platform/audio may not include store"},
        {"platform/core/Scene.cpp", "\"platform/render/Camera.h\"", "may not include platform/render"},
        {"platform/render/Camera.cpp", "\"platform/input/Input.h\"", ""},
        {"combat/EnemyAI.cpp", "<SDL.h>", "<SDL.h> is SDL"},
        {"gameplay/GameManager.cpp", "<SDL2/SDL_keycode.h>", "is SDL"},
        {"scenes/CityKit.cpp", "<epoxy/gl.h>", "is GL"},
        {"menus/Menu.cpp", "<btBulletDynamicsCommon.h>", "is Bullet"},
        {"store/StoreManager.cpp", "<DetourCrowd.h>", "is Recast/Detour"},
        {"progress/GameData.cpp", "<imgui.h>", "is ImGui"},
        {"platform/render/Renderer.cpp", "<SDL.h>", "is SDL"},
        {"platform/physics/Rigidbody.cpp", "<btBulletDynamicsCommon.h>", ""},
        {"platform/audio/AudioSystem.cpp", "<SDL.h>", ""},
        {"combat/EnemyAI.cpp", "<glm/glm.hpp>", ""},
        {"combat/EnemyAI.cpp", "\"scenes/FighterRig.h\"", "combat may not include scenes"},
        {"combat/EnemyAI.cpp", "\"gameplay/GameManager.h\"", ""},
        {"menus/Menu.cpp", "\"combat/Bot.h\"", "menus may not include combat"},
        {"gameplay/GameManager.cpp", "\"menus/LevelSelControler.h\"", ""},
        {"store/StoreManager.cpp", "\"menus/MenuControler.h\"", ""},
        {"progress/GameData.cpp", "\"menus/Menu.h\"", "progress may not include menus"},
        {"scenes/SceneList.cpp", "\"store/StoreManager.h\"", ""},
        {"scenes/SceneList.cpp", "\"main.h\"", "scenes may not include main"},
        {"combat/EnemyAI.cpp", "\"EnemyAI.h\"", "", true},
    };
    for (const Case& c : cases) {
        test::TempDir tree;
        tree.Write(c.file, "// a file\n#pragma once\n  #  include " + std::string(c.include) + "\n");
        std::string quoted = c.include;
        // An angle include needs no file, as the scan never looks for it on disk. A quoted one
        // does, at least for the case where the header sits beside its includer.
        if (quoted.front() == '"') {
            std::string name = quoted.substr(1, quoted.size() - 2);
            // For the beside case this writes combat/EnemyAI.h. Under the root instead, the name
            // "EnemyAI.h" would be taken for a folder "EnemyAI" and reported.
            tree.Write(c.beside ? (std::filesystem::path(c.file).parent_path() / name).string() : name,
                       "#pragma once\n");
        }
        // The temporary folder plays the part of src/, but the rules are still those of the real
        // src/doors.json.
        std::vector<Crossing> crossings = Check(tree.path);
        if (*c.complaint == 0) {
            EXPECT_TRUE(crossings.empty()) << c.file << " " << c.include << "\n" << Describe(crossings);
            continue;
        }
        // Exactly one: the header written beside the case holds no include and must add nothing.
        // The assert also guards the indexing below, and ends the whole test when it fails.
        ASSERT_EQ(crossings.size(), 1u) << c.file << " " << c.include << "\n" << Describe(crossings);
        EXPECT_EQ(crossings[0].file, c.file);
        EXPECT_EQ(crossings[0].line, 3);
        EXPECT_NE(crossings[0].what.find(c.complaint), std::string::npos) << crossings[0].what;
    }
}

// No file here has an include, so whatever is reported comes from the behaviour rule. Button and
// Bot are behaviours too, but live outside scenes and must not be named.
TEST(IncludeDoors, NoBehaviourAmongTheBuilders) {
    test::TempDir tree;
    tree.Write("platform/core/Behaviour.h", "#pragma once\nclass Behaviour {};\n");
    tree.Write("platform/ui/Button.h", "#pragma once\nclass Button final : public Behaviour {};\n");
    tree.Write("combat/Bot.h", "#pragma once\nstruct Bot : Behaviour {};\n");
    // Glow names its base with a namespace, Sized reaches Behaviour through its second base in
    // another file, and Deep reaches it through Glow. Parts has no base and stays out.
    tree.Write("scenes/Kit.h",
               "#pragma once\n"
               "struct Parts { int n; };\n"
               "class Glow : public sq::Behaviour {};\n"
               "class Sized : public Parts, private Button {\n"
               "};\n"
               "class Deep : public Glow {};\n");
    std::vector<Crossing> crossings = Check(tree.path);
    ASSERT_EQ(crossings.size(), 3u) << Describe(crossings);
    const char* names[] = {"Glow", "Sized", "Deep"};
    const int lines[] = {3, 4, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(crossings[i].file, "scenes/Kit.h");
        EXPECT_EQ(crossings[i].line, lines[i]);
        // rfind from position 0 can match only at the start, so this asks whether the message
        // begins with the class name.
        EXPECT_EQ(crossings[i].what.rfind(names[i], 0), 0u) << crossings[i].what;
    }
}

// A small tree and its link lists: the game's fighters use the menus and the physics, and the rows say what
// each library links.
TEST(IncludeDoors, EachKindOfWrongLink) {
    // Linked by the level in each case. platform_physics is needed, since Bot.cpp includes it;
    // platform_core is not included there, which shows that an allowed link may go unused.
    const std::string engine = "platform_core platform_physics";
    struct Case {
        const char* level;      // the level's links
        const char* progress;   // the saved progress's links
        const char* complaint;  // empty: right
    } cases[] = {
        {"frontend", "platform_core", ""},
        {"frontend scenes", "platform_core", "level links scenes, which its row does not allow"},
        {"", "platform_core", "level includes frontend (menus/Menu.h) but does not link it"},
        {"frontend", "platform_core sq::bullet", "progress links sq::bullet (Bullet), used only behind"},
        {"frontend", "platform_core libfoo", "progress links libfoo, which src/doors.json does not name"},
        {"frontend glm::glm", "platform_core", ""},
    };
    for (const Case& c : cases) {
        test::TempDir tree;
        tree.Write("src/platform/core/Object.h", "#pragma once\n");
        tree.Write("src/platform/physics/Body.h", "#pragma once\n");
        tree.Write("src/menus/Menu.h", "#pragma once\n#include \"platform/core/Object.h\"\n");
        // Makes the level use frontend and platform_physics, so a row without frontend is reported
        // at this include.
        tree.Write("src/combat/Bot.cpp", "#include \"menus/Menu.h\"\n#include \"platform/physics/Body.h\"\n");
        tree.Write("src/progress/Keys.h", "#include \"platform/core/Object.h\"\n");
        std::string links;
        // Each library of the table needs a row, or it adds a "not built" crossing to each case.
        // These have no folders and no links, so they raise nothing themselves. A library added to
        // src/doors.json must be added here as well.
        for (const char* library : {"platform_input", "platform_services", "platform_anim", "platform_audio",
                                    "platform_nav", "platform_render", "platform_ui", "platform_effects",
                                    "platform_app", "scenes", "streetquake", "platform_core"})
            links += std::string(library) + "||\n";
        links += "platform_physics|platform/physics|platform_core\n";
        links += "frontend|menus store|platform_core\n";
        // The first case gives "level|gameplay combat|platform_core platform_physics frontend".
        // With no extra links a blank is left at the end, which splitting into words ignores.
        links += "level|gameplay combat|" + engine + " " + c.level + "\n";
        links += "progress|progress|" + std::string(c.progress) + "\n";
        tree.Write("links.txt", links);
        std::vector<Crossing> crossings = CheckLinks(tree.File("src"), tree.File("links.txt"));
        if (*c.complaint == 0) {
            EXPECT_TRUE(crossings.empty()) << c.level << " / " << c.progress << "\n" << Describe(crossings);
            continue;
        }
        // One wrong link must give one complaint, so a second message for the same mistake fails
        // the case too.
        ASSERT_EQ(crossings.size(), 1u) << c.complaint << "\n" << Describe(crossings);
        EXPECT_NE(crossings[0].what.find(c.complaint), std::string::npos) << crossings[0].what;
    }
}

// Two headers that include each other across two libraries. The includes may be crossings in their
// own right, so the test looks only at the last entry, where Check puts cycles.
TEST(IncludeDoors, ACycleBetweenLibrariesIsNamed) {
    test::TempDir tree;
    tree.Write("progress/Keys.h", "#include \"scenes/Hud.h\"\n");
    tree.Write("scenes/Hud.h", "#include \"progress/Keys.h\"\n");
    std::vector<Crossing> crossings = Check(tree.path);
    ASSERT_FALSE(crossings.empty());
    EXPECT_EQ(crossings.back().line, 0);
    // The walk goes through libraries in sorted order, so it enters the loop at progress and the
    // text starts there, not at scenes.
    EXPECT_NE(crossings.back().what.find("progress -> scenes -> progress"), std::string::npos)
        << Describe(crossings);
}

}  // namespace
}  // namespace sq::doors
