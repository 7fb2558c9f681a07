/*
 * Paints a small picture of a district from the same sky and road data the levels use. Each pixel
 * is decided from the bottom up: road, pavement, building, then sky, and the first band that
 * claims it returns its colour. Nothing random is involved, so a mode gives the same skyline each
 * time.
 */
#include "scenes/menus/DistrictPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/Sprite.h"
#include "scenes/city/CityBuilder.h"
#include "scenes/level/LevelAppearance.h"

namespace sq {

namespace {
constexpr int kWidth = 256, kHeight = 176;
constexpr float kRoadTop = 0.24f, kPavementTop = 0.32f;

// A repeatable pseudo-random 0…1 for a building's column.
float Hash(int n) {
    // Unsigned arithmetic wraps on overflow, which makes the multiplication well defined for any
    // `n`. The middle 16 bits are kept and scaled to 0 to 1.
    const unsigned h = static_cast<unsigned>(n) * 2654435761u;
    return static_cast<float>((h >> 8) & 0xffff) / 65535.f;
}
}  // namespace

std::shared_ptr<Sprite> DistrictPicture(int mode) {
    const int m = std::clamp(mode, 1, 4);
    const std::vector<SkyMaterial> skies = LevelSkies();
    const SkyMaterial sky = skies[static_cast<size_t>(m - 1) % skies.size()];
    // Takes the first level of the mode: 1, 6, 11 or 16. Road surfaces change every ten levels, so
    // modes 1 and 2 share one road and modes 3 and 4 the next.
    const RoadColours road = RoadColoursOf(5 * (m - 1) + 1);
    // 0 for a bright horizon and 1 for a black one: a horizon colour of length 0.6 gives 0.5.
    const float night = 1.f - std::clamp(glm::length(sky.horizonColor) / 1.2f, 0.f, 1.f);
    return Sprite::Paint("District" + std::to_string(m), kWidth, kHeight, [=](Vec2 p) {
        // The road, its dashed centre line and the kerb.
        if (p.y < kRoadTop) {
            const bool dash = std::abs(p.y - kRoadTop * 0.5f) < 0.012f && std::fmod(p.x * 8.f, 1.f) < 0.55f;
            return Vec4(dash ? road.line : road.asphalt, 1);
        }
        if (p.y < kPavementTop) return Vec4(glm::mix(road.asphalt, Vec3(0.62f, 0.62f, 0.6f), 0.7f), 1);
        // The skyline: blocks of varied height, windows lit more as the sky darkens.
        const int column = static_cast<int>(p.x * 9.f);
        // Nine columns span the picture, and their tops lie between 0.54 and 0.92 of its height.
        // The 7 * m term gives each mode its own skyline.
        const float top = kPavementTop + 0.22f + 0.38f * Hash(column + 7 * m);
        if (p.y < top) {
            const Vec3 wall = glm::mix(Vec3(0.32f, 0.3f, 0.34f), sky.horizonColor * 0.55f, 0.35f) *
                              (0.75f + 0.25f * Hash(column * 3 + m));
            const float wx = std::fmod(p.x * 9.f * 4.f, 1.f),
                        wy = std::fmod((p.y - kPavementTop) * 30.f, 1.f);
            const bool window = wx > 0.3f && wx < 0.7f && wy > 0.35f && wy < 0.75f && p.y < top - 0.03f;
            const Vec3 lit{1.f, 0.85f, 0.45f};
            return Vec4(window ? glm::mix(wall * 0.7f, lit, 0.25f + 0.7f * night) : wall, 1);
        }
        // The sky's gradient, with its sun low on the right.
        const float t =
            std::pow(std::clamp((p.y - kPavementTop) / (1.f - kPavementTop), 0.f, 1.f), sky.gradientPower);
        Vec3 c = glm::mix(sky.horizonColor, sky.topColor, t);
        // The vertical distance is scaled by about 176 / 256, so the sun comes out round on the
        // wide picture.
        const float sun = glm::length((p - Vec2(0.78f, 0.8f)) * Vec2(1.f, 0.69f));
        c = glm::mix(c, sky.sunColor, std::clamp((0.07f - sun) * 60.f, 0.f, 1.f));
        return Vec4(c, 1);
    });
}

}  // namespace sq
