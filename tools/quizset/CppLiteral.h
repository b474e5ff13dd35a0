// Turns arbitrary text into a C++ string literal for the generated quiz tables. UTF-8 bytes pass
// through unchanged; quotes, backslashes, control bytes and "??" (a trigraph start in older
// compilers) are escaped, so no content can break or change the generated source.
#pragma once

#include <string>

class CppLiteral {
public:
    // The quoted literal, e.g. "a\"b" for a"b.
    static std::string quote(const std::string& text);
};
