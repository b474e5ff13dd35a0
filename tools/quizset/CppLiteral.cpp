// C++ string literal quoting for generated sources.
#include "quizset/CppLiteral.h"

#include <cstdio>

std::string CppLiteral::quote(const std::string& text) {
    std::string out = "\"";
    char previous = 0;
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '?' && previous == '?') {
            out += "\\?";
        } else if (b < 0x20 || b == 0x7F) {
            // Three octal digits always end the escape, whatever follows.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", b);
            out += escape;
        } else {
            out += c;
        }
        previous = c;
    }
    out += '"';
    return out;
}
