#pragma once
// The system clipboard. The window driver hands it the real one; without a window (headless runs, tests) the
// text stays here, so a copy can still be checked.
#include <functional>
#include <string>

namespace sq {

class Clipboard {
public:
    using Writer = std::function<bool(const std::string& text)>;

    // Keeps the text and passes it to the system clipboard when there is one; false when that refused it
    // (the writer logs why).
    static bool SetText(const std::string& text);
    // The last text put here.
    static const std::string& text();

    // Engine side: the window's clipboard; an empty function leaves only the text kept here.
    static void SetWriter(Writer writer);
    // Forgets the text (a new engine starts with an empty clipboard).
    static void Reset();
};

}  // namespace sq
