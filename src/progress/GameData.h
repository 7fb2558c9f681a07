#pragma once
#include <string_view>

namespace sq {

// Names three progress keys and guards their ranges.
class GameData {
public:
    static constexpr std::string_view currentLevel = "currentLevel";
    static constexpr std::string_view currentMission = "currentMission";
    static constexpr std::string_view TotalReward = "TotalReward";

    static int GetCurrentLevel();
    static void SetCurrentLevel(int value);  // ignored above 40
    static int GetCurrentMission();
    static void SetCurrentMission(int value);  // ignored above 4
    static int GetRewardCoin();
    static void SetRewardCoin(int value);
};

}  // namespace sq
