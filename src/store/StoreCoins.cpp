/*
 * Works directly on the stored preferences for coins, ownership and choice, and keeps no copy of
 * its own. Buying writes the keys of both stores together, while either key alone is enough to
 * count as owned.
 */
#include "store/StoreCoins.h"

#include <cmath>
#include <limits>

#include "platform/services/Prefs.h"
#include "progress/Coins.h"
#include "progress/Keys.h"

namespace sq {

double StoreCoins::Cash() {
    return Prefs::GetInt(keys::TotalCash);
}

int StoreCoins::Spend(std::string_view key, double balance) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    double whole = std::nearbyint(balance);  // halves go to the even neighbour
    // NaN would pass both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(whole)) whole = 0;
    // Held to the range while still a double, because casting an out-of-range value to int is
    // undefined.
    const int stored = static_cast<int>(whole < lo ? lo : whole > hi ? hi : whole);
    Prefs::SetInt(key, stored);
    return stored;
}

int StoreCoins::Grant(std::string_view key, int coins) {
    const int stored = AddCoins(Prefs::GetInt(key), coins);
    Prefs::SetInt(key, stored);
    return stored;
}

bool StoreCoins::Owns(int index) {
    return index == 0 || Prefs::GetInt(keys::PlayerLock(index)) == 1 ||
           Prefs::GetInt(keys::PurchasedCar(index)) == 1;
}

void StoreCoins::MarkOwned(int index) {
    Prefs::SetInt(keys::PlayerLock(index), 1);
    Prefs::SetInt(keys::PurchasedCar(index), 1);
}

void StoreCoins::Choose(int index) {
    Prefs::SetInt(keys::SelectedPlayer, index);
    if (Owns(index)) Prefs::SetInt(keys::SelectedCar, index);
}

}  // namespace sq
