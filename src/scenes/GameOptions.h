#pragma once
#include <cstdint>

namespace sq {

// What the command line asks of the game itself (the engine's own options live in EngineOptions).
struct GameOptions {
    int level = 0;     // --level: the level the gameplay scene plays; 0 = as the menus chose
    bool bot = false;  // --bot: the player's monster plays by itself
};

GameOptions& CurrentGameOptions();

}  // namespace sq
