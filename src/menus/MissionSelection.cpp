/*
 * Reads the current mission once in Awake, then hands that stored number to the list again every
 * frame.
 */
#include "menus/MissionSelection.h"

#include "menus/ListEntries.h"
#include "progress/GameData.h"

namespace sq {

namespace {
constexpr int kLockChild = 0;
}

void MissionSelection::Awake() {
    MissionOpen = GameData::GetCurrentMission();
}

void MissionSelection::Update() {
    list_entries::Open(levelsContent, MissionOpen, kLockChild);
}

}  // namespace sq
