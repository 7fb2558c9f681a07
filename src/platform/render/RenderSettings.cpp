#include "platform/render/RenderSettings.h"

#include "platform/core/SceneManager.h"

namespace sq {

RenderSettings& RenderSettings::current() {
    return SceneManager::GetActiveScene().Service<RenderSettings>();
}

void RenderSettings::SetSky(const SkyMaterial& sky) {
    sky_ = sky;
    if (fogFollowsSky) fogColor = sky.horizonColor;
}

}  // namespace sq
