/*
 * Returns two string macros that the build has to define here.
 */
#include "support/Paths.h"

namespace sq::test {

const char* AssetsDir() {
    return SQ_ASSETS_DIR;
}
const char* GameBinary() {
    return SQ_GAME_BINARY;
}

}  // namespace sq::test
