// Breaks text into lines for a box: explicit "\n" breaks, then greedy wrapping at spaces, or
// between any two characters when a word is wider than the box (Korean text wraps anywhere).
// Also repairs invalid UTF-8 by dropping the bytes that do not form characters.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class Font;

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextLines {
    std::vector<std::string> lines;
    std::vector<int> widths;  // pixel width of each line
    int maxWidth = 0;
    int lineHeight = 0;  // distance between line tops
    int fontHeight = 0;
    Size size() const {
        return {float(maxWidth), float(lineHeight * static_cast<int>(lines.size()))};
    }
};

class TextLayout {
public:
    static std::string sanitize(const std::string& text);
    // wrapWidth <= 0: no wrapping. lineHeight <= 0: the font's own line distance.
    static TextLines layout(Font& font, const std::string& text, float wrapWidth, float lineHeight);
    // The byte length of the UTF-8 character starting at s[i] (valid input).
    static size_t charLength(const std::string& s, size_t i);
};

}  // namespace eng
