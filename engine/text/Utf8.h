// UTF-8 decoding shared by everything that reads text: one code point at a time, code point
// counts and the replacement of bytes that start no character. Well-formed means no overlong
// forms, no surrogates and nothing past U+10FFFF. Callers choose their own policy for bad bytes
// (drop them, replace them, report them); this module only finds them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {
namespace utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed sequence at text[i] (1 to 4) with its code point in cp, or 0 when
// the bytes there are not one (cp is then kReplacement). i must be below text.size().
size_t decode(std::string_view text, size_t i, char32_t& cp);
// The same without the code point.
size_t sequenceLength(std::string_view text, size_t i);
// Code points of text, each byte that starts no character counting as one.
size_t countCodePoints(std::string_view text);
// Offset of the first byte that starts no character, or npos when text is well-formed.
size_t findInvalid(std::string_view text);
// text with every byte that starts no character replaced by U+FFFD.
std::string replaceInvalid(std::string_view text);
// Appends the encoding of cp (a surrogate or a value past U+10FFFF as U+FFFD).
void append(std::string& out, char32_t cp);

}  // namespace utf8
}  // namespace eng
