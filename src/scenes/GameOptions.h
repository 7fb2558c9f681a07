#pragma once
#include <cstdint>

namespace sq {

// What the command line asks of the game itself (the engine's own options live in EngineOptions).
struct GameOptions {
    int level = 0;                   // --level: the level the gameplay scene plays; 0 = as the menus chose
    bool bot = false;                // --bot: the player's monster plays by itself
    bool headless = false;           // a headless run ends a little after its level's result is shown
    bool scripted = false;           // --input drives the run: it decides when to stop
    bool startedInGameplay = false;  // --scene Gameplay: a level that cannot be read ends the run with code 1
};

GameOptions& CurrentGameOptions();
// Hands the options to the game's statics; called once, before the first scene loads.
void ApplyGameOptions();

}  // namespace sq
