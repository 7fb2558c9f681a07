/*
 * Puts the run's selections, counters and flags, and LevelSelControler's Level_No, back to fixed
 * starting values.
 */
#include "progress/Constants.h"

namespace sq {

void Constants::ResetForRun() {
    selectedLevel = 1;
    selectedMission = 1;
    selectedCharacter = 0;
    totalEnemies = 0;
    enemiesKilled = 0;
    isEscapeLevel = false;
    levelComplete = true;
    LevelSelControler::Level_No = 0;
}

}  // namespace sq
