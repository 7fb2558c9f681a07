#pragma once
#include <memory>

namespace sq {

class Sprite;

// A mode's district as the game draws it: the sky its levels play under, a skyline, the pavement and the road
// in its levels' surface. `mode` is 1 to 4 (levels 1–5 … 16–20).
std::shared_ptr<Sprite> DistrictPicture(int mode);

}  // namespace sq
