// Label layout: any bytes as a label's text, with a font size, a box and a line height taken
// from the first bytes. The texture stays within the label's largest side and every line the
// layout gives is valid UTF-8 without line breaks.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const float fontSize = 8.0f + data[0] % 64;
    const eng::Size box = {float(data[1] % 4 == 0 ? 0 : data[1] * 4),
                           float(data[2] % 2 == 0 ? 0 : data[2] * 8)};
    const float lineHeight = float(data[3] % 3 == 0 ? 0 : data[3] % 80);
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);

    auto label = eng::Label::create(text, TOVREL_FUZZ_FONT, fontSize, box);
    FUZZ_CHECK(label != nullptr);
    label->setLineHeight(lineHeight);
    FUZZ_CHECK(label->contentSize().width <= float(eng::Label::kMaxSide));
    FUZZ_CHECK(label->contentSize().height <= float(eng::Label::kMaxSide));
    if (const auto& texture = label->texture()) {
        FUZZ_CHECK(texture->image().width <= eng::Label::kMaxSide);
        FUZZ_CHECK(texture->image().height <= eng::Label::kMaxSide);
    }

    static const auto font = eng::Font::open(TOVREL_FUZZ_FONT, 24);
    FUZZ_CHECK(font != nullptr);
    const std::string shown = text.substr(0, eng::Label::kMaxTextBytes);
    const eng::TextLines lines = eng::TextLayout::layout(*font, shown, box.width, lineHeight);
    FUZZ_CHECK(lines.lines.size() == lines.widths.size());
    for (const std::string& line : lines.lines) {
        FUZZ_CHECK(eng::utf8::findInvalid(line) == std::string::npos);
        FUZZ_CHECK(line.find('\n') == std::string::npos);
    }
    return 0;
}
