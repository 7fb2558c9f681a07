#include "progress/Progress.h"

#include <algorithm>

#include "platform/services/Prefs.h"
#include "progress/Keys.h"

namespace sq {

void Progress::UnlockAfterCompleting(int levelNo) {
    if (Prefs::GetInt(keys::Addlevel) == levelNo && Prefs::GetInt(keys::level) != kLastUnlockableLevel) {
        // A file where "level" ran ahead of "Addlevel" keeps its unlocks: the highest level never goes down.
        Prefs::SetInt(keys::level, std::max(Prefs::GetInt(keys::level), levelNo + 1));
        Prefs::SetInt(keys::Addlevel, levelNo + 1);
    }
}

void Progress::EnsureAddlevel() {
    if (!Prefs::HasKey(keys::Addlevel)) Prefs::SetInt(keys::Addlevel, 1);
}

}  // namespace sq
