// CDraw: the scrambled art loader and its tool, language folders, the builders' sentinel rules,
// frame animation layout and the small timed actions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draw/CDraw.h"
#include "draw/ImageScramble.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace fs = std::filesystem;

namespace {

const char* const kKoreanFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A small picture of scattered colours: it compresses badly, so even a tiny one is a PNG of more
// than two scramble blocks, and a wrongly unscrambled file cannot pass as equal.
eng::Image scatter(int width, int height) {
    eng::Image image;
    image.resize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            const unsigned h = (static_cast<unsigned>(x) * 2654435761u) ^ (y * 40503u + 17u);
            p[0] = static_cast<uint8_t>(h);
            p[1] = static_cast<uint8_t>(h >> 8);
            p[2] = static_cast<uint8_t>(h >> 16);
            p[3] = 255;
        }
    }
    return image;
}

class CDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root =
            fs::temp_directory_path() /
            ("cdraw-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        eng::FileUtils::setAssetsRoot(m_root.string());
        eng::TextureCache::instance().clear();
        m_parent = eng::Node::create();
    }
    void TearDown() override {
        eng::TextureCache::instance().clear();
        fs::remove_all(m_root);
    }

    // Writes a PNG of the given size under the assets root and returns its bytes.
    std::vector<uint8_t> writePng(const std::string& relative, int width, int height) {
        const fs::path path = m_root / relative;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(eng::ImageDecoder::writePng(path.string(), scatter(width, height)));
        return readBytes(path);
    }

    void writeScrambled(const std::string& relative, std::vector<uint8_t> plain) {
        ASSERT_TRUE(ImageScramble::exchangeBlocks(plain));
        writeBytes(m_root / relative, plain);
    }

    fs::path m_root;
    std::shared_ptr<eng::Node> m_parent;
    CDraw& draw = *CDraw::GetInstance();
};

// --- scrambled images ----------------------------------------------------------------------

TEST_F(CDrawTest, ScrambledImageDecodesToTheOriginalPixels) {
    writeScrambled("pzImage/game/pic.pdt", writePng("plain/pic.png", 40, 30));
    TexturePtr scrambled = draw.GetTexture("pzImage/game/", "pic.pdt");
    TexturePtr plain = draw.GetTexture("plain/", "pic.png");
    ASSERT_TRUE(scrambled);
    ASSERT_TRUE(plain);
    EXPECT_EQ(scrambled->width(), 40);
    EXPECT_EQ(scrambled->height(), 30);
    EXPECT_EQ(scrambled->image().rgba, plain->image().rgba);
}

TEST_F(CDrawTest, ScrambledNameAnywhereInTheFileNameSelectsTheScrambledLoader) {
    writeScrambled("pzImage/game/pic.jdt.v2", writePng("plain/pic.png", 16, 16));
    EXPECT_TRUE(draw.GetTexture("pzImage/game/", "pic.jdt.v2"));
}

TEST_F(CDrawTest, ScrambledImageIsReadOnceThenServedFromTheCache) {
    writeScrambled("pzImage/game/pic.pdt", writePng("plain/pic.png", 20, 20));
    TexturePtr first = draw.GetTexture("pzImage/game/", "pic.pdt");
    ASSERT_TRUE(first);
    // Spoil the file: a second read would fail to decode, so a texture proves the cache served it.
    writeBytes(m_root / "pzImage/game/pic.pdt", std::vector<uint8_t>(500, 0x5a));
    EXPECT_EQ(draw.GetTexture("pzImage/game/", "pic.pdt"), first);
}

TEST_F(CDrawTest, BadScrambledFilesGiveNoTextureAndCacheNothing) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty.pdt", {}},
        {"one-block.pdt", std::vector<uint8_t>(ImageScramble::kBlockSize, 1)},
        {"just-short.pdt", std::vector<uint8_t>(2 * ImageScramble::kBlockSize - 1, 1)},
        {"garbage.pdt", std::vector<uint8_t>(4096, 0xab)},
    };
    for (const Case& c : cases) {
        writeBytes(m_root / "pzImage/game" / c.name, c.bytes);
        EXPECT_FALSE(draw.GetTexture("pzImage/game/", c.name)) << c.name;
    }
    EXPECT_FALSE(draw.GetTexture("pzImage/game/", "missing.pdt"));
    EXPECT_FALSE(draw.GetTexture(""));
    EXPECT_EQ(eng::TextureCache::instance().count(), 0u);
}

TEST_F(CDrawTest, ImageToolScramblesAndUnscramblesLikeTheLoader) {
    const std::string tool = std::string(TOVREL_BINARY_DIR) + "/tools/imgscramble/imgscramble";
    if (!fs::exists(tool)) {
        GTEST_SKIP() << "imgscramble not built at " << tool;
    }
    const std::vector<uint8_t> plain = writePng("plain/pic.png", 24, 24);
    const fs::path scrambled = m_root / "pzImage/menu/pic.pdt";
    fs::create_directories(scrambled.parent_path());
    const std::string cmd =
        "'" + tool + "' '" + (m_root / "plain/pic.png").string() + "' '" + scrambled.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_NE(readBytes(scrambled), plain);
    TexturePtr texture = draw.GetTexture("pzImage/menu/", "pic.pdt");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 24);

    const fs::path back = m_root / "back.png";
    const std::string undo = "'" + tool + "' '" + scrambled.string() + "' '" + back.string() + "'";
    ASSERT_EQ(std::system(undo.c_str()), 0);
    EXPECT_EQ(readBytes(back), plain);
}

// --- language folders -----------------------------------------------------------------------

TEST_F(CDrawTest, LanguageFolderIsPlainForZeroOrLessAndCodedFromOne) {
    writePng("pzImage/menu/title.png", 10, 10);
    writePng("pzImage_ko/menu/title.png", 20, 20);
    writePng("pzImage_en/menu/title.png", 30, 30);
    const struct {
        int language;
        int width;
    } cases[] = {{0, 10}, {-1, 10}, {-50, 10}, {1, 20}};
    for (const auto& c : cases) {
        TexturePtr texture = draw.GetTextureByLanguage("/menu/", "title.png", c.language);
        ASSERT_TRUE(texture) << c.language;
        EXPECT_EQ(texture->width(), c.width) << c.language;
    }
}

TEST_F(CDrawTest, LanguageFileNameCarriesTheCode) {
    writePng("pzImage/menu/logo_ko.png", 12, 12);
    writePng("pzImage/menu/logo_en.png", 14, 14);
    TexturePtr korean = draw.GetTextureByLanguage("pzImage/menu/", "logo", "png", 1);
    TexturePtr english = draw.GetTextureByLanguage("pzImage/menu/", "logo", "png", 0);
    ASSERT_TRUE(korean);
    ASSERT_TRUE(english);
    EXPECT_EQ(korean->width(), 12);
    EXPECT_EQ(english->width(), 14);
}

// --- anchors and sprites --------------------------------------------------------------------

TEST(CDrawAnchor, AlignBitsGiveTheAnchor) {
    const struct {
        int align;
        float x, y;
    } cases[] = {
        {0, 0.0f, 0.0f},  {ALIGN_RIGHT, 1.0f, 0.0f}, {ALIGN_HCENTER, 0.5f, 0.0f},
        {3, 0.5f, 0.0f},  {ALIGN_TOP, 0.0f, 1.0f},   {ALIGN_VCENTER, 0.0f, 0.5f},
        {48, 0.0f, 0.5f}, {34, 0.5f, 0.5f},          {18, 0.5f, 1.0f},
        {17, 1.0f, 1.0f}, {33, 1.0f, 0.5f},
    };
    for (const auto& c : cases) {
        const eng::Vec2 anchor = CDraw::getAnchorPoint(c.align);
        EXPECT_EQ(anchor.x, c.x) << "align " << c.align;
        EXPECT_EQ(anchor.y, c.y) << "align " << c.align;
    }
}

TEST_F(CDrawTest, SpriteBuilderSetsTagAndZOnlyPastTheirSentinels) {
    const int defaultZ = eng::Sprite::create()->localZOrder();
    const struct {
        int tag, z;
        int wantTag, wantZ;
    } cases[] = {
        {-1, -999, eng::Node::kNoTag, defaultZ},
        {0, -998, 0, -998},
        {7, -1000, 7, defaultZ},
        {-5, 3, eng::Node::kNoTag, 3},
    };
    for (const auto& c : cases) {
        eng::Sprite* sprite = draw.createSpriteWithTexture(
            m_parent.get(), nullptr, eng::Rect(0, 0, 8, 8), 34, c.tag, c.z, false, 2.0f);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->parent(), m_parent.get());
        EXPECT_EQ(sprite->tag(), c.wantTag) << c.tag;
        EXPECT_EQ(sprite->localZOrder(), c.wantZ) << c.z;
        EXPECT_FALSE(sprite->isVisible());
        EXPECT_EQ(sprite->scaleX(), 2.0f);
        EXPECT_EQ(sprite->position(), eng::Vec2(0, 0));
    }
}

TEST_F(CDrawTest, EverydaySpriteFormPlacesWithoutTagOrZ) {
    eng::Sprite* sprite = draw.createSpriteWithTexture(
        m_parent.get(), nullptr, eng::Rect(4, 4, 10, 20), eng::Vec2(270, 480), 18);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->position(), eng::Vec2(270, 480));
    EXPECT_EQ(sprite->anchorPoint(), eng::Vec2(0.5f, 1.0f));
    EXPECT_EQ(sprite->tag(), eng::Node::kNoTag);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->contentSize(), eng::Size(10, 20));
}

TEST_F(CDrawTest, DefaultSpriteZThresholdIsZero) {
    const int defaultZ = eng::Sprite::create()->localZOrder();
    eng::Sprite* unset = draw.makeDefaultSprite(m_parent.get(), 5, 6, true, -1, -1);
    eng::Sprite* set = draw.makeDefaultSprite(m_parent.get(), 0, 0, false, 0, 0);
    ASSERT_NE(unset, nullptr);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(unset->localZOrder(), defaultZ);
    EXPECT_EQ(unset->tag(), eng::Node::kNoTag);
    EXPECT_EQ(unset->position(), eng::Vec2(5, 6));
    EXPECT_EQ(set->localZOrder(), 0);
    EXPECT_EQ(set->tag(), 0);
    EXPECT_FALSE(set->isVisible());
    EXPECT_EQ(draw.makeDefaultSprite(nullptr, 0, 0, true, 1, 1), nullptr);
}

TEST_F(CDrawTest, SetSpriteVisibleToleratesMissingSprites) {
    CDraw::SetSpriteVisible(nullptr, true);
    eng::Sprite* sprite = draw.makeDefaultSprite(m_parent.get(), 0, 0, true, -1, -1);
    CDraw::SetSpriteVisible(sprite, true);
    EXPECT_TRUE(sprite->isVisible());
    CDraw::SetSpriteVisible(sprite, false);
    EXPECT_FALSE(sprite->isVisible());
    CDraw::spriteVisible(sprite);
    EXPECT_TRUE(sprite->isVisible());
}

// --- text and shapes ------------------------------------------------------------------------

TEST_F(CDrawTest, KoreanLabelIsAnchoredColouredAndAttached) {
    if (!fs::exists(kKoreanFont)) {
        GTEST_SKIP() << "no Korean font at " << kKoreanFont;
    }
    eng::Label* label = draw.DrawText(m_parent.get(), "보르밀 토브렐", 270, 480, kKoreanFont, 30,
                                      eng::Color4B{255, 0, 0, 255}, 34);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), m_parent.get());
    EXPECT_EQ(label->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->position(), eng::Vec2(270, 480));
    EXPECT_GT(label->contentSize().width, 0.0f);
}

TEST_F(CDrawTest, LabelWithAMissingFontIsNoneAndAddsNothing) {
    EXPECT_EQ(draw.DrawText(m_parent.get(), "가", 0, 0, "font/none.ttf", 20, eng::Color4B{}, 34),
              nullptr);
    EXPECT_EQ(m_parent->childCount(), 0u);
}

TEST_F(CDrawTest, BlindFillsOneRectangle) {
    eng::DrawNode* blind =
        draw.make_blind(m_parent.get(), 0, 0, 540, 960, eng::Color4F{0, 0, 0, 0.5f});
    ASSERT_NE(blind, nullptr);
    EXPECT_EQ(blind->parent(), m_parent.get());
    EXPECT_EQ(blind->shapeCount(), 1u);
}

// --- animations -----------------------------------------------------------------------------

TEST(CDrawAnimation, FramesAreLaidOutRowByRowFromTheOrigin) {
    auto animation = CDraw::eff_make_animation(nullptr, 5, 60, 100, 3, 2, 0.1f, 10, 20);
    ASSERT_EQ(animation->frames().size(), 5u);
    const eng::Rect want[] = {{10, 20, 60, 100},
                              {70, 20, 60, 100},
                              {130, 20, 60, 100},
                              {10, 120, 60, 100},
                              {70, 120, 60, 100}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(animation->frames()[i].rect, want[i]) << "frame " << i;
    }
    EXPECT_EQ(animation->loops(), 2);
    EXPECT_FLOAT_EQ(animation->delayPerFrame(), 0.1f);
}

TEST(CDrawAnimation, NoColumnsKeepsOneRowAndNoFramesIsEmpty) {
    auto row = CDraw::eff_make_animation(nullptr, 4, 10, 10, 0, 1, 0.05f, 0, 0);
    ASSERT_EQ(row->frames().size(), 4u);
    EXPECT_EQ(row->frames()[3].rect, eng::Rect(30, 0, 10, 10));
    auto empty = CDraw::eff_make_animation(nullptr, -3, 10, 10, 3, 4, 0.2f, 0, 0);
    EXPECT_TRUE(empty->frames().empty());
    EXPECT_EQ(empty->loops(), 4);
    EXPECT_FLOAT_EQ(empty->delayPerFrame(), 0.2f);
}

// --- timed actions --------------------------------------------------------------------------

// Runs the builders' actions on nodes of a running scene, stepped by the director at 60 fps.
class CDrawActionTest : public CDrawTest {
protected:
    void SetUp() override {
        CDrawTest::SetUp();
        eng::Director::instance().reset();
        auto scene = eng::Scene::create();
        m_scene = scene.get();
        m_scene->addChild(m_parent);
        eng::Director::instance().runWithScene(scene);
        eng::Director::instance().stepFrame(0.0);
    }
    void TearDown() override {
        eng::Director::instance().reset();
        CDrawTest::TearDown();
    }
    void step(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            eng::Director::instance().stepFrame(1.0 / 60.0);
        }
    }
    eng::Scene* m_scene = nullptr;
};

TEST_F(CDrawActionTest, DelayedCallHonoursTheSpeedFactor) {
    int normal = 0;
    int fast = 0;
    eng::Node* a = m_parent->addChild(eng::Node::create());
    eng::Node* b = m_parent->addChild(eng::Node::create());
    CDraw::delay_and_callfunc(a, 1.0f, [&] { ++normal; });
    CDraw::delay_and_callfunc(
        b, 1.0f, [&] { ++fast; }, true, 2.0f);
    step(0.55f);
    EXPECT_EQ(normal, 0);
    EXPECT_EQ(fast, 1);
    step(0.5f);
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(fast, 1);
}

TEST_F(CDrawActionTest, DelayedCallNReceivesItsNode) {
    eng::Node* target = m_parent->addChild(eng::Node::create());
    eng::Node* seen = nullptr;
    CDraw::delay_and_callfuncN(target, 0.2f, [&](eng::Node* n) { seen = n; });
    step(0.25f);
    EXPECT_EQ(seen, target);
}

TEST_F(CDrawActionTest, DelayedRemoveShowAndMove) {
    eng::Node* doomed = m_parent->addChild(eng::Node::create());
    eng::Node* holder = m_parent->addChild(eng::Node::create());
    eng::Node* hidden = holder->addChild(eng::Node::create(), 0, 42);
    hidden->setVisible(false);
    eng::Node* mover = m_parent->addChild(eng::Node::create());

    CDraw::delay_and_remove(doomed, 0.5f);
    CDraw::delay_and_show(holder, 42, 0.5f);
    CDraw::delay_and_move(mover, 0.5f, 0.5f, eng::Vec2(100, 200));
    EXPECT_EQ(CDraw::delay_and_show(holder, 7, 0.1f), nullptr);  // no such child

    step(0.4f);
    EXPECT_EQ(m_parent->childCount(), 3u);
    EXPECT_FALSE(hidden->isVisible());
    step(0.2f);
    EXPECT_EQ(m_parent->childCount(), 2u);
    EXPECT_TRUE(hidden->isVisible());
    step(0.5f);
    EXPECT_EQ(mover->position(), eng::Vec2(100, 200));
}

}  // namespace
