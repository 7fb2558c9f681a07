#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SkyMaterial.h"

namespace sq {

class Light;
class Material;
class Texture;

// How the district is lit under one sky: the sun, the ambient light, the fog, and whether windows and street
// lamps glow.
struct CityMood {
    Vec3 sunColour{1, 1, 1};
    float sunIntensity = 1;
    Vec3 sunEuler{50, 35, 0};  // degrees
    float shadowStrength = 0.75f;
    Vec3 ambientSky{0.45f, 0.5f, 0.58f};
    Vec3 ambientGround{0.28f, 0.27f, 0.25f};
    float fogStart = 70, fogEnd = 260;
    bool litWindows = false;
    float facadeBrightness = 1;  // multiplies the façades, so lit windows stand out when the light is low
    float lampGlow = 0;
};

// The city's materials that change with the light: each façade style with its day and night windows, the
// shopfronts, the lamp heads.
struct LitMaterials {
    std::vector<std::shared_ptr<Material>> facades, shopfronts;
    std::vector<std::shared_ptr<Texture>> dayWindows, nightWindows;
    std::shared_ptr<Material> lampHead;
};

// Keeps the sun, the ambient light, the fog and the façades in step with the sky in force, whoever set it
// (the play controller picks the sky by level when it starts).
class CityLighting : public Behaviour {
public:
    Ref<Light> sun;
    LitMaterials lit;

    // The mood that goes with a sky, by its name; a sky of another name is lit as the day.
    static CityMood MoodFor(const SkyMaterial& sky);

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(const SkyMaterial& sky);
    std::string applied_;
};

}  // namespace sq
