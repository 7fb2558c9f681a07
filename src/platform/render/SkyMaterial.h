#pragma once
#include <string>

#include "platform/core/Math.h"

namespace sq {

// A gradient sky: the colour straight up, at the horizon and below it, with a sun disc where the light comes
// from. Plain values, so a scene can keep a series of them and compare the one in force.
struct SkyMaterial {
    std::string name = "Day";
    Vec3 topColor{0.22f, 0.45f, 0.85f};
    Vec3 horizonColor{0.72f, 0.84f, 0.95f};
    Vec3 groundColor{0.36f, 0.38f, 0.40f};
    Vec3 sunColor{1.f, 0.95f, 0.8f};
    float sunSize = 2.5f;        // degrees of the disc's radius
    float gradientPower = 0.6f;  // below 1 keeps the horizon colour low

    bool operator==(const SkyMaterial&) const = default;

    // The four built-in skies, for a series of levels.
    static SkyMaterial Day();
    static SkyMaterial Dusk();
    static SkyMaterial Night();
    static SkyMaterial Overcast();
};

}  // namespace sq
