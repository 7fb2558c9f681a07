#pragma once
#include <cstdint>
#include <vector>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavGeometry.h"

namespace sq {

// Runs Recast over the geometry and returns one Detour tile: polygons carry their NavArea as area id and its
// mask bit as flags. Empty when nothing walkable came out.
class NavMeshBuilder {
public:
    static std::vector<uint8_t> Build(const NavGeometry& geometry, const NavBuildSettings& settings);
};

}  // namespace sq
