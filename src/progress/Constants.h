#pragma once

namespace sq {

// State shared by the menus and the level for the whole run; never saved.
struct Constants {
    static inline int selectedLevel = 1;
    static inline int selectedMission = 1;
    static inline int selectedCharacter = 0;
    static inline int totalEnemies = 0;   // enemies placed in the current level
    static inline int enemiesKilled = 0;  // enemies defeated in the current level
    static inline bool isEscapeLevel = false;
    static inline bool levelComplete = true;  // the current level has ended (won, or the player died)

    // Back to the values of a fresh run (tests).
    static void ResetForRun();
};

// The level to play; the gameplay scene loads the record of this number.
class LevelSelControler {
public:
    static inline int Level_No = 0;
};

}  // namespace sq
