#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace sq {

// The sun: a directional light shining along its object's forward. The first enabled one lights the scene
// and, with shadows on, casts them over the area around the camera.
class Light : public Behaviour {
public:
    Vec3 color{1.f, 0.96f, 0.88f};
    float intensity = 1.f;
    bool shadows = true;
    float shadowStrength = 0.8f;  // 1: shadowed ground gets only ambient light
    int shadowMapSize = 1024;     // texels along a side of the shadow map
    float shadowBias = 0.002f;

    Vec3 direction() const { return transform().forward(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sq
