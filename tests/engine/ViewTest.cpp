// The view's placement of the design area on a surface of another shape: kept in shape and
// centred with bars (or stretched), drawn there by the renderer, and pointer pixels mapped back
// through the same placement; and the remembered window placement read back and fitted to the
// displays there are.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/app/WindowPlacement.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

const Size kDesign{540, 960};

struct FitCase {
    const char* what;
    Size frame;
    ResolutionPolicy policy;
    Rect expected;
};

TEST(ViewTest, TheDesignAreaKeepsItsShapeCentredInWholePixels) {
    const FitCase cases[] = {
        {"the design's own size", {540, 960}, ResolutionPolicy::ShowAll, {0, 0, 540, 960}},
        {"twice the size", {1080, 1920}, ResolutionPolicy::ShowAll, {0, 0, 1080, 1920}},
        {"a wide window: bars left and right",
         {900, 600},
         ResolutionPolicy::ShowAll,
         {281, 0, 338, 600}},
        {"a thin window: bars above and below",
         {300, 900},
         ResolutionPolicy::ShowAll,
         {0, 183, 300, 533}},
        {"one pixel too wide: the odd pixel goes right",
         {541, 960},
         ResolutionPolicy::ShowAll,
         {0, 0, 540, 960}},
        {"a landscape screen", {1920, 1080}, ResolutionPolicy::ShowAll, {656, 0, 608, 1080}},
        {"a size not known yet", {0, 0}, ResolutionPolicy::ShowAll, {0, 0, 540, 960}},
        {"stretched: the whole frame",
         {900, 600},
         ResolutionPolicy::StretchToFill,
         {0, 0, 900, 600}},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(View::fit(kDesign, c.frame, c.policy), c.expected) << c.what;
    }
}

TEST(ViewTest, PointerPixelsMapThroughThePlacement) {
    auto view = View::create("v");
    view->setDesignResolution(540, 960, ResolutionPolicy::ShowAll);
    view->setFrameSize({900, 600});  // picture at x 281..619, 0.625 pixels a point
    struct {
        Vec2 pixel;
        Vec2 design;
        bool inside;
    } cases[] = {
        {{450, 300}, {270, 480}, true},        // the centre
        {{281, 600}, {0, 0}, false},           // bottom-left corner (the last row is 599)
        {{281, 0}, {0, 960}, true},            // top-left
        {{618.9f, 0}, {539.84f, 960}, true},   // the right edge
        {{100, 300}, {-289.17f, 480}, false},  // in the left bar: outside the design area
    };
    for (const auto& c : cases) {
        Vec2 d = view->toDesign(c.pixel.x, c.pixel.y);
        EXPECT_NEAR(d.x, c.design.x, 0.05) << c.pixel.x << "," << c.pixel.y;
        EXPECT_NEAR(d.y, c.design.y, 0.05) << c.pixel.x << "," << c.pixel.y;
        EXPECT_EQ(view->insideViewport(c.pixel.x, c.pixel.y), c.inside) << c.pixel.x;
    }
}

// A 900 × 600 target: the design area is 338 × 600 at x 281, 0.625 pixels a design point.
class LetterboxedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto view = View::create("v");
        view->setDesignResolution(540, 960, ResolutionPolicy::ShowAll);
        view->setBorderColor(kBorder);
        view->setFrameSize({900, 600});
        Director::instance().setView(view);
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    Image frame() {
        run.step(1);
        Image f;
        EXPECT_TRUE(run.readFrame(f));
        return f;
    }
    static bool is(const uint8_t* p, Color4B c) {
        return p[0] == c.r && p[1] == c.g && p[2] == c.b;
    }
    static constexpr Color4B kBorder{43, 35, 64, 255};
    HeadlessRunner run{900, 600};
    std::shared_ptr<Scene> scene;
};

TEST_F(LetterboxedFrameTest, BarsTakeTheBorderColourAndThePictureKeepsItsShape) {
    auto fill = DrawNode::create();
    fill->drawSolidRect({0, 0}, {540, 960}, {0, 0, 1, 1});      // blue design area
    fill->drawSolidRect({0, 0}, {16, 16}, {1, 0, 0, 1});        // red: bottom-left corner
    fill->drawSolidRect({524, 944}, {540, 960}, {0, 1, 0, 1});  // green: top-right corner
    scene->addChild(fill);
    Image f = frame();
    ASSERT_EQ(f.width, 900);
    ASSERT_EQ(f.height, 600);
    EXPECT_TRUE(is(f.pixel(100, 300), kBorder)) << "left bar";
    EXPECT_TRUE(is(f.pixel(800, 300), kBorder)) << "right bar";
    EXPECT_TRUE(is(f.pixel(280, 300), kBorder)) << "the column just left of the picture";
    EXPECT_TRUE(is(f.pixel(450, 300), {0, 0, 255, 255})) << "picture centre";
    EXPECT_TRUE(is(f.pixel(283, 597), {255, 0, 0, 255})) << "design origin at the bottom left";
    EXPECT_TRUE(is(f.pixel(616, 2), {0, 255, 0, 255})) << "design top right";
    EXPECT_TRUE(is(f.pixel(619, 300), kBorder)) << "the column just right of the picture";
}

TEST_F(LetterboxedFrameTest, ClipRectanglesStayInDesignPoints) {
    auto clip = ClippingRectNode::create({0, 0, 160, 160});
    clip->setPosition(0, 0);
    auto fill = DrawNode::create();
    fill->drawSolidRect({-500, -500}, {1000, 1000}, {1, 1, 1, 1});
    clip->addChild(fill);
    scene->addChild(clip);
    Image f = frame();
    // 160 points are 100 pixels, from the picture's bottom-left corner.
    EXPECT_TRUE(is(f.pixel(281 + 50, 599 - 50), {255, 255, 255, 255}));
    EXPECT_TRUE(is(f.pixel(281 + 105, 599 - 50), {0, 0, 0, 255})) << "right of the clip";
    EXPECT_TRUE(is(f.pixel(270, 599 - 50), kBorder)) << "the clip never reaches the bar";
}

TEST(WindowPlacementTest, ReadsOnlyWhatItWrites) {
    const WindowPlacement p(-40, 25, 529, 941, true);
    EXPECT_EQ(WindowPlacement::parse(p.format()), p);
    const char* refused[] = {
        "",
        "garbage",
        "10 20 300",
        "10 20 300 400 1 extra",
        "10 20 -300 400 0",
        "10 20 300 400 2",
        "10 20 50 400 0",
        "99999999999 0 300 400 0",
        "1e3 0 300 400 0",
    };
    for (const char* text : refused) EXPECT_FALSE(WindowPlacement::parse(text)) << text;
}

TEST(WindowPlacementTest, FitsTheDisplaysThereAreNow) {
    const std::vector<Rect> displays = {{0, 0, 1280, 1000}, {1280, 0, 1920, 1080}};
    struct {
        const char* what;
        WindowPlacement remembered;
        std::optional<WindowPlacement> expected;
    } cases[] = {
        {"on the first display",
         {100, 50, 529, 941, false},
         WindowPlacement(100, 50, 529, 941, false)},
        {"on the second", {2000, 40, 600, 900, true}, WindowPlacement(2000, 40, 600, 900, true)},
        {"mostly off the right edge, the title bar still reachable",
         {1880, 40, 600, 900, false},
         WindowPlacement(1880, 40, 600, 900, false)},
        {"on a display since unplugged", {3500, 40, 600, 900, false}, std::nullopt},
        {"above every display", {100, -2000, 600, 900, false}, std::nullopt},
        {"taller than its display: shrunk onto it",
         {100, 50, 529, 1600, false},
         WindowPlacement(100, 0, 529, 1000, false)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.remembered.fittedTo(displays), c.expected) << c.what;
}

TEST(WindowPlacementTest, SurvivesAReplacedFileAndIgnoresADamagedOne) {
    const std::string dir = std::string(TOVREL_BINARY_DIR) + "/window_placement_test/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(WindowPlacement::load(dir)) << "nothing remembered yet";
    ASSERT_TRUE(WindowPlacement(10, 20, 300, 400, false).save(dir));
    ASSERT_TRUE(WindowPlacement(30, 40, 500, 600, true).save(dir));
    EXPECT_EQ(WindowPlacement::load(dir), WindowPlacement(30, 40, 500, 600, true));
    EXPECT_FALSE(std::filesystem::exists(dir + WindowPlacement::kFileName + std::string(".new")));
    const std::string junk(100000, '7');
    ASSERT_TRUE(FileUtils::writeFile(dir + WindowPlacement::kFileName,
                                     std::vector<uint8_t>(junk.begin(), junk.end())));
    EXPECT_FALSE(WindowPlacement::load(dir));
}

}  // namespace
