/*
 * Picks a set of light values by the sky's name and writes it to the render settings, the city's
 * materials and the sun. Start applies it once; LateUpdate compares names each frame and applies
 * again only when the name has changed. Both go through Apply, which records the name it used.
 */
#include "gameplay/CityLighting.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace sq {

CityMood CityLighting::MoodFor(const SkyMaterial& sky) {
    // Starts from the defaults in CityMood, so each branch sets only what differs: dusk, for one,
    // keeps the shadow strength of 0.75.
    CityMood m;
    if (sky.name == SkyMaterial::Dusk().name) {
        m.sunColour = {1.f, 0.7f, 0.48f};
        m.sunIntensity = 0.9f;
        m.sunEuler = {16, 250, 0};  // low in the west
        m.ambientSky = {0.5f, 0.42f, 0.48f};
        m.ambientGround = {0.27f, 0.21f, 0.2f};
        m.fogStart = 55, m.fogEnd = 230;
        m.litWindows = true;
        m.facadeBrightness = 1.15f;
        m.lampGlow = 0.5f;
    } else if (sky.name == SkyMaterial::Night().name) {
        // Moonlight and a generous ambient: the fight must stay readable after dark.
        m.sunColour = {0.62f, 0.7f, 1.f};
        m.sunIntensity = 0.45f;
        m.sunEuler = {55, 120, 0};
        m.shadowStrength = 0.6f;
        m.ambientSky = {0.34f, 0.38f, 0.55f};
        m.ambientGround = {0.18f, 0.18f, 0.23f};
        m.fogStart = 45, m.fogEnd = 190;
        m.litWindows = true;
        m.facadeBrightness = 1.35f;
        m.lampGlow = 1.f;
    } else if (sky.name == SkyMaterial::Overcast().name) {
        m.sunColour = {0.86f, 0.87f, 0.9f};
        m.sunIntensity = 0.6f;
        m.sunEuler = {60, 20, 0};
        m.shadowStrength = 0.35f;
        m.ambientSky = {0.55f, 0.56f, 0.6f};
        m.ambientGround = {0.36f, 0.36f, 0.36f};
        m.fogStart = 35, m.fogEnd = 180;
    } else {
        // Day keeps every other default: full sun, fog from 70 to 260, unlit windows and no lamp
        // glow.
        m.sunColour = {1.f, 0.96f, 0.88f};
    }
    return m;
}

void CityLighting::Start() {
    Apply(scene().Service<RenderSettings>().skybox());
}

void CityLighting::LateUpdate() {
    const SkyMaterial& sky = scene().Service<RenderSettings>().skybox();
    // Only the name is compared, so a sky altered under the same name is not applied again.
    if (sky.name != applied_) Apply(sky);
}

void CityLighting::Apply(const SkyMaterial& sky) {
    applied_ = sky.name;
    const CityMood m = MoodFor(sky);
    RenderSettings& rs = scene().Service<RenderSettings>();
    rs.ambientSkyColor = m.ambientSky;
    rs.ambientGroundColor = m.ambientGround;
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    rs.fogStartDistance = m.fogStart;
    rs.fogEndDistance = m.fogEnd;

    for (size_t i = 0; i < lit.facades.size(); ++i) {
        // The three lists run in parallel: both window lists need an entry for every façade.
        lit.facades[i]->texture = m.litWindows ? lit.nightWindows[i] : lit.dayWindows[i];
        lit.facades[i]->color = {Vec3(m.facadeBrightness), 1};
    }
    // A glow of 0 turns the emission black; dusk's 0.5 gives (0.125, 0.11, 0.08).
    for (const auto& shopfront : lit.shopfronts) shopfront->emission = Vec3(0.25f, 0.22f, 0.16f) * m.lampGlow;
    if (lit.lampHead) lit.lampHead->emission = Vec3(1.f, 0.88f, 0.6f) * m.lampGlow;

    Light& light = *sun;
    light.color = m.sunColour;
    light.intensity = m.sunIntensity;
    light.shadowStrength = m.shadowStrength;
    light.transform().SetEulerAngles(m.sunEuler);
}

}  // namespace sq
