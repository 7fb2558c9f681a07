/*
 * Puts the look chosen by the current level number on the rig, once, at Start.
 */
#include "store/LevelLook.h"

#include "menus/LevelSelControler.h"
#include "store/RigLook.h"

namespace sq {

int LevelLook::Entry(const ByLevel& byLevel, int level) {
    // Level 1 reads slot 0 and level 40 slot 39.
    return level >= 1 && level <= static_cast<int>(byLevel.size()) ? byLevel[static_cast<size_t>(level - 1)]
                                                                   : -1;
}

void LevelLook::Start() {
    ApplyLevelLook(gameObject(), Looks(), IndexOf(LevelSelControler::Level_No), replaces, ListName());
}

}  // namespace sq
