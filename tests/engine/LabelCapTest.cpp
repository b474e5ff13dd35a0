// Labels of any text stay bounded: a 100,000-character line or thousands of lines from the
// host or the quiz set give a texture of at most the label's largest side, cut between
// characters, while ordinary texts are untouched.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Label.h"

using namespace eng;

namespace {

const std::string kFont = std::string(TOVREL_TEST_ASSETS) + "/font/font.ttf";

std::string repeat(const std::string& unit, size_t times) {
    std::string s;
    s.reserve(unit.size() * times);
    for (size_t i = 0; i < times; ++i) s += unit;
    return s;
}

TEST(LabelCapTest, AnyTextGivesABoundedTexture) {
    struct Case {
        const char* name;
        std::string text;
        Size box;
    };
    const Case cases[] = {
        {"one long line", repeat("가", 100000), {}},
        {"one long line in a wrapping box", repeat("가나 ", 30000), {400, 0}},
        {"many lines", repeat("줄\n", 100000), {}},
        {"a box larger than the cap", "가", {100000, 100000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto label = Label::create(c.text, kFont, 30, c.box);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->texture(), nullptr);
        EXPECT_LE(label->texture()->image().width, Label::kMaxSide);
        EXPECT_LE(label->texture()->image().height, Label::kMaxSide);
        EXPECT_LE(label->contentSize().width, float(Label::kMaxSide));
        EXPECT_LE(label->contentSize().height, float(Label::kMaxSide));
    }
}

TEST(LabelCapTest, CutFallsBetweenCharactersAndShortTextsAreWhole) {
    // Three-byte characters never end exactly at the cap: the cut must not leave half of one.
    auto cut = Label::create(repeat("가", Label::kMaxTextBytes), kFont, 20, {300, 0});
    ASSERT_NE(cut, nullptr);
    auto whole = Label::create(repeat("가", Label::kMaxTextBytes / 3), kFont, 20, {300, 0});
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(cut->lineCount(), whole->lineCount());

    auto shortText = Label::create("하나\n둘\n셋", kFont, 20);
    ASSERT_NE(shortText, nullptr);
    EXPECT_EQ(shortText->lineCount(), 3);
}

}  // namespace
