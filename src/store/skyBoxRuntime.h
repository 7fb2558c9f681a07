#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/SkyMaterial.h"

namespace sq {

// The scene's sky from the mission chosen in the alternative menu (missions 1 to 4).
class skyBoxRuntime : public Behaviour {
public:
    SkyMaterial SkyBox1, SkyBox2, SkyBox3, SkyBox4;

    // The sky for a mission, or null outside 1 to 4.
    const SkyMaterial* SkyFor(int mission) const;
    void Start() override;
};

}  // namespace sq
