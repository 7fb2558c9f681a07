#include "platform/app/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Links.h"
#include "platform/ui/ButtonListing.h"
#include "platform/ui/ShareSheet.h"
#endif

namespace sq {

namespace {

#ifdef __EMSCRIPTEN__
// The query string's pairs, decoded by the browser, as one JSON array [name, value, name, value, …].
std::vector<std::string> QueryPairs() {
    char* text = reinterpret_cast<char*>(EM_ASM_INT({
        var pairs = [];
        new URLSearchParams(location.search).forEach(function(value, name) { pairs.push(name, value); });
        var json = JSON.stringify(pairs);
        var size = lengthBytesUTF8(json) + 1;
        var text = _malloc(size);
        stringToUTF8(json, text, size);
        return text;
    }));
    std::vector<std::string> pairs;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::free(text);
    if (parsed.is_array())
        for (const auto& v : parsed) pairs.push_back(v.is_string() ? v.get<std::string>() : "");
    return pairs;
}

// Options that take no value: on with 1, true or nothing, left out with anything else.
bool IsFlag(const std::string& name) {
    return name == "bot" || name == "headless" || name == "list-buttons";
}
#endif

}  // namespace

WebPage::WebPage(int argc, char** argv) : args_(argv, argv + argc) {
#ifdef __EMSCRIPTEN__
    std::vector<std::string> pairs = QueryPairs();
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string &name = pairs[i], &value = pairs[i + 1];
        if (IsFlag(name)) {
            if (value.empty() || value == "1" || value == "true") args_.push_back("--" + name);
        } else if (name == "trace" && value == "1") {
            args_.insert(args_.end(), {"--trace", "/dev/stdout"});
        } else {
            args_.insert(args_.end(), {"--" + name, value});
        }
    }
#endif
    for (std::string& a : args_) pointers_.push_back(a.data());
    pointers_.push_back(nullptr);
}

void WebPage::InstallServices() {
#ifdef __EMSCRIPTEN__
    // A page may open another, share or copy only while the tap that asked for it is fresh; the game's frame
    // follows the tap within a few milliseconds, well inside the browser's allowance.
    Links::SetOpener([](const std::string& address) {
        EM_ASM({ Module.sqOpen(UTF8ToString($0)); }, address.c_str());
        Log::Info("opening {}", address);
        return true;
    });
    Clipboard::SetWriter([](const std::string& text) {
        if (EM_ASM_INT({ return Module.sqCopy(UTF8ToString($0)); }, text.c_str())) return true;
        Log::Error("the clipboard refused the text: this page may not write to it");
        return false;
    });
    ShareSheet::SetSystemSheet([](const std::string& subject, const std::string& text) {
        return EM_ASM_INT({ return Module.sqShare(UTF8ToString($0), UTF8ToString($1)); }, subject.c_str(),
                          text.c_str()) != 0;
    });
#endif
}

void WebPage::Vibrate([[maybe_unused]] float seconds) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            if (Module.sqVibrate) Module.sqVibrate($0);
        },
        static_cast<int>(seconds * 1000.f + 0.5f));
#endif
}

void WebPage::Ended([[maybe_unused]] int exitCode) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            if (Module.sqEnded) Module.sqEnded($0);
        },
        exitCode);
#endif
}

}  // namespace sq

#ifdef __EMSCRIPTEN__
// The browser's back button, from the page: one press of the back key.
extern "C" EMSCRIPTEN_KEEPALIVE void sq_web_back() {
    sq::Input::Queue({sq::InputEvent::Kind::KeyDown, sq::KeyCode::Escape});
    sq::Input::Queue({sq::InputEvent::Kind::KeyUp, sq::KeyCode::Escape});
}

// What --list-buttons prints at the end of a run, at any moment: a test taps the buttons where they are.
extern "C" EMSCRIPTEN_KEEPALIVE void sq_web_list_buttons() {
    for (const auto& line : sq::ListButtons(sq::SceneManager::GetActiveScene()))
        std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
}
#endif
