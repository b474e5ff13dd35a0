// UTF-8 helpers for the quiz set tools: validity, character counts and control characters.
// Works on bytes only; knows nothing of fonts or of the quiz rules.
#pragma once

#include <cstddef>
#include <string>

class Utf8Text {
public:
    // True when text is well-formed UTF-8 (no overlong forms, surrogates or values past
    // U+10FFFF); otherwise badOffset (if given) gets the offset of the first bad byte.
    static bool isValid(const std::string& text, std::size_t* badOffset = nullptr);
    // Number of characters (code points) of valid UTF-8 text.
    static int countChars(const std::string& text);
    // Offset of the first control character (C0, DEL or C1), or npos.
    static std::size_t findControl(const std::string& text);
};
