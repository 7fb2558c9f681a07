#pragma once
// One designer data file, fuzzed in a copy of the game's assets folder, then the scenes that read it built
// headless and run for a few frames: a value that parses but hangs or breaks a scene shows up here (as a
// timeout or a crash), not only one that the reader refuses.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace sq::fuzz {

// Puts the input in place of FILE ("street.json") and plays each of SCENES ("Gameplay") for a few frames.
void PlayDataFile(const char* file, std::initializer_list<const char*> scenes, const uint8_t* data,
                  size_t size);

}  // namespace sq::fuzz
