#pragma once
#include <cstdint>
#include <vector>

#include "platform/nav/NavArea.h"
#include "platform/nav/NavBuildSettings.h"

namespace sq {

class NavMeshSource;

// World-space triangles of every navmesh source of a scene, ready for Recast.
struct NavGeometry {
    struct Obstacle {
        int firstTriangle;
        int triangleCount;
    };
    std::vector<float> vertices;      // x, y, z
    std::vector<int> triangles;       // three vertex indices each
    std::vector<uint8_t> areas;       // one NavArea per triangle
    std::vector<Obstacle> obstacles;  // ranges of NotWalkable triangles, each one solid object

    // Adds the source's mesh at its object's current world pose; false (and an error naming the object) for a
    // mesh with indices out of range or positions that are not finite numbers.
    bool Add(const NavMeshSource& source);
    bool HasWalkable() const;
    // Identifies the input of a build, settings included, for the navmesh cache.
    uint64_t Hash(const NavBuildSettings& settings) const;
};

}  // namespace sq
