// Game code that reaches for SDL directly. It must not compile: the build test expects this file to fail.
#include <SDL.h>

int DoorProbe() {
    return SDL_GetTicks() > 0;
}
