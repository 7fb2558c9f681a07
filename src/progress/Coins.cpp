#include "progress/Coins.h"

#include <climits>

namespace sq {

int AddCoins(int balance, long long amount) {
    long long sum = 0;
    // Only an amount near the ends of a long long can overflow the sum; its sign says which way.
    if (__builtin_add_overflow(static_cast<long long>(balance), amount, &sum))
        return amount > 0 ? INT_MAX : INT_MIN;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace sq
