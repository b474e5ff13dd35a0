// UTF-8 validity, character counting and control-character search.
#include "quizset/Utf8Text.h"

#include <cstdint>

#include "engine/text/Utf8.h"

bool Utf8Text::isValid(const std::string& text, std::size_t* badOffset) {
    const std::size_t bad = eng::utf8::findInvalid(text);
    if (bad == std::string::npos) return true;
    if (badOffset) *badOffset = bad;
    return false;
}

int Utf8Text::countChars(const std::string& text) {
    return static_cast<int>(eng::utf8::countCodePoints(text));
}

std::size_t Utf8Text::findControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const uint8_t b = static_cast<uint8_t>(text[i]);
        if (b < 0x20 || b == 0x7F) return i;
        // U+0080..U+009F are encoded as C2 80..C2 9F.
        if (b == 0xC2 && i + 1 < text.size()) {
            const uint8_t next = static_cast<uint8_t>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return i;
        }
    }
    return std::string::npos;
}
