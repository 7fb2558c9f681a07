/*
 * Stores a scene's sky and raises its look version only when the new sky differs.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Trace.h"

namespace sq {

RenderSettings& RenderSettings::current() {
    return SceneManager::GetActiveScene().Service<RenderSettings>();
}

void RenderSettings::SetSky(const SkyMaterial& sky) {
    bool changed = !(sky == sky_);
    sky_ = sky;
    if (changed) NoteLookChanged();
    if (changed && Trace::enabled() && !scene_->building()) Trace::Emit("sky", {{"name", sky_.name}});
    // Runs for an equal sky too, so a hand-set fog colour is overwritten.
    if (fogFollowsSky) fogColor = sky.horizonColor;
}

}  // namespace sq
