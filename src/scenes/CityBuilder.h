#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SkyMaterial.h"

namespace sq {

class Scene;

// What the level needs to know of the district it plays in.
struct CityParts {
    std::vector<SkyMaterial> skySeries;  // one sky per group of five levels
    Vec3 plazaCentre{0, 0, 0};
};

// The district of CityLayout as scene objects: ground and roads, raised pavements, buildings, the plaza and its
// fountain, the sun and the air; each with what it shows, what stops a body, and what the navmesh walks on.
void BuildCity(Scene& scene, CityParts& parts);

}  // namespace sq
