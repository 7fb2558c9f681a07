#pragma once
#include <string>
#include <string_view>

namespace sq {

// Percent-encodes UTF-8 text for one component of an address (a mailto subject or body): every byte but the
// unreserved letters, digits and "-._~" becomes %XX, so "&", "=", "#" or a line break in the text cannot
// change the address's shape.
std::string PercentEncode(std::string_view text);

}  // namespace sq
