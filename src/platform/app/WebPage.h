#pragma once
// What the game needs from the web page it runs in, when it is built for the browser; on the desktop these
// give the command line as it is and do nothing else.
#include <string>
#include <vector>

namespace sq {

class WebPage {
public:
    // The command line. In the browser the page's address has none, so its query string stands in for it,
    // by the same names: ?scene=Gameplay&level=3&bot=1 is --scene Gameplay --level 3 --bot, and trace=1
    // sends the trace lines to the browser's console.
    WebPage(int argc, char** argv);
    int argc() const { return static_cast<int>(pointers_.size()) - 1; }
    char** argv() { return pointers_.data(); }

    // The browser's own services in place of the desktop's: links open in a new tab, the share sheet is the
    // system's where the browser has one, and copies go to the browser's clipboard.
    static void InstallServices();
    // The run is over: the page goes back to its start screen (a tap there starts the game again).
    static void Ended(int exitCode);
    // The phone buzzes for this long, where the browser can make it (nothing on the desktop).
    static void Vibrate(float seconds);

private:
    std::vector<std::string> args_;
    std::vector<char*> pointers_;
};

}  // namespace sq
