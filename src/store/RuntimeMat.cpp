/*
 * Maps a level to one of six looks by fixed table: level 13 reads slot 12, entry 0.
 */
#include "store/RuntimeMat.h"

namespace sq {

int RuntimeMat::IndexFor(int level) {
    // Levels 1 to 40, in order.
    static constexpr ByLevel kByLevel = {0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3,
                                         4, 4, 5, 5, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0};
    return Entry(kByLevel, level);
}

}  // namespace sq
