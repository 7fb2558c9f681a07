#pragma once
// A run that cannot save says so on screen as well as in the log, so the player of a second game on the same
// progress file knows that what they win there stays there.

namespace sq {

class Scene;

class SavingNotice {
public:
    static constexpr const char* kName = "SavingNotice";
    // Puts the notice on a canvas of its own over `scene` while the progress store does not save; a scene
    // that has it already is left alone, so this is cheap to call after every frame.
    static void Ensure(Scene& scene);
};

}  // namespace sq
