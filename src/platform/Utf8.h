// Text conversion at the host boundary: host strings arrive as UTF-16 (the managed runtime)
// or as bytes that may not be valid UTF-8 (a substitute host). Everything the game keeps is
// valid UTF-8; what cannot be converted becomes U+FFFD. No length limits, no allocation games.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Utf8 {
public:
    // Valid UTF-8 in, the same bytes out; any invalid sequence becomes U+FFFD.
    static std::string sanitize(const std::string& bytes);
    // UTF-16 (lone surrogates become U+FFFD) to UTF-8.
    static std::string fromUtf16(const uint16_t* units, size_t count);
    // UTF-8 (sanitized first) to UTF-16.
    static std::u16string toUtf16(const std::string& text);
};
