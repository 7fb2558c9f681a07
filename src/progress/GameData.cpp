/*
 * Keeps three progress numbers in Prefs: a getter falls back to 1, 1 or 100 for a key not yet
 * saved, and a level above 40 or a mission above 4 is dropped without a report, leaving the stored
 * value.
 */
#include "progress/GameData.h"

#include "platform/services/Prefs.h"

namespace sq {

namespace {
constexpr int kMaxLevel = 40;
constexpr int kMaxMission = 4;
constexpr int kStartingRewardCoins = 100;
}  // namespace

int GameData::GetCurrentLevel() {
    return Prefs::GetInt(currentLevel, 1);
}

void GameData::SetCurrentLevel(int value) {
    if (value <= kMaxLevel) Prefs::SetInt(currentLevel, value);
}

int GameData::GetCurrentMission() {
    return Prefs::GetInt(currentMission, 1);
}

void GameData::SetCurrentMission(int value) {
    if (value <= kMaxMission) Prefs::SetInt(currentMission, value);
}

int GameData::GetRewardCoin() {
    return Prefs::GetInt(TotalReward, kStartingRewardCoins);
}

void GameData::SetRewardCoin(int value) {
    Prefs::SetInt(TotalReward, value);
}

}  // namespace sq
