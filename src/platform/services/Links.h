#pragma once
// Leaving the game for a web page or a mail: the desktop's opener is started directly with the address as its
// one argument (never through a shell), and only web and mail addresses are let through.
#include <functional>
#include <string>
#include <string_view>

namespace sq {

class Links {
public:
    using Opener = std::function<bool(const std::string& address)>;

    // False when the address is refused or could not be handed to the opener (both logged).
    static bool Open(std::string_view address);
    // https:, http: and mailto: addresses with something after the scheme and no control characters.
    static bool IsAllowed(std::string_view address);

    // Engine side: headless runs log and trace the address instead of opening it.
    static void SetHeadless(bool on);
    // Tests replace the desktop opener; an empty function puts it back.
    static void SetOpener(Opener opener);
    // The desktop opener: starts xdg-open with the address and returns without waiting.
    static bool SpawnDesktopOpener(const std::string& address);
    // Waits for the openers started so far (tests, and quitting without leaving zombies).
    static void WaitForOpeners();
};

}  // namespace sq
