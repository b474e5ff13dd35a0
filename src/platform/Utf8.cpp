#include "platform/Utf8.h"

#include "engine/text/Utf8.h"

std::string Utf8::sanitize(const std::string& bytes) {
    return eng::utf8::replaceInvalid(bytes);
}

std::string Utf8::fromUtf16(const uint16_t* units, size_t count) {
    std::string out;
    if (!units) return out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            eng::utf8::append(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            // A lone surrogate is written as U+FFFD.
            eng::utf8::append(out, u);
        }
    }
    return out;
}

std::u16string Utf8::toUtf16(const std::string& text) {
    const std::string clean = sanitize(text);
    std::u16string out;
    out.reserve(clean.size());
    for (size_t i = 0; i < clean.size();) {
        char32_t cp = 0;
        i += eng::utf8::decode(clean, i, cp);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}
