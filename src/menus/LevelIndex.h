#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// The alternative menu's level list: the first levels, as many as the current level that GameData keeps, can
// be chosen, and the current one is marked. Entry i is level i+1: a button whose child 0 is the mark and
// child 1 the lock.
class LevelIndex : public Behaviour {
public:
    std::vector<Ref<GameObject>> levels;
    int levelsOpen = 0;

    LevelIndex();
    void Start() override;
    void Update() override;

    // An entry's button: remembers the level and goes to the loading screen.
    void LevelSelect(int value);
};

}  // namespace sq
