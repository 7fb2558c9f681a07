#include "platform/services/PercentEncoding.h"

#include <gtest/gtest.h>

namespace sq {
namespace {

TEST(PercentEncoding, KeepsOnlyUnreservedCharactersAndEncodesEveryByteOfTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Streetquake", "Streetquake"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"play with me", "play%20with%20me"},
        {"a&b=c", "a%26b%3Dc"},
        {"why?#top", "why%3F%23top"},
        {"100%", "100%25"},
        {"1+1", "1%2B1"},
        {"line\nnext\r\n", "line%0Anext%0D%0A"},
        {"https://x.example/a?b=1", "https%3A%2F%2Fx.example%2Fa%3Fb%3D1"},
        {"caf\xC3\xA9", "caf%C3%A9"},                       // é, two UTF-8 bytes
        {"\xE2\x80\x94", "%E2%80%94"},                      // an em dash
        {"\xF0\x9F\x91\xBE", "%F0%9F%91%BE"},               // a four-byte character
        {std::string("a\0b", 3), "a%00b"},                  // a stray NUL cannot cut the address short
        {"'\"<>;|`$()", "%27%22%3C%3E%3B%7C%60%24%28%29"},  // nothing a shell or a mail program reads
    };
    for (const auto& [text, encoded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PercentEncode(text), encoded);
    }
}

}  // namespace
}  // namespace sq
