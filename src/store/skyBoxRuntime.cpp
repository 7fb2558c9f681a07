/*
 * On start, sets the scene's sky from the chosen mission; a mission outside 1 to 4 leaves the sky
 * untouched.
 */
#include "store/skyBoxRuntime.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "progress/Constants.h"

namespace sq {

const SkyMaterial* skyBoxRuntime::SkyFor(int mission) const {
    if (mission < 1 || mission > 4) return nullptr;
    const SkyMaterial* skies[] = {&SkyBox1, &SkyBox2, &SkyBox3, &SkyBox4};
    // Mission 4 reads slot 3, SkyBox4.
    return skies[mission - 1];
}

void skyBoxRuntime::Start() {
    if (const SkyMaterial* sky = SkyFor(Constants::selectedMission))
        gameObject().scene().Service<RenderSettings>().SetSky(*sky);
}

}  // namespace sq
