#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace eng {

namespace {

// Blends a white coverage line into the label image in the text colour.
void blitLine(const Image& line, Image& into, int left, int top, Color4B color) {
    for (int y = 0; y < line.height; ++y) {
        int ty = top + y;
        if (ty < 0 || ty >= into.height) continue;
        for (int x = 0; x < line.width; ++x) {
            int tx = left + x;
            if (tx < 0 || tx >= into.width) continue;
            unsigned cover = line.pixel(x, y)[3] * color.a / 255;
            uint8_t* d = into.pixel(tx, ty);
            if (cover <= d[3]) continue;  // glyph overlaps keep the stronger coverage
            d[0] = color.r, d[1] = color.g, d[2] = color.b;
            d[3] = static_cast<uint8_t>(cover);
        }
    }
}

// The first kMaxTextBytes of text, cut between characters.
std::string cappedText(const std::string& text) {
    if (text.size() <= Label::kMaxTextBytes) return text;
    size_t end = Label::kMaxTextBytes;
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontFile,
                                     float fontSize, Size dimensions, TextHAlign hAlign,
                                     TextVAlign vAlign) {
    auto label = std::make_shared<Label>();
    if (!label->openFont(FileUtils::fullPath(fontFile), fontSize)) return nullptr;
    label->m_dimensions = {std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height)};
    label->m_hAlign = hAlign;
    label->m_vAlign = vAlign;
    label->m_text = text;
    label->render();
    return label;
}

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text,
                                                   const std::string& fontName, float fontSize,
                                                   Size dimensions, TextHAlign hAlign,
                                                   TextVAlign vAlign) {
    return create(text, Font::systemFontPath(fontName), fontSize, dimensions, hAlign, vAlign);
}

bool Label::openFont(const std::string& path, float size) {
    m_font = Font::open(path, static_cast<int>(std::lround(size)));
    m_fontSize = size;
    return m_font != nullptr;
}

void Label::setString(const std::string& text) {
    if (text == m_text && m_texture) return;
    m_text = text;
    render();
}

void Label::setTextColor(Color4B color) {
    if (color == m_textColor) return;
    m_textColor = color;
    render();
}

void Label::setLineHeight(float height) {
    m_lineHeight = std::max(0.0f, height);
    render();
}

void Label::setDimensions(Size box) {
    m_dimensions = {std::max(0.0f, box.width), std::max(0.0f, box.height)};
    render();
}

void Label::setAlignment(TextHAlign h, TextVAlign v) {
    m_hAlign = h;
    m_vAlign = v;
    render();
}

void Label::render() {
    if (!m_font) return;
    TextLines lines =
        TextLayout::layout(*m_font, cappedText(m_text), m_dimensions.width, m_lineHeight);
    m_lineCount = static_cast<int>(lines.lines.size());
    Size text = lines.size();
    const float boxW = m_dimensions.width > 0 ? m_dimensions.width : text.width;
    const float boxH = m_dimensions.height > 0 ? m_dimensions.height : text.height;
    int w = static_cast<int>(std::ceil(std::min(boxW, float(kMaxSide))));
    int h = static_cast<int>(std::ceil(std::min(boxH, float(kMaxSide))));
    setContentSize({float(w), float(h)});
    m_texture.reset();
    if (w <= 0 || h <= 0) return;
    Image image;
    image.resize(w, h);
    int blockTop = 0;
    if (m_vAlign == TextVAlign::Center) blockTop = (h - static_cast<int>(text.height)) / 2;
    if (m_vAlign == TextVAlign::Bottom) blockTop = h - static_cast<int>(text.height);
    Image line;
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        int top = blockTop + static_cast<int>(i) * lines.lineHeight +
                  (lines.lineHeight - lines.fontHeight) / 2;
        if (top >= h) break;                        // the rest is below the texture
        if (top + lines.fontHeight <= 0) continue;  // above it
        if (!m_font->renderLine(lines.lines[i], line)) continue;
        int left = 0;
        if (m_hAlign == TextHAlign::Center) left = (w - lines.widths[i]) / 2;
        if (m_hAlign == TextHAlign::Right) left = w - lines.widths[i];
        blitLine(line, image, left, top, m_textColor);
    }
    m_texture = Texture::create(std::move(image));
}

void Label::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    if (!m_texture) return;
    Size s = contentSize();
    renderer.drawTexture(*m_texture, {0, 0, s.width, s.height}, toWorld, s, isFlippedX(),
                         isFlippedY(), color(), opacity);
}

}  // namespace eng
