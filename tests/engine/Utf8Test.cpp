// The one UTF-8 decoder: which byte sequences are characters, how many characters a text has,
// and how bad bytes are replaced. Its callers' own policies are tested with them.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace {

using namespace eng;

TEST(Utf8Test, DecodesWellFormedSequencesOnly) {
    struct Case {
        const char* bytes;
        size_t length;  // 0: not a character
        char32_t cp;
    } cases[] = {
        {"A", 1, U'A'},
        {"\xC2\xA1", 2, 0xA1},
        {"가", 3, 0xAC00},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"\xC0\xAF", 0, utf8::kReplacement},          // overlong "/"
        {"\xE0\x80\xAF", 0, utf8::kReplacement},      // overlong "/"
        {"\xED\xA0\x80", 0, utf8::kReplacement},      // a surrogate
        {"\xF4\x90\x80\x80", 0, utf8::kReplacement},  // past U+10FFFF
        {"\xF8\x88\x80\x80", 0, utf8::kReplacement},  // no such lead byte
        {"\x80", 0, utf8::kReplacement},              // a stray continuation
        {"\xEA\xB0", 0, utf8::kReplacement},          // cut short
        {"\xEA"
         "A"
         "\x80",
         0, utf8::kReplacement},  // interrupted
    };
    for (const Case& c : cases) {
        char32_t cp = 0;
        EXPECT_EQ(utf8::decode(c.bytes, 0, cp), c.length) << c.bytes;
        EXPECT_EQ(cp, c.cp) << c.bytes;
    }
}

TEST(Utf8Test, CountsCharactersAndReplacesEachBadByte) {
    struct Case {
        std::string bytes;
        size_t count;
        size_t firstBad;
        std::string replaced;
    } cases[] = {
        {"", 0, std::string::npos, ""},
        {"보르밀 토브렐", 7, std::string::npos, "보르밀 토브렐"},
        {"a\xEA\xB0", 3, 1, "a\uFFFD\uFFFD"},
        {"가\x80\x80나", 4, 3, "가\uFFFD\uFFFD나"},
        {"\xC0\xAFz", 3, 0, "\uFFFD\uFFFDz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::countCodePoints(c.bytes), c.count) << c.bytes;
        EXPECT_EQ(utf8::findInvalid(c.bytes), c.firstBad) << c.bytes;
        EXPECT_EQ(utf8::replaceInvalid(c.bytes), c.replaced) << c.bytes;
    }
}

TEST(Utf8Test, EncodesScalarValuesAndReplacesTheRest) {
    struct Case {
        char32_t cp;
        const char* bytes;
    } cases[] = {
        {U'z', "z"},        {0x7FF, "\xDF\xBF"},  {0xAC00, "가"}, {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD800, "\uFFFD"}, {0x110000, "\uFFFD"},
    };
    for (const Case& c : cases) {
        std::string out;
        utf8::append(out, c.cp);
        EXPECT_EQ(out, c.bytes) << std::hex << static_cast<uint32_t>(c.cp);
    }
}

}  // namespace
