#include "progress/Coins.h"

#include <climits>

namespace sq {

int AddCoins(int balance, long long amount) {
    // A balance is at most 2^31 - 1 and an amount at most 2^63 - 1 away from zero; clamping the amount to the
    // width of an int first keeps the sum inside a long long.
    if (amount > INT_MAX) amount = INT_MAX;
    if (amount < INT_MIN) amount = INT_MIN;
    long long sum = static_cast<long long>(balance) + amount;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace sq
