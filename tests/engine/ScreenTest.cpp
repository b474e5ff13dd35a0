// A whole screen drawn offscreen and written to the build directory as screen_test.png: a
// background, sprites, a rotated sprite, a scroll view clipping its Korean list, a dimming
// blind, a label over it. The checks sample the places where each must show.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Director.h"
#include "engine/render/Texture.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

const std::string kFont = std::string(TOVREL_TEST_ASSETS) + "/font/font.ttf";

// Vertical gradient with a frame, so orientation and clipping show in the picture.
std::shared_ptr<Texture> panel(int w, int h, Color3B top, Color3B bottom) {
    Image img;
    img.resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixel(x, y);
            bool edge = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            float t = float(y) / float(h - 1);
            p[0] = edge ? 255 : static_cast<uint8_t>(top.r + (bottom.r - top.r) * t);
            p[1] = edge ? 255 : static_cast<uint8_t>(top.g + (bottom.g - top.g) * t);
            p[2] = edge ? 255 : static_cast<uint8_t>(top.b + (bottom.b - top.b) * t);
            p[3] = 255;
        }
    return Texture::create(img);
}

const uint8_t* at(const Image& f, int x, int y) {
    return f.pixel(x, 959 - y);
}

TEST(ScreenTest, SpritesRotationClippedScrollViewAndKoreanText) {
    HeadlessRunner run;
    auto scene = Scene::create();
    auto layer = Layer::create();
    layer->setName("mainlayer");
    scene->addChild(layer);

    auto bg = Sprite::create(panel(540, 960, {30, 60, 120}, {10, 20, 40}));
    bg->setPosition(270, 480);
    layer->addChild(bg, -1);

    auto title = Label::create("캐릭터 도감", kFont, 44);
    ASSERT_NE(title, nullptr);
    title->setTextColor({255, 230, 120, 255});
    title->setPosition(270, 900);
    layer->addChild(title);

    auto turned = Sprite::create(panel(120, 60, {220, 80, 80}, {120, 20, 20}));
    turned->setPosition(440, 860);
    turned->setRotation(30);
    layer->addChild(turned);

    auto view = ScrollView::create({440, 500});
    view->setPosition(50, 250);
    view->setInnerContainerSize({440, 1200});
    view->setInnerContainerPosition({0, -600});
    layer->addChild(view);
    auto box = panel(400, 110, {250, 250, 240}, {200, 200, 190});
    const char* names[] = {"첫째 칸: 레벨 1 캐릭터",    "둘째 칸: 레벨 2 캐릭터",
                           "셋째 칸: 레벨 3 캐릭터",    "넷째 칸: 레벨 5 캐릭터",
                           "다섯째 칸: 레벨 7 캐릭터",  "여섯째 칸: 레벨 10 캐릭터",
                           "일곱째 칸: 레벨 15 캐릭터", "여덟째 칸: 레벨 20 캐릭터"};
    for (int i = 0; i < 8; ++i) {
        auto row = Sprite::create(box);
        row->setPosition(220, 1200 - 75 - 140 * i);
        auto label = Label::create(names[i], kFont, 26);
        label->setTextColor({20, 20, 20, 255});
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(20, 55);
        row->addChild(label);
        view->innerContainer()->addChild(row);
    }

    auto note = Label::create("아래 목록은 창 밖으로\n넘치지 않아야 합니다", kFont, 24, {440, 0},
                              TextHAlign::Center);
    note->setPosition(270, 170);
    layer->addChild(note);

    auto blind = DrawNode::create();
    blind->drawSolidRect({0, 0}, {540, 120}, {0, 0, 0, 0.6f});
    layer->addChild(blind);

    Director::instance().runWithScene(scene);
    run.step(2);
    std::string path = std::string(TOVREL_BINARY_DIR) + "/screen_test.png";
    ASSERT_TRUE(run.saveFrame(path));
    Image f;
    ASSERT_TRUE(run.readFrame(f));

    // Scroll view rows are white-ish inside the view, never above or below it.
    EXPECT_GT(at(f, 100, 740)[0], 190);  // the top row, cut by the top edge of the view
    EXPECT_GT(at(f, 100, 260)[0], 190);  // the bottom row, cut by the bottom edge
    const uint8_t* above = at(f, 100, 760);
    EXPECT_LT(above[0], 80);  // background blue above the view
    const uint8_t* below = at(f, 100, 240);
    EXPECT_LT(below[0], 80);
    // The blind darkens the background at the bottom instead of painting over it.
    const uint8_t* dimmed = at(f, 270, 60);
    EXPECT_LT(dimmed[0], 20);
    EXPECT_GT(dimmed[2], dimmed[0]);
    // The rotated sprite covers its centre and its bounding corner stays background.
    EXPECT_GT(at(f, 440, 860)[0], 100);
    EXPECT_LT(at(f, 382, 893)[0], 100);
    // Title ink (yellow) exists around the top centre.
    int ink = 0;
    for (int y = 880; y < 920; ++y)
        for (int x = 150; x < 390; ++x) ink += at(f, x, y)[1] > 180 && at(f, x, y)[2] < 160;
    EXPECT_GT(ink, 150);
}

}  // namespace
