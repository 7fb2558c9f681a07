#include "store/RuntimeMonster.h"

namespace sq {

int RuntimeMonster::IndexFor(int level) {
    // Levels 1 to 40, in order: from entry 5 on an outfit serves a pair of levels, and the last eight levels
    // wear the early outfits again.
    static constexpr ByLevel kByLevel = {0,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,
                                         8,  8,  9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 14,
                                         15, 15, 16, 16, 1,  1,  2,  2,  3,  3,  4,  4};
    return Entry(kByLevel, level);
}

}  // namespace sq
