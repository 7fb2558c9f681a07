/*
 * Reads the stored level once at start and shows wonMark below it, nextMark at it, neither above.
 */
#include "menus/LevelMark.h"

#include "platform/core/GameObject.h"
#include "platform/services/Prefs.h"
#include "progress/Keys.h"

namespace sq {

void LevelMark::Start() {
    const int newest = Prefs::GetInt(keys::level);
    if (level < newest) wonMark->SetActive(true);
    if (level == newest) nextMark->SetActive(true);
}

}  // namespace sq
