#pragma once
// Where the district's furniture and cars stand. The places are data, written by tools/place_props.py against
// the level records, so nothing solid ever lands on a spawn point.
#include <vector>

#include "platform/core/Math.h"

namespace sq {

struct PropPlace {
    float x, z;
    float yaw;  // degrees; a lamp's arm, a bench's seat and a parked car's nose point along it
};

struct TrafficStart {
    PropPlace place;
    int firstWaypoint;  // the index in trafficLoop the car heads for first
};

class CityProps {
public:
    static const CityProps& Get();

    Vec2 fountain{0, 0};  // the plaza fountain's centre (x, z)
    float fountainRadius = 0;
    std::vector<PropPlace> lamps, trees, benches, planters, parkedCars;
    std::vector<Vec3> trafficLoop;  // the ring's waypoints, in driving order
    std::vector<TrafficStart> traffic;
    // The north street's queue: a loop that waits at the ring's crossing, its cars, their red light's stop
    // line, and the parked bus beside it.
    std::vector<Vec3> queueLoop;
    std::vector<TrafficStart> queue;
    Vec3 stopLine{0, 0, 0};
    PropPlace bus{0, 0, 0};
};

}  // namespace sq
