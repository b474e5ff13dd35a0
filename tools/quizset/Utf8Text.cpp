// UTF-8 validity, character counting and control-character search.
#include "quizset/Utf8Text.h"

#include <cstdint>

namespace {

// Length of the sequence a lead byte opens, or 0 for a byte that cannot start one.
int sequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the sequence at i (already known to be well-formed) into a code point.
uint32_t decodeAt(const std::string& text, std::size_t i, int length) {
    const uint8_t lead = static_cast<uint8_t>(text[i]);
    static const uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t cp = lead & kLeadMask[length];
    for (int k = 1; k < length; ++k) {
        cp = (cp << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
    }
    return cp;
}

bool isContinuation(uint8_t b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

bool Utf8Text::isValid(const std::string& text, std::size_t* badOffset) {
    std::size_t i = 0;
    while (i < text.size()) {
        const int length = sequenceLength(static_cast<uint8_t>(text[i]));
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            ok = isContinuation(static_cast<uint8_t>(text[i + k]));
        }
        if (ok && length > 1) {
            const uint32_t cp = decodeAt(text, i, length);
            static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= kSmallest[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!ok) {
            if (badOffset) *badOffset = i;
            return false;
        }
        i += length;
    }
    return true;
}

int Utf8Text::countChars(const std::string& text) {
    int count = 0;
    for (char c : text) {
        if (!isContinuation(static_cast<uint8_t>(c))) ++count;
    }
    return count;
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
