/*
 * Marks a level once, at Start: won below the newest saved level, next when equal, neither above.
 */
#include "scenes/LevelMark.h"

#include "platform/core/GameObject.h"
#include "platform/services/Prefs.h"
#include "progress/Keys.h"

namespace sq {

void LevelMark::Start() {
    const int newest = Prefs::GetInt(keys::level);
    wonMark->SetActive(level < newest);
    nextMark->SetActive(level == newest);
}

}  // namespace sq
