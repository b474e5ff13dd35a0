// The game's one font: it opens, draws the shop's backslash prices with the won sign, and has a
// real glyph for every character of the game's texts (menus, characters, quizzes).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/Image.h"
#include "engine/text/Font.h"
#include "quiz/ContentTables.h"

namespace {

const std::string kFontPath = std::string(TOVREL_TEST_ASSETS) + "/font/font.ttf";
const char* const kWonSign = "\xE2\x82\xA9";  // U+20A9
const char* const kNoGlyph = "\xEE\x80\x80";  // U+E000, private use: the missing-glyph box

bool sameDrawing(const eng::Image& a, const eng::Image& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

eng::Image draw(eng::Font& font, const std::string& text) {
    eng::Image img;
    font.renderLine(text, img);
    return img;
}

std::string replaceBackslash(std::string text) {
    std::string out;
    for (char c : text) out += (c == '\\') ? std::string(kWonSign) : std::string(1, c);
    return out;
}

// The UTF-8 sequences of every character in text (line breaks and tabs skipped).
void collectCharacters(const char* text, std::set<std::string>& out) {
    if (!text) return;
    std::string s(text);
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        std::string ch = s.substr(i, len);
        if (ch != "\n" && ch != "\t" && ch != " ") out.insert(ch);
        i += len;
    }
}

std::set<std::string> gameCharacters() {
    std::set<std::string> chars;
    for (const char* m : MSG_TEXT) collectCharacters(m, chars);
    for (const char* p : PLACE_NAME) collectCharacters(p, chars);
    for (const auto& r : RECORD_LABEL) {
        collectCharacters(r.label, chars);
        collectCharacters(r.valueFormat, chars);
    }
    for (const auto& c : CHAR_DATA) {
        collectCharacters(c.name, chars);
        for (const char* t : c.talk) collectCharacters(t, chars);
    }
    for (int i = 0; i < kQuizCount; ++i) {
        collectCharacters(QUIZ_DATA[i].question, chars);
        collectCharacters(QUIZ_DATA[i].answer, chars);
        collectCharacters(QUIZ_DATA[i].wrong, chars);
        collectCharacters(QUIZ_EXPLAIN[i], chars);
    }
    return chars;
}

}  // namespace

TEST(FontTest, ShopPricesShowTheWonSign) {
    auto font = eng::Font::open(kFontPath, 30);
    ASSERT_TRUE(font) << kFontPath;
    eng::Image none = draw(*font, kNoGlyph);
    ASSERT_FALSE(sameDrawing(draw(*font, kWonSign), none)) << "the font has no won sign";
    int prices = 0;
    for (const char* price : SHOP_PRICE_TEXT) {
        if (!price || std::string(price).find('\\') == std::string::npos) continue;
        ++prices;
        SCOPED_TRACE(price);
        EXPECT_TRUE(sameDrawing(draw(*font, price), draw(*font, replaceBackslash(price))));
        EXPECT_EQ(font->measure(price), font->measure(replaceBackslash(price)));
    }
    EXPECT_GT(prices, 0);
}

TEST(FontTest, EveryCharacterOfTheGameTextsHasAGlyph) {
    auto font = eng::Font::open(kFontPath, 24);
    ASSERT_TRUE(font) << kFontPath;
    eng::Image none = draw(*font, kNoGlyph);
    std::string missing;
    for (const std::string& ch : gameCharacters()) {
        if (sameDrawing(draw(*font, ch), none)) missing += ch + " ";
    }
    EXPECT_TRUE(missing.empty()) << "no glyph for: " << missing;
}
