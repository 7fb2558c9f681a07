#pragma once
// The district of the gameplay scene, built as ordinary objects of the scene from CityLayout and CityProps:
// roads, pavements, the plaza and its fountain, buildings, street furniture, parked and traffic cars, the sun
// and the skies.
#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SkyMaterial.h"

namespace sq {

class Light;
class ParticleSystem;

// What the rest of the gameplay scene takes from the city.
struct CityParts {
    std::array<Ref<ParticleSystem>, 3> fountains;  // the victory fountains: still until played
    std::vector<SkyMaterial> skySeries;            // Day, Dusk, Night, Overcast
    Vec3 plazaCentre{0, 0, 0};
    Vec3 fountainCentre{0, 0, 0};  // the plaza's fountain, on its ground
    std::vector<Ref<GameObject>> trafficCars;
    std::vector<Ref<GameObject>> parkedCars;
    Ref<GameObject> wreckTemplate;
    Ref<GameObject> city;  // the root of the static part: ground, buildings, furniture
    Ref<Light> sun;
};

void BuildCity(Scene& scene, CityParts& parts);
// The skies of levels 1–5, 6–10, 11–15 and 16–20, in that order.
std::vector<SkyMaterial> LevelSkies();

}  // namespace sq
