#pragma once
// The city's painted pictures: façades and road markings.
#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace sq {

class StreetPictures {
public:
    // A façade: rows and columns of windows in a wall; `lit` is the share of windows that glow.
    static std::shared_ptr<Texture> WindowGrid(Vec4 wall, Vec4 window, Vec4 litWindow, int columns = 4,
                                               int rows = 4, float lit = 0.2f, uint32_t seed = 1);
    // A road running along v: asphalt, solid edge lines and a dashed centre line.
    static std::shared_ptr<Texture> RoadMarkings(Vec4 asphalt, Vec4 line, int size = 128);
};

}  // namespace sq
