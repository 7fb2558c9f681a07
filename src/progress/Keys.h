#pragma once
// The saved-progress keys. Every one holds a 32-bit integer except "DailyReward", which holds text.
#include <string>
#include <string_view>

namespace sq::keys {

inline constexpr std::string_view level = "level";              // highest level the player may start, 1 to 20
inline constexpr std::string_view Addlevel = "Addlevel";        // the level whose completion unlocks the next
inline constexpr std::string_view TotalCash = "TotalCash";      // coins
inline constexpr std::string_view TotalReward = "TotalReward";  // reward coins from defeated enemies
inline constexpr std::string_view currentLevel = "currentLevel";
inline constexpr std::string_view currentMission = "currentMission";
inline constexpr std::string_view SelectedCar =
    "SelectedCar";  // index of the chosen monster under the holder
inline constexpr std::string_view SelectedPlayer = "SelectedPlayer";
inline constexpr std::string_view music = "music";  // 0 = music on, 1 = off
inline constexpr std::string_view isLevelSelection = "isLevelSelection";
inline constexpr std::string_view mode = "mode";
inline constexpr std::string_view facebook = "facebook";
inline constexpr std::string_view twitter = "twitter";
inline constexpr std::string_view share = "share";
inline constexpr std::string_view coin = "coin";
inline constexpr std::string_view DailyReward = "DailyReward";  // text

// Composed keys: a prefix and a plain decimal index or an object name, with no separator.
inline std::string PlayerLock(int index) {
    return "PlayerLock" + std::to_string(index);
}
inline std::string PurchasedCar(int index) {
    return "PurchasedCar" + std::to_string(index);
}
inline std::string P(std::string_view objectName) {
    return "P" + std::string(objectName);
}

}  // namespace sq::keys
