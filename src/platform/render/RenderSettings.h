#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/render/SkyMaterial.h"

namespace sq {

enum class FogMode { Linear, Exponential };

// The look of a whole scene: fog, ambient light, the sky in force and how far around the camera shadows
// reach.
class RenderSettings : public SceneService {
public:
    explicit RenderSettings(Scene& scene) : scene_(&scene) {}
    // The active scene's settings.
    static RenderSettings& current();

    const SkyMaterial& skybox() const { return sky_; }
    void SetSky(const SkyMaterial& sky);
    // Counts changes of the scene's look (a new sky, a material put on a renderer), so what is made from the
    // look (a reflection probe) is made again only when it changes.
    uint64_t lookVersion() const { return lookVersion_; }
    void NoteLookChanged() { ++lookVersion_; }

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Vec3 fogColor{0.72f, 0.84f, 0.95f};
    bool fogFollowsSky = true;  // SetSky sets the fog colour to the sky's horizon
    float fogStartDistance = 40.f;
    float fogEndDistance = 250.f;
    float fogDensity = 0.01f;  // Exponential: the fraction of clear view left is exp(-(density * distance)^2)

    // Light from the sky above and from the ground below, blended by how a surface faces.
    Vec3 ambientSkyColor{0.42f, 0.46f, 0.52f};
    Vec3 ambientGroundColor{0.24f, 0.23f, 0.22f};

    float shadowDistance = 80.f;  // metres around the camera that receive shadows

private:
    Scene* scene_;
    SkyMaterial sky_;
    uint64_t lookVersion_ = 0;
};

}  // namespace sq
