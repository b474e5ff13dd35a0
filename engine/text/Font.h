// A TrueType font at one pixel size: measures and renders single lines of UTF-8 text. Opened
// fonts are shared and cached by path and size. Works without a window. Text given here must
// already be valid UTF-8 (TextLayout::sanitize); lines contain no line breaks.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace eng {

class Font {
public:
    virtual ~Font() = default;
    // Null when the file is missing or is not a font.
    static std::shared_ptr<Font> open(const std::string& path, int pixelSize);
    // The file behind a system font name: the name itself if it is a file, a font of that name
    // among the installed ones, else the default Korean system font; "" if none exists.
    static std::string systemFontPath(const std::string& name);

    virtual int measure(const std::string& utf8Line) = 0;  // advance width in pixels
    virtual int height() = 0;                              // ascent + descent
    virtual int lineSkip() = 0;                            // recommended distance between lines
    // White glyphs with alpha coverage, height() rows; false for an empty or failed line.
    virtual bool renderLine(const std::string& utf8Line, Image& out) = 0;
};

}  // namespace eng
