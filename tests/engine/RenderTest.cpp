// The offscreen renderer: sprites land where the design coordinates say (origin bottom left),
// tinted and faded, flipped and clipped; a frame saves as a PNG that decodes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/HeadlessRunner.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

// Left half red, right half blue, top row green (to see vertical flips).
std::shared_ptr<Texture> testTexture() {
    Image img;
    img.resize(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            uint8_t* p = img.pixel(x, y);
            bool top = y < 2;
            p[0] = top ? 0 : x < 10 ? 255 : 0;
            p[1] = top ? 255 : 0;
            p[2] = top ? 0 : x < 10 ? 0 : 255;
            p[3] = 255;
        }
    auto t = Texture::create(img);
    t->setSmooth(false);
    return t;
}

// Pixel at design point (x, y) of a 540 × 960 frame.
const uint8_t* at(const Image& frame, int x, int y) {
    return frame.pixel(x, 959 - y);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    Image frame() {
        run.step(1);
        Image f;
        EXPECT_TRUE(run.readFrame(f));
        EXPECT_EQ(f.width, 540);
        EXPECT_EQ(f.height, 960);
        return f;
    }
    HeadlessRunner run;
    std::shared_ptr<Scene> scene;
};

TEST_F(RenderTest, SpriteIsCentredOnItsPositionWithYUp) {
    auto s = Sprite::create(testTexture());
    s->setPosition(100, 50);
    scene->addChild(s);
    Image f = frame();
    EXPECT_EQ(at(f, 95, 48)[0], 255);   // left half red
    EXPECT_EQ(at(f, 105, 48)[2], 255);  // right half blue
    EXPECT_EQ(at(f, 95, 54)[1], 255);   // top rows green
    EXPECT_EQ(at(f, 100, 70)[0], 0);    // outside: black
}

TEST_F(RenderTest, FlipRotationTintAndOpacity) {
    auto flipped = Sprite::create(testTexture());
    flipped->setPosition(100, 100);
    flipped->setFlippedX(true);
    scene->addChild(flipped);
    auto turned = Sprite::create(testTexture());
    turned->setPosition(300, 300);
    turned->setRotation(180);
    scene->addChild(turned);
    auto faded = Sprite::create(testTexture(), {0, 4, 10, 6});  // red part only
    faded->setPosition(400, 100);
    faded->setOpacity(128);
    scene->addChild(faded);
    Image f = frame();
    EXPECT_EQ(at(f, 95, 98)[2], 255);    // flipped: blue on the left
    EXPECT_EQ(at(f, 305, 302)[0], 255);  // turned over: red on the right...
    EXPECT_EQ(at(f, 305, 295)[1], 255);  // ...and green at the bottom
    EXPECT_NEAR(at(f, 400, 100)[0], 128, 2);
}

TEST_F(RenderTest, ClippingNodeCutsItsChildren) {
    auto clip = ClippingRectNode::create({0, 0, 50, 50});
    clip->setPosition(200, 200);
    auto fill = DrawNode::create();
    fill->drawSolidRect({-100, -100}, {200, 200}, {1, 1, 1, 1});
    clip->addChild(fill);
    scene->addChild(clip);
    Image f = frame();
    EXPECT_EQ(at(f, 225, 225)[0], 255);
    EXPECT_EQ(at(f, 195, 225)[0], 0);
    EXPECT_EQ(at(f, 225, 255)[0], 0);
}

TEST_F(RenderTest, FrameSavesAsPngThatDecodesBack) {
    auto s = Sprite::create(testTexture());
    s->setPosition(270, 480);
    scene->addChild(s);
    run.step(1);
    std::string path = std::string(TOVREL_BINARY_DIR) + "/render_test_frame.png";
    ASSERT_TRUE(run.saveFrame(path));
    Image back;
    ASSERT_TRUE(ImageDecoder::decodeFile(path, back));
    EXPECT_EQ(back.width, 540);
    EXPECT_EQ(at(back, 265, 478)[0], 255);
}

// Pictures that are skipped as wholly outside a clip (or the screen) must be exactly those that
// would have drawn nothing: frames with and without the skipping are the same, byte for byte.
// Each picture sits in a small clip of its own, so none hides another, with its centre from
// wholly inside to wholly outside each edge of the clip, plain, turned and scaled.
TEST_F(RenderTest, SkippingPicturesOutsideChangesNoPixel) {
    auto tex = testTexture();
    constexpr float kCell = 44, kClip = 24;
    int cell = 0;
    for (int edge = 0; edge < 4; ++edge) {
        for (int turn = 0; turn < 3; ++turn) {
            for (int d = -10; d <= 10; ++d, ++cell) {
                auto clip = ClippingRectNode::create({0, 0, kClip, kClip});
                clip->setPosition(10 + kCell * float(cell % 12), 10 + kCell * float(cell / 12));
                scene->addChild(clip);
                const float half = kClip / 2, at = float(d);
                const Vec2 centre[4] = {
                    {-at, half}, {kClip + at, half}, {half, -at}, {half, kClip + at}};
                auto s = Sprite::create(tex, {0, 0, 20, 10});
                s->setPosition(centre[edge]);
                s->setRotation(turn == 1 ? 30.0f : 0.0f);
                s->setScale(turn == 2 ? 1.7f : 1.0f);
                clip->addChild(s);
            }
        }
    }
    // And the screen's own edges, once each.
    for (Vec2 p : {Vec2{-9, 480}, Vec2{549, 300}, Vec2{200, -4}, Vec2{100, 964}}) {
        auto s = Sprite::create(tex, {0, 0, 20, 10});
        s->setPosition(p);
        scene->addChild(s);
    }
    auto* sdl = dynamic_cast<SdlRenderer*>(run.renderer());
    ASSERT_NE(sdl, nullptr);
    ASSERT_TRUE(sdl->cuts().cull);
    Image skipping = frame();
    sdl->setCuts(SdlRenderer::Cuts::none());
    Image drawingAll = frame();
    ASSERT_EQ(skipping.rgba.size(), drawingAll.rgba.size());
    EXPECT_TRUE(skipping.rgba == drawingAll.rgba);
}

// A window does not draw a frame again that repeats the last one. Whatever changes what would
// be drawn (a move, a fade, a new picture, a clip) draws again, and the target keeps showing
// the last frame drawn in between.
TEST_F(RenderTest, AFrameThatRepeatsTheLastIsNotDrawnAgain) {
    auto* sdl = dynamic_cast<SdlRenderer*>(run.renderer());
    ASSERT_NE(sdl, nullptr);
    sdl->setSkipRepeatedFrames(true);
    auto tex = testTexture();
    auto sprite = Sprite::create(tex, {0, 0, 20, 10});
    sprite->setPosition(100, 100);
    auto clip = ClippingRectNode::create({0, 0, 540, 960});
    clip->addChild(sprite);
    scene->addChild(clip);
    run.step(2);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"moved", [&] { sprite->setPosition(120, 100); }},
        {"faded", [&] { sprite->setOpacity(128); }},
        {"tinted",
         [&] {
             sprite->setColor({255, 0, 0});
         }},
        {"another part of the picture",
         [&] {
             sprite->setTextureRect({10, 0, 10, 10});
         }},
        {"another picture", [&] { sprite->setTexture(testTexture()); }},
        {"clipped",
         [&] {
             clip->setClippingRegion({0, 0, 300, 300});
         }},
        {"hidden", [&] { sprite->setVisible(false); }},
    };
    for (const Change& c : changes) {
        run.step(2);  // the frame after a change may be drawn once more (its tint is not re-set)
        uint64_t before = sdl->framesDrawn();
        run.step(5);
        EXPECT_EQ(sdl->framesDrawn(), before) << "nothing changed before: " << c.what;
        c.apply();
        run.step(1);
        EXPECT_EQ(sdl->framesDrawn(), before + 1) << c.what;
    }
    sprite->setVisible(true);
    sprite->setOpacity(255);
    sprite->setColor({255, 255, 255});
    run.step(3);
    uint64_t before = sdl->framesDrawn();
    sdl->drawNextFrame();
    run.step(1);
    EXPECT_EQ(sdl->framesDrawn(), before + 1) << "drawn when asked";
    Image shown;
    ASSERT_TRUE(sdl->readPixels(shown));
    EXPECT_EQ(at(shown, 120, 100)[2], 255) << "the last frame drawn is still there";
}

// An opaque picture at full opacity is copied without blending; faded, or with see-through
// pixels, it must still blend with what is under it.
TEST_F(RenderTest, OpaquePicturesBlendOnlyWhenFadedOrSeeThrough) {
    auto under = DrawNode::create();
    under->drawSolidRect({0, 0}, {540, 960}, {0, 0, 1, 1});  // blue
    scene->addChild(under);
    Image red;
    red.resize(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = red.pixel(x, y);
            p[0] = 255, p[1] = 0, p[2] = 0, p[3] = x < 20 ? 255 : 0;  // right half see-through
        }
    Image opaqueRed = red;
    for (size_t i = 3; i < opaqueRed.rgba.size(); i += 4) opaqueRed.rgba[i] = 255;
    auto solid = Sprite::create(Texture::create(opaqueRed));            // opaque all over
    auto mixed = Sprite::create(Texture::create(red), {0, 0, 40, 40});  // with see-through half
    solid->setPosition(100, 100);
    mixed->setPosition(300, 100);
    scene->addChild(solid);
    scene->addChild(mixed);
    struct Case {
        uint8_t opacity;
        int red, blue;  // expected at the opaque part, within 2 levels
    };
    for (const Case& c : {Case{255, 255, 0}, Case{128, 128, 127}, Case{255, 255, 0}}) {
        solid->setOpacity(c.opacity);
        mixed->setOpacity(c.opacity);
        Image f = frame();
        for (int x : {100, 295}) {
            EXPECT_NEAR(at(f, x, 100)[0], c.red, 2) << int(c.opacity) << " at " << x;
            EXPECT_NEAR(at(f, x, 100)[2], c.blue, 2) << int(c.opacity) << " at " << x;
        }
        EXPECT_EQ(at(f, 310, 100)[2], 255) << "the see-through half shows what is under it";
    }
}

}  // namespace
