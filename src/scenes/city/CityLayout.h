#pragma once
// The district every level is played in (assets/city.json): a grid of streets with pavements, blocks of
// buildings, and an open plaza in the middle of the north-east block. The level tools read the same file, so
// the scene, the level records and their tests agree on where one can stand.
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

class JsonReader;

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
    // The district read from assets/city.json; it ends the operation that needed it (as a missing designer
    // reference does) when the file could not be read.
    static const CityLayout& Get();
    // nullptr (after one error naming the file and field) when assets/city.json is missing or malformed.
    static const CityLayout* Load();
    static CityLayout FromJson(const JsonReader& r);

    float halfExtent() const { return halfExtent_; }  // the district spans -halfExtent..halfExtent on x and z
    float roadHalfWidth() const { return roadHalfWidth_; }
    float kerbHeight() const { return kerbHeight_; }

    // Street centre lines (x for north-south streets, z for east-west ones), west to east.
    const std::vector<float>& streets() const { return streets_; }
    // The stretches between the street edges, and out to the rim, on either axis.
    const std::vector<std::pair<float, float>>& spans() const { return spans_; }
    const std::vector<Rect>& roads() const { return roads_; }
    // Everything between the roads, pavements included.
    const std::vector<Rect>& blocks() const { return blocks_; }
    const std::vector<Building>& buildings() const { return buildings_; }
    const Rect& plaza() const { return plaza_; }

    bool OnRoad(float x, float z) const;
    bool InsideBuilding(float x, float z, float margin = 0) const;
    // Somewhere a fighter may stand: inside the district, clear of every building by `margin`.
    bool Walkable(float x, float z, float margin = 0.8f) const;

private:
    CityLayout() = default;
    float halfExtent_ = 0, roadHalfWidth_ = 0, kerbHeight_ = 0;
    std::vector<float> streets_;
    std::vector<std::pair<float, float>> spans_;
    std::vector<Rect> roads_;
    std::vector<Rect> blocks_;
    std::vector<Building> buildings_;
    Rect plaza_{};
};

}  // namespace sq
