#pragma once
// The district every level is played in: a grid of streets with pavements, blocks of buildings, and an open
// plaza in the middle of the north-east block. Pure data, so the scene, the level records and their tests
// agree on where one can stand.
#include <vector>

#include "platform/core/Math.h"

namespace sq {

struct Rect {
    float minX, minZ, maxX, maxZ;
    bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
    Vec3 center(float y = 0) const { return {(minX + maxX) / 2, y, (minZ + maxZ) / 2}; }
    float width() const { return maxX - minX; }
    float depth() const { return maxZ - minZ; }
};

struct Building {
    Rect footprint;
    float height;
    int style;  // façade colour and window pattern
};

class CityLayout {
public:
    static constexpr float kHalfExtent = 70.f;  // the district spans -70..70 on x and z
    static constexpr float kRoadHalfWidth = 5.f;
    static constexpr float kPavement = 3.f;
    static constexpr float kKerbHeight = 0.15f;

    static const CityLayout& Get();

    // Street centre lines (x for north-south streets, z for east-west ones).
    const std::vector<float>& streets() const { return streets_; }
    const std::vector<Rect>& roads() const { return roads_; }
    const std::vector<Rect>& blocks() const {
        return blocks_;
    }  // everything between the roads, pavements included
    const std::vector<Building>& buildings() const { return buildings_; }
    const Rect& plaza() const { return plaza_; }

    bool OnRoad(float x, float z) const;
    bool InsideBuilding(float x, float z, float margin = 0) const;
    // Somewhere a fighter may stand: inside the district, clear of every building by `margin`.
    bool Walkable(float x, float z, float margin = 0.8f) const;

private:
    CityLayout();
    std::vector<float> streets_;
    std::vector<Rect> roads_;
    std::vector<Rect> blocks_;
    std::vector<Building> buildings_;
    Rect plaza_{};
};

}  // namespace sq
