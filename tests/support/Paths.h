#pragma once
// Where this checkout's game data and game binary are. Only Paths.cpp is compiled with the two absolute
// paths, so every other test file compiles to the same object in any clone and a compiler cache serves them
// all.

namespace sq::test {

const char* AssetsDir();
const char* GameBinary();

}  // namespace sq::test
