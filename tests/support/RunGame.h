#pragma once
// Runs the real streetquake binary, as a player's shell would, and collects what it said.
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace sq::test {

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

GameRun RunGame(const std::vector<std::string>& args);

}  // namespace sq::test
