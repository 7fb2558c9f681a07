/*
 * On start, turns the current level number into an entry of the look list through a fixed table
 * and hands both to ApplyLevelLook.
 */
#include "store/RuntimeMat.h"

#include <array>

#include "menus/LevelSelControler.h"
#include "progress/Constants.h"
#include "store/RigLook.h"

namespace sq {

int RuntimeMat::IndexFor(int level) {
    // Levels 1 to 40, in order.
    static constexpr std::array<int, 40> kByLevel = {0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 3, 3, 0, 0,
                                                     1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 1, 1, 0, 0,
                                                     1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0};
    // Level 11 reads slot 10 and gets look 3; the -1 makes ApplyLevelLook leave the rig alone.
    return level >= 1 && level <= 40 ? kByLevel[static_cast<size_t>(level - 1)] : -1;
}

void RuntimeMat::Start() {
    ApplyLevelLook(gameObject(), NewMaterial, IndexFor(LevelSelControler::Level_No), replaces, "NewMaterial");
}

}  // namespace sq
