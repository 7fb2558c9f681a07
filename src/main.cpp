// streetquake: the command line.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/InputScript.h"
#include "platform/app/InterfaceHooks.h"
#include "platform/app/WebPage.h"
#include "platform/app/WindowDriver.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "platform/ui/ButtonListing.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameOptions.h"
#include "scenes/SceneList.h"

namespace {

// CLI11 writes the command line into these members, whose initial values are the defaults. The
// optional ones tell an option that was not given from any text that was.
struct Args {
    bool headless = false;
    std::string scene;
    // Numbers stay text until they are checked here, with messages that say what was expected.
    std::optional<std::string> level;
    bool bot = false;
    std::optional<std::string> frames;
    std::optional<std::string> seconds;
    std::string prefs;
    std::string data = SQ_ASSETS_DIR;
    std::optional<std::string> seed;
    std::string size = "1280x720";
    std::string screenshot;
    std::vector<std::string> screenshotEvery;  // N DIR
    std::string logLevel = "info";
    std::string trace;
    std::string input;
    bool listButtons = false;
    bool listLabels = false;
};

constexpr const char* kUsage =
    "usage: streetquake [--headless] [--scene NAME] [--level N] [--bot] [--frames N] [--seconds S]\n"
    "                   [--prefs FILE] [--data DIR] [--seed N] [--size WxH] [--screenshot FILE]\n"
    "                   [--screenshot-every N DIR] [--log-level debug|info|error|off] [--trace FILE] "
    "[--input FILE] [--list-buttons]\n"
    "                   [--list-labels]\n";

// Returns the exit code rather than exiting, so main can return it directly and its locals are
// destroyed normally.
int BadArgument(const std::string& message) {
    std::fprintf(stderr, "streetquake: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// The whole of `text` as a plain decimal number: no sign, base prefix, exponent, spaces or overflow, so
// "010" is ten and "0x10", "1e23" and "2^64" are refused.
template <class T>
bool ParseDecimal(std::string_view text, T& out) {
    // For signed types from_chars would accept a leading minus, so the first character has to be a
    // digit: "-5" stops here.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so "12px" parses as 12 but ends early
    // and is refused. By then `out` already holds 12, so callers must not use it after a false
    // result.
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x: "1280x720" gives 1280 and 720. "x720" fails on its empty width and
// "1x2x3" on its height "2x3". The limits are inclusive, and w and h may have been written even
// when the result is false.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    if (!ParseDecimal(std::string_view(text).substr(0, x), w) ||
        !ParseDecimal(std::string_view(text).substr(x + 1), h))
        return false;
    return w >= 320 && h >= 240 && w <= 7680 && h <= 4320;
}

void PrintListings(const Args& a, sq::Engine& engine) {
    if (a.listButtons)
        for (const auto& line : sq::ListButtons(engine.scene())) std::cout << line.dump() << '\n';
    if (a.listLabels)
        for (const auto& line : sq::ListLabels(engine.scene())) std::cout << line.dump() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    // The parse below takes its arguments from this object, not from main's own argc and argv, so
    // it has to come first.
    sq::WebPage page(argc, argv);
    Args a;
    CLI::App cli{"Streetquake: a monster brawler in the city.", "streetquake"};
    cli.set_help_flag("-h,--help", "Show this help and exit");
    cli.add_flag("--headless", a.headless,
                 "Run without a window, frames of exactly 1/60 s as fast as possible");
    cli.add_option("--scene", a.scene, "Start in this scene instead of the boot scene");
    cli.add_option("--level", a.level, "The level the gameplay scene plays (1 to 40)");
    cli.add_flag("--bot", a.bot, "The player's monster plays by itself");
    cli.add_option("--frames", a.frames, "Stop after this many frames");
    cli.add_option("--seconds", a.seconds, "Stop after this many seconds of game time");
    cli.add_option("--prefs", a.prefs, "The saved-progress file (default: the data folder of your account)");
    // CLI11 runs such checks on values given on the command line, so the built-in default folder
    // is not checked here.
    cli.add_option("--data", a.data, "The game's assets folder")->check(CLI::ExistingDirectory);
    cli.add_option("--seed", a.seed, "Seed of the random generator, for reproducible runs");
    cli.add_option("--size", a.size, "Window size, WIDTHxHEIGHT");
    cli.add_option("--screenshot", a.screenshot, "Save a PNG of the last frame (window only)");
    cli.add_option("--screenshot-every", a.screenshotEvery,
                   "Save a PNG of every N-th frame into DIR (window only)")
        ->expected(2)
        ->type_name("N DIR");
    cli.add_option("--log-level", a.logLevel, "Development log level")
        ->check(CLI::IsMember({"debug", "info", "error", "off"}));
    cli.add_option("--trace", a.trace, "Write one JSON line per thing that happens to this file");
    cli.add_option("--input", a.input, "Replay timed input from this file of JSON lines")
        ->check(CLI::ExistingFile);
    cli.add_flag("--list-buttons", a.listButtons,
                 "When the run ends, print one JSON line per button of the scene then loaded");
    cli.add_flag("--list-labels", a.listLabels,
                 "When the run ends, print one JSON line per label shown, with the space its text takes");
    // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would end
    // as a bad argument with code 2.
    try {
        cli.parse(page.argc(), page.argv());
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return BadArgument(e.what());
    }

    // Stays 0 when --level is not given. Since 0 is refused as an argument, it can stand for "no
    // level named" in the game options.
    int levelNo = 0;
    if (a.level && (!ParseDecimal(*a.level, levelNo) || levelNo < 1 || levelNo > 40))
        return BadArgument("--level: expected a level number from 1 to 40, got " + *a.level);
    // An empty optional means no limit was asked for, which is why a given 0 is refused instead of
    // being passed on. The same holds for the seconds below.
    std::optional<uint64_t> frames;
    if (uint64_t n = 0; a.frames) {
        if (!ParseDecimal(*a.frames, n) || n == 0)
            return BadArgument("--frames: expected a positive whole number of frames, got " + *a.frames);
        frames = n;
    }
    std::optional<double> seconds;
    if (double n = 0; a.seconds) {
        if (!sq::ParseFixedDecimal(*a.seconds, n) || n <= 0)
            return BadArgument("--seconds: expected a positive number of seconds, got " + *a.seconds);
        seconds = n;
    }
    // Runs without --seed share the seed 1, so they do not differ from each other by their seed.
    uint64_t seed = 1;
    if (a.seed && !ParseDecimal(*a.seed, seed))
        return BadArgument("--seed: expected a whole number from 0 to 18446744073709551615, got " + *a.seed);

    int width = 0, height = 0;
    if (!ParseSize(a.size, width, height))
        return BadArgument("--size: '" + a.size + "' is not WIDTHxHEIGHT (320x240 to 7680x4320)");
    if (a.headless && !a.screenshot.empty())
        return BadArgument("--screenshot: a headless run draws nothing; drop --headless");
    // 0 means no repeated screenshots, and the window branch at the end tests for it; a given
    // interval of 0 is refused.
    uint64_t shotEvery = 0;
    if (!a.screenshotEvery.empty()) {
        if (a.headless)
            return BadArgument("--screenshot-every: a headless run draws nothing; drop --headless");
        if (!ParseDecimal(a.screenshotEvery[0], shotEvery) || shotEvery == 0)
            return BadArgument("--screenshot-every: expected a positive whole number of frames, got " +
                               a.screenshotEvery[0]);
        std::error_code ec;
        // create_directories also returns false when the folder already exists, so success is
        // judged by is_directory afterwards. The error_code overloads keep file system errors from
        // throwing out of main.
        std::filesystem::create_directories(a.screenshotEvery[1], ec);
        if (!std::filesystem::is_directory(a.screenshotEvery[1], ec))
            return BadArgument("--screenshot-every: cannot make the folder '" + a.screenshotEvery[1] + "'");
    }

    sq::LogLevel level = sq::LogLevel::Info;
    // No failure branch is needed: the parser has already held the name to the four listed levels.
    sq::Log::ParseLevel(a.logLevel, level);
    sq::Log::SetLevel(level);

    sq::InputScript script;
    if (!a.input.empty()) {
        std::string error;
        if (!script.Load(a.input, error)) return BadArgument("--input: " + error);
    }
    if (!a.trace.empty() && !sq::Trace::Open(a.trace))
        return BadArgument("--trace: cannot write '" + a.trace + "'");

    sq::Resources::SetRoot(a.data);
    sq::Settings::Load(a.data);
    // A progress file named on the command line is the player's choice: one that cannot be read stops the
    // run.
    std::string unreadable = a.prefs.empty() ? sq::Prefs::Open(sq::Prefs::DefaultPath())
                                             : sq::Prefs::Open(a.prefs, /*unreadableStops=*/true);
    // With the default path the returned reason is dropped and the run goes on; only a file named
    // with --prefs can end it here.
    if (!a.prefs.empty() && !unreadable.empty())
        return BadArgument("--prefs: '" + a.prefs + "' " + unreadable + "; name a progress file");

    // Filled in and applied before the engine boots its first scene, so the options are in place
    // when that scene starts.
    sq::GameOptions& game = sq::CurrentGameOptions();
    game.level = levelNo;
    game.bot = a.bot;
    game.headless = a.headless;
    game.scripted = !a.input.empty();
    game.startedInGameplay = a.scene == "Gameplay";
    sq::ApplyGameOptions();

    sq::EngineOptions options;
    options.headless = a.headless;
    options.seed = seed;
    sq::Engine engine(options);
    sq::RegisterScenes(engine.scenes());
    // Headless runs lay their screens out for --size too, so the button listing's rectangles are the
    // window's.
    sq::Input::SetScreenSize(width, height);
    // This check cannot sit with the earlier ones: the names are known only after RegisterScenes
    // has filled the engine's list.
    if (!a.scene.empty() && engine.scenes().IndexOf(a.scene) < 0) {
        std::string names;
        for (int i = 0; i < engine.scenes().sceneCountInBuildSettings(); ++i)
            names += (i ? ", " : "") + engine.scenes().NameAt(i);
        return BadArgument("--scene: no scene named '" + a.scene + "' (scenes: " + names + ")");
    }
    script.SetClickHandler(&sq::EventSystem::ClickButtonAtPath);
    script.SetClickableCheck(&sq::EventSystem::CanClickButtonAtPath);
    // The hook holds script and engine by reference. Both are locals of main that outlive the run,
    // and script is declared before engine, so it is destroyed after it.
    if (!a.input.empty()) {
        engine.SetInputHook(
            [&] { script.Feed(sq::Time::frameCount(), sq::Time::unscaledTime(), engine.scene()); });
    }

    // All argument checks are behind this point, so a refused command line emits no start event,
    // and the event precedes whatever booting the scene emits.
    sq::Trace::Emit("start", {{"headless", a.headless}, {"seed", seed}});
    if (a.scene.empty())
        engine.Boot(0);
    else
        engine.Boot(a.scene);

    // What ends every run, whatever drove its frames. A window's run calls it before the window closes:
    // measuring text needs the window's fonts.
    auto finish = [&](int code) {
        // The order matters: the listings need the scene still loaded, and the trace closes last
        // because the exit event is written through it. The code is handed back so that a run's
        // result can pass straight through.
        PrintListings(a, engine);
        sq::Prefs::Close();
        sq::Trace::Emit("exit", {{"code", code}});
        sq::Trace::Close();
        return code;
    };
    // A headless run returns before any window driver is made, and finish wraps its result. The
    // window driver receives finish as a callback instead, because it has to call it while the
    // window is open.
    if (a.headless) return finish(sq::HeadlessDriver::Run(engine, frames, seconds));
    sq::WindowOptions window;
    window.width = width;
    window.height = height;
    sq::WindowDriver driver(window);
    sq::InstallInterface(driver);
    if (!a.screenshot.empty()) driver.RequestScreenshot(a.screenshot);
    // A nonzero interval was parsed from element 0 of a two-value option, so element 1, the
    // folder, is there.
    if (shotEvery) driver.RequestScreenshotEvery(shotEvery, a.screenshotEvery[1]);
    return driver.Run(engine, frames, seconds, finish);
}
