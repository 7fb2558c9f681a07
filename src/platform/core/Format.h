#pragma once
#include <string>

namespace sq {

// General format with at most seven significant digits, as coin balances are shown: 2000 → "2000",
// 0.5 → "0.5", 123456.7 → "123456.7", 10000000 → "1E+07".
std::string FormatG7(double value);
// Plain decimal, no separators, no leading zeros.
std::string FormatInt(long long value);

}  // namespace sq
