// Measures a text as a label would lay it out, without a window: the size of the wrapped text
// in a box at a font size and line height, and whether it fits the box. For content checks.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace eng {

struct TextBlock {
    bool ok = false;  // the font could be opened
    Size size;        // width of the widest line × lines × line height
    int lines = 0;
    bool fits = false;  // within the box (a box side of 0 is unlimited)
};

class TextMetrics {
public:
    // fontPath: a font file (relative paths are under the assets root); box.width 0: no wrapping.
    static TextBlock measure(const std::string& fontPath, float fontSize, const std::string& text,
                             Size box, float lineHeight = 0);
};

}  // namespace eng
