#pragma once
#include <cstdint>

namespace sq {

// What a piece of static geometry is to the navmesh. Walk and Road are the areas agents choose between with
// their area mask; NotWalkable geometry blocks (buildings: agents go around them and never stand on top).
enum class NavArea : uint8_t { NotWalkable = 0, Walk = 1, Road = 2 };

// Area-mask bits, one per walkable area.
inline constexpr int kNavWalkMask = 1 << 0;
inline constexpr int kNavRoadMask = 1 << 1;
inline constexpr int kNavAllAreas = kNavWalkMask | kNavRoadMask;

inline constexpr int NavAreaBit(NavArea area) {
    return area == NavArea::NotWalkable ? 0 : 1 << (int(area) - 1);
}

inline const char* NavAreaName(NavArea area) {
    switch (area) {
        case NavArea::Walk:
            return "Walk";
        case NavArea::Road:
            return "Road";
        default:
            return "NotWalkable";
    }
}

}  // namespace sq
