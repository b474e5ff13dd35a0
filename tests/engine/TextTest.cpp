// Text: Korean renders offscreen, wrapping and "\n" give the lines a box needs, alignment
// moves the ink, invalid UTF-8 renders what is valid, and measuring works without a window.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Director.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMetrics.h"

using namespace eng;

namespace {

const std::string kSystemFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
const std::string kGameFont = std::string(TOVREL_TEST_ASSETS) + "/font/font.ttf";

// Ink columns of a label's texture: [first, last] x with any alpha, or {-1, -1}.
std::pair<int, int> inkColumns(const Label& label) {
    const Image& img = label.texture()->image();
    int first = -1, last = -1;
    for (int x = 0; x < img.width; ++x)
        for (int y = 0; y < img.height; ++y)
            if (img.pixel(x, y)[3] > 0) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST(TextTest, KoreanLabelRendersOffscreen) {
    HeadlessRunner run;
    auto scene = Scene::create();
    auto label = Label::create("가나다 한글", kGameFont, 40);
    ASSERT_NE(label, nullptr);
    label->setTextColor({255, 255, 0, 255});
    label->setPosition(270, 480);
    scene->addChild(label);
    Director::instance().runWithScene(scene);
    run.step(1);
    Image frame;
    ASSERT_TRUE(run.readFrame(frame));
    int yellow = 0;
    for (int y = 440; y < 520; ++y)
        for (int x = 150; x < 390; ++x) {
            const uint8_t* p = frame.pixel(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] < 60) ++yellow;
        }
    EXPECT_GT(yellow, 200);  // real glyphs, not boxes of nothing
}

TEST(TextTest, WrapsInTheBoxAndBreaksAtNewlines) {
    auto font = Font::open(kSystemFont, 24);
    ASSERT_NE(font, nullptr);
    struct Case {
        std::string text;
        float width;
        size_t lines;
    };
    Case cases[] = {
        {"한 줄", 0, 1},
        {"첫 줄\n둘째 줄\n셋째", 0, 3},
        {"아주 긴 문장이 상자 안에서 여러 줄로 나뉘어야 합니다", 200, 3},
        {"띄어쓰기없이아주길게이어지는한국어문장도나뉘어야합니다", 150, 3},
        {"끝\n", 0, 2},
    };
    for (auto& c : cases) {
        TextLines l = TextLayout::layout(*font, c.text, c.width, 0);
        EXPECT_GE(l.lines.size(), c.lines) << c.text;
        if (c.width == 0) {
            EXPECT_EQ(l.lines.size(), c.lines) << c.text;
            continue;
        }
        for (int w : l.widths) EXPECT_LE(w, c.width) << c.text;
    }
}

TEST(TextTest, DimensionsLineHeightAndAlignment) {
    auto left = Label::create("가", kSystemFont, 30, {200, 100}, TextHAlign::Left);
    auto right = Label::create("가", kSystemFont, 30, {200, 100}, TextHAlign::Right);
    auto centre = Label::create("가", kSystemFont, 30, {200, 100}, TextHAlign::Center);
    ASSERT_TRUE(left && right && centre);
    EXPECT_EQ(left->contentSize(), Size(200, 100));
    EXPECT_LT(inkColumns(*left).first, 10);
    EXPECT_GT(inkColumns(*right).second, 190);
    auto [c0, c1] = inkColumns(*centre);
    EXPECT_NEAR((c0 + c1) / 2.0, 100, 6);

    auto lines = Label::create("하나\n둘", kSystemFont, 20);
    ASSERT_NE(lines, nullptr);
    lines->setLineHeight(50);
    EXPECT_EQ(lines->lineCount(), 2);
    EXPECT_FLOAT_EQ(lines->contentSize().height, 100);
}

TEST(TextTest, InvalidUtf8ShowsTheValidPartAndNeverCrashes) {
    std::string bad = "가\xff\xfe나\xe0\x80\xed\xa0\x80\xc3";
    EXPECT_EQ(TextLayout::sanitize(bad), "가나");
    auto label = Label::create(bad, kSystemFont, 24);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_GT(label->contentSize().width, 0);
    auto empty = Label::create("", kSystemFont, 24);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->texture(), nullptr);
}

TEST(TextTest, MissingFontGivesNoLabelAndSystemFontFallsBack) {
    EXPECT_EQ(Label::create("x", "/no/such/font.ttf", 20), nullptr);
    auto sys = Label::createWithSystemFont("한글", "no-such-font-name", 20);
    ASSERT_NE(sys, nullptr);
    EXPECT_GT(sys->contentSize().width, 0);
    EXPECT_EQ(Font::systemFontPath("../../etc/passwd"), kSystemFont);
}

TEST(TextTest, MeasureTellsWhetherATextFitsItsBox) {
    TextBlock one = TextMetrics::measure(kSystemFont, 24, "짧은 문장", {300, 100});
    ASSERT_TRUE(one.ok);
    EXPECT_EQ(one.lines, 1);
    EXPECT_TRUE(one.fits);
    std::string longText =
        "이 문장은 상자에 비해 너무 길어서 여러 줄로 나뉘고 결국 높이를 넘깁니다";
    TextBlock many = TextMetrics::measure(kSystemFont, 24, longText, {150, 60}, 30);
    EXPECT_GT(many.lines, 2);
    EXPECT_FLOAT_EQ(many.size.height, 30.0f * many.lines);
    EXPECT_FALSE(many.fits);
    EXPECT_FALSE(TextMetrics::measure("/no/font.ttf", 24, "x", {}).ok);
}

}  // namespace
