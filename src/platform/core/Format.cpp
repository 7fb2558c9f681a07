#include "platform/core/Format.h"

#include <cstdio>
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

}  // namespace sq
