#pragma once

namespace sq {

// Rules over the saved progress that more than one screen relies on.
class Progress {
public:
    static constexpr int kLastUnlockableLevel = 20;

    // Completing the frontier level n (where "Addlevel" is n) unlocks n + 1, moving "level" and "Addlevel"
    // together, until "level" reaches 20; "level" never goes below what it was. Replaying an earlier level
    // unlocks nothing.
    static void UnlockAfterCompleting(int levelNo);
    // "Addlevel" starts at 1 the first time the gameplay scene opens.
    static void EnsureAddlevel();
};

}  // namespace sq
