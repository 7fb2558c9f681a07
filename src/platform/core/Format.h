#pragma once
#include <string>
#include <string_view>

namespace sq {

// General format with at most seven significant digits, as coin balances are shown: 2000 → "2000",
// 0.5 → "0.5", 123456.7 → "123456.7", 10000000 → "1E+07".
std::string FormatG7(double value);
// Plain decimal, no separators, no leading zeros.
std::string FormatInt(long long value);
// The whole of `text` as a finite decimal number written with digits and at most one point ("2", "0.75",
// ".5"): no sign, exponent, hexadecimal, "nan", "inf", spaces or value past a double's range.
bool ParseFixedDecimal(std::string_view text, double& out);

}  // namespace sq
