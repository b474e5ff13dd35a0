// A text label: UTF-8 text rendered with a TrueType font at a size and colour, on one line or
// wrapped in a fixed box with horizontal and vertical alignment, "\n" breaks and an optional
// line height. The text is rendered into the label's own texture whenever it changes. Any
// text costs bounded time and memory: only its first kMaxTextBytes are laid out and the
// texture is at most kMaxSide pixels each way (what lies beyond is not drawn).
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace eng {

class Font;
class Texture;

class Label : public Node {
public:
    // fontFile: relative paths are under the assets root. Null if the font cannot be opened.
    static std::shared_ptr<Label> create(const std::string& text, const std::string& fontFile,
                                         float fontSize, Size dimensions = {},
                                         TextHAlign hAlign = TextHAlign::Left,
                                         TextVAlign vAlign = TextVAlign::Top);
    // fontName: an installed font's name or file; falls back to the Korean system font.
    static std::shared_ptr<Label> createWithSystemFont(const std::string& text,
                                                       const std::string& fontName, float fontSize,
                                                       Size dimensions = {},
                                                       TextHAlign hAlign = TextHAlign::Left,
                                                       TextVAlign vAlign = TextVAlign::Top);
    // Far more than any screen shows (a 540 x 960 screen, texts of a few hundred characters).
    static constexpr size_t kMaxTextBytes = 4096;
    static constexpr int kMaxSide = 2048;

    Label();

    void setString(const std::string& text);
    const std::string& string() const { return m_text; }
    void setTextColor(Color4B color);
    Color4B textColor() const { return m_textColor; }
    void setLineHeight(float height);  // distance between line tops; 0: the font's own
    float lineHeight() const { return m_lineHeight; }
    void setDimensions(Size box);  // width 0: no wrapping; height 0: as tall as the text
    Size dimensions() const { return m_dimensions; }
    void setAlignment(TextHAlign h, TextVAlign v);
    float fontSize() const { return m_fontSize; }
    int lineCount() const { return m_lineCount; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;

private:
    bool openFont(const std::string& path, float size);
    void render();

    std::shared_ptr<Font> m_font;
    std::shared_ptr<Texture> m_texture;
    std::string m_text;
    float m_fontSize = 0;
    Color4B m_textColor;
    float m_lineHeight = 0;
    Size m_dimensions;
    TextHAlign m_hAlign = TextHAlign::Left;
    TextVAlign m_vAlign = TextVAlign::Top;
    int m_lineCount = 0;
};

}  // namespace eng
