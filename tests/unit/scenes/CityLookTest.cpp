// What the city hands the level for its look: the victory fountains and the skies, and the lighting that
// follows whichever sky is in force.
#include <gtest/gtest.h>

#include "CityWorld.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "scenes/city/CityKit.h"

namespace sq {
namespace {

using test::CityWorld;

TEST(CityFountains, VictoryFountainsWaitAndThenBurstOnce) {
    CityWorld city;
    city.world.Step(30);
    for (const Ref<ParticleSystem>& f : city.parts.fountains) {
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->isPlaying());
        EXPECT_FALSE(f->looping);
        EXPECT_EQ(f->particleCount(), 0);
        f->Play();
    }
    city.world.Step(30);
    for (const Ref<ParticleSystem>& f : city.parts.fountains) EXPECT_GT(f->particleCount(), 50);
    city.world.StepSeconds(5);
    for (const Ref<ParticleSystem>& f : city.parts.fountains) {
        EXPECT_FALSE(f->isEmitting());
        EXPECT_EQ(f->particleCount(), 0) << "the sparks have all fallen";
    }
}

float Luminance(Vec3 c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

TEST(CityLighting, FollowsTheSkyInForceAndKeepsTheNightPlayable) {
    CityWorld city;
    ASSERT_EQ(city.parts.skySeries.size(), 4u);
    struct Case {
        const char* sky;
        bool lampsLit;
    };
    const Case cases[] = {
        {"Day", false}, {"Dusk", true}, {"Night", true}, {"Overcast", false}, {"Day", false}};
    const CityKit& kit = CityKit::Get();
    RenderSettings& rs = city.world.scene().Service<RenderSettings>();
    for (const Case& c : cases) {
        const SkyMaterial* sky = nullptr;
        for (const SkyMaterial& s : city.parts.skySeries)
            if (s.name == c.sky) sky = &s;
        ASSERT_TRUE(sky) << c.sky;
        rs.SetSky(*sky);  // as the play controller does when the level starts
        city.world.Step();
        EXPECT_EQ(kit.lampHead->emission != Vec3(0), c.lampsLit) << c.sky;
        EXPECT_EQ(kit.facades[0]->texture == kit.nightWindows[0], c.lampsLit) << c.sky;
        // Light from above on open ground: ambient plus the sun (or moon).
        const Light& sun = *city.parts.sun;
        const float ground = Luminance(rs.ambientSkyColor) +
                             Luminance(sun.color) * sun.intensity * std::max(-sun.direction().y, 0.f);
        EXPECT_GT(ground, 0.6f) << c.sky << ": too dark to fight in";
        EXPECT_TRUE(rs.fog) << c.sky;
    }
}

}  // namespace
}  // namespace sq
