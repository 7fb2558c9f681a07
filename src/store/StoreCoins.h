#pragma once
// The one way the store changes a coin balance and decides what the player owns. Every change reads the
// stored balance afresh, so a level's pay or a grant made elsewhere in the same visit is never lost.
#include <string_view>

namespace sq {

class StoreCoins {
public:
    // The stored "TotalCash" (0 when missing).
    static double Cash();
    // Stores the balance left after a purchase under `key`, rounded half to even (prices may have fractions)
    // and held within the 32-bit range, and returns the integer stored.
    static int Spend(std::string_view key, double balance);
    // Adds `coins` to the stored balance under `key`, stopping at the largest 32-bit value, and returns the
    // integer stored.
    static int Grant(std::string_view key, int coins);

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
