#include "platform/core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sq {

std::string FormatG7(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7G", value);
    // printf writes at least two exponent digits with a sign ("1E+07"), which is the style we show; it never
    // writes a trailing '.', and %G already drops trailing zeros.
    if (std::strcmp(buf, "-0") == 0) return "0";
    return buf;
}

std::string FormatInt(long long value) {
    return std::to_string(value);
}

// strtod after the check, not from_chars: the browser build's C++ library has no floating-point from_chars.
// No locale is ever set, so the point is '.'.
bool ParseFixedDecimal(std::string_view text, double& out) {
    int points = 0, digits = 0;
    for (char c : text) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    if (points > 1 || digits == 0) return false;
    double v = std::strtod(std::string(text).c_str(), nullptr);
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace sq
