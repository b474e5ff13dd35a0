#include "engine/text/TextMetrics.h"

#include <cmath>

#include "engine/io/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace eng {

TextBlock TextMetrics::measure(const std::string& fontPath, float fontSize, const std::string& text,
                               Size box, float lineHeight) {
    TextBlock block;
    auto font = Font::open(FileUtils::fullPath(fontPath), static_cast<int>(std::lround(fontSize)));
    if (!font) return block;
    TextLines lines = TextLayout::layout(*font, text, box.width, lineHeight);
    block.ok = true;
    block.size = lines.size();
    block.lines = static_cast<int>(lines.lines.size());
    bool widthOk = box.width <= 0 || block.size.width <= box.width;
    bool heightOk = box.height <= 0 || block.size.height <= box.height;
    block.fits = widthOk && heightOk;
    return block;
}

}  // namespace eng
