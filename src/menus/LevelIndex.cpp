/*
 * Marks the current level's entry once and opens the reachable entries on every frame. Start reads
 * the level from GameData into levelsOpen, and Update works from that copy through
 * list_entries::Open rather than asking GameData again.
 */
#include "menus/LevelIndex.h"

#include "menus/ListEntries.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "progress/Constants.h"
#include "progress/GameData.h"

namespace sq {

namespace {
constexpr int kMarkChild = 0;
constexpr int kLockChild = 1;
}  // namespace

LevelIndex::LevelIndex() {
    Expose("LevelSelect", &LevelIndex::LevelSelect);
}

void LevelIndex::Start() {
    levelsOpen = GameData::GetCurrentLevel();
    // A current level of 0, below it or past the list has no entry to mark.
    if (levelsOpen < 1 || levelsOpen > static_cast<int>(levels.size())) return;
    // Levels count from 1 and entries from 0: level 3 is entry 2.
    GameObject& current = *levels[static_cast<size_t>(levelsOpen - 1)];
    if (Transform* mark = current.transform().GetChild(kMarkChild)) mark->gameObject().SetActive(true);
}

void LevelIndex::Update() {
    list_entries::Open(levels, levelsOpen, kLockChild);
}

void LevelIndex::LevelSelect(int value) {
    Constants::selectedLevel = value;
    SceneManager::LoadScene("LoadingScene");
}

}  // namespace sq
