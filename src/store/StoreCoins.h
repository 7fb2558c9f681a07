#pragma once
// The one way the store changes a coin balance and decides what the player owns. Every change reads the
// stored balance afresh, so a level's pay or a grant made elsewhere in the same visit is never lost.
#include <string_view>

namespace sq {

class StoreCoins {
public:
    // How a balance with a fraction becomes the stored integer: a purchase rounds half to even, a grant drops
    // the fraction.
    enum class Rounding { HalfEven, Truncate };

    // The stored "TotalCash" (0 when missing).
    static double Cash();
    // Stores `balance` under `key`, held within the 32-bit range, and returns the integer stored.
    static int Store(std::string_view key, double balance, Rounding rounding);
    // Adds `coins` to the stored balance under `key` and returns the integer stored.
    static int Grant(std::string_view key, double coins);

    // Monster `index` is owned when either store has recorded it, since the character store and the monster
    // selection sell the same eight monsters; monster 0 is free and always owned.
    static bool Owns(int index);
    // Records monster `index` as owned for both.
    static void MarkOwned(int index);
    // Chooses monster `index` for both; "SelectedCar" is only written for an owned monster, since it decides
    // which monster the level places.
    static void Choose(int index);
};

}  // namespace sq
