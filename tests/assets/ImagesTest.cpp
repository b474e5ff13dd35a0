// Every picture of the manifest: the file exists and decodes with the engine's decoder, it is
// large enough for all its rectangles, and no sprite the code cuts comes out blank: a still
// rectangle has opaque pixels; in an animation every frame shows something (the last frames of
// a burst may have faded) and at least one frame is opaque. Scrambled ".pdt"/".jdt" files are
// unscrambled as the game's loader does before they are decoded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AssetManifest.h"
#include "draw/ImageScramble.h"
#include "engine/render/ImageDecoder.h"

namespace {

constexpr int kOpaque = 128;
constexpr int kVisible = 16;

bool isImage(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    return ext == ".png" || ext == ".jpg" || ext == ".pdt" || ext == ".jdt";
}

bool decodeAsset(const std::string& path, eng::Image& img) {
    if (!ImageScramble::isScrambledName(path)) return eng::ImageDecoder::decodeFile(path, img);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    return ImageScramble::exchangeBlocks(data) && eng::ImageDecoder::decodeMemory(data, img);
}

int maxAlpha(const eng::Image& img, const ManifestRect& cell) {
    int most = 0;
    for (int y = cell.y; y < cell.y + cell.h; ++y) {
        for (int x = cell.x; x < cell.x + cell.w; ++x)
            most = std::max<int>(most, img.pixel(x, y)[3]);
    }
    return most;
}

class ManifestImagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        manifest =
            new AssetManifest(AssetManifest::load(std::string(TOVREL_TEST_ASSETS) + "/manifest"));
    }
    static void TearDownTestSuite() {
        delete manifest;
        manifest = nullptr;
    }
    static std::string pathOf(const std::string& file) {
        return std::string(TOVREL_TEST_ASSETS) + "/" + file;
    }
    static AssetManifest* manifest;
};

AssetManifest* ManifestImagesTest::manifest = nullptr;

}  // namespace

TEST_F(ManifestImagesTest, EveryImageDecodesAndCoversItsRectangles) {
    int images = 0;
    for (const std::string& file : manifest->files()) {
        if (!isImage(file)) continue;
        ++images;
        SCOPED_TRACE(file);
        eng::Image img;
        ASSERT_TRUE(decodeAsset(pathOf(file), img)) << "missing or undecodable";
        int needW = 0, needH = 0;
        for (const ManifestRect* row : manifest->rowsOf(file)) {
            for (const ManifestRect& cell : AssetManifest::cells(*row)) {
                needW = std::max(needW, cell.x + cell.w);
                needH = std::max(needH, cell.y + cell.h);
            }
        }
        EXPECT_GE(img.width, needW);
        EXPECT_GE(img.height, needH);
    }
    EXPECT_GT(images, 0);
}

TEST_F(ManifestImagesTest, EveryRectangleHoldsAPicture) {
    for (const std::string& file : manifest->files()) {
        if (!isImage(file)) continue;
        eng::Image img;
        if (!decodeAsset(pathOf(file), img)) continue;  // reported above
        for (const ManifestRect* row : manifest->rowsOf(file)) {
            std::vector<ManifestRect> cells = AssetManifest::cells(*row);
            int opaqueFrames = 0;
            for (size_t i = 0; i < cells.size(); ++i) {
                const ManifestRect& c = cells[i];
                if (c.x + c.w > img.width || c.y + c.h > img.height) continue;  // reported above
                const int alpha = maxAlpha(img, c);
                opaqueFrames += alpha >= kOpaque;
                EXPECT_GE(alpha, cells.size() == 1 ? kOpaque : kVisible)
                    << file << " (" << c.x << "," << c.y << "," << c.w << "," << c.h << ") frame "
                    << i << " is empty: " << row->use << " [" << row->source << "]";
            }
            EXPECT_GT(opaqueFrames, 0)
                << file << ": no opaque frame in " << row->use << " [" << row->source << "]";
        }
    }
}

// Things that move over the screen on their own - the effects of the eliminations, the flying
// objects of the rooms and every character frame - must not be cut by their cell: a cell edge
// with a run of opaque pixels on it shows as a straight cut on screen. The wave and the lava
// (they fill the pad), the UFO's beam (it hangs from the saucer), the wall of fire and the
// press plates (they run past the screen's edge) and the electric device (it hangs from the
// ceiling) are drawn to their edges on purpose.
static bool movesOnItsOwn(const std::string& file) {
    static const std::vector<std::string> meantToBleed = {
        "pzImage/game/eff_fail_0.png",  "pzImage/game/eff_fail_4.png",
        "pzImage/game/eff_fail_11.png", "pzImage/game/eff_fail_12.png",
        "pzImage/game/eff_fail_13.png", "pzImage/game/eff_fail_15.png"};
    if (std::find(meantToBleed.begin(), meantToBleed.end(), file) != meantToBleed.end())
        return false;
    const bool effect = file.rfind("pzImage/game/eff_fail_", 0) == 0;
    const bool flyer =
        file.rfind("pzImage/game/bg", 0) == 0 && file.find("_obj_") != std::string::npos;
    const bool character = file.rfind("pzImage/character/ch_", 0) == 0;
    return effect || flyer || character;
}

static int opaqueOnEdges(const eng::Image& img, const ManifestRect& c) {
    int most = 0;
    auto count = [&](int x0, int y0, int dx, int dy, int n) {
        int opaque = 0;
        for (int i = 0; i < n; ++i) opaque += img.pixel(x0 + dx * i, y0 + dy * i)[3] >= kOpaque;
        most = std::max(most, opaque);
    };
    count(c.x, c.y, 1, 0, c.w);
    count(c.x, c.y + c.h - 1, 1, 0, c.w);
    count(c.x, c.y, 0, 1, c.h);
    count(c.x + c.w - 1, c.y, 0, 1, c.h);
    return most;
}

TEST_F(ManifestImagesTest, MovingPicturesAreNotCutByTheirCells) {
    constexpr int kMostOnAnEdge = 4;
    for (const std::string& file : manifest->files()) {
        if (!isImage(file) || !movesOnItsOwn(file)) continue;
        eng::Image img;
        if (!decodeAsset(pathOf(file), img)) continue;  // reported above
        for (const ManifestRect* row : manifest->rowsOf(file)) {
            std::vector<ManifestRect> cells = AssetManifest::cells(*row);
            for (size_t i = 0; i < cells.size(); ++i) {
                const ManifestRect& c = cells[i];
                if (c.x + c.w > img.width || c.y + c.h > img.height) continue;  // reported above
                EXPECT_LE(opaqueOnEdges(img, c), kMostOnAnEdge)
                    << file << " (" << c.x << "," << c.y << "," << c.w << "," << c.h << ") frame "
                    << i << " is cut at its edge: " << row->use << " [" << row->source << "]";
            }
        }
    }
}

// A cell drawn a little scaled (the desktop window shows the design at 0.98) is filtered from
// the texels just outside it: around every cell 2 px must stay clear, or a line of the
// neighbour's edge bleeds in (it did below the new-place picture). Where the game's own
// rectangles overlap, the common part belongs to both and is not a gutter.
TEST_F(ManifestImagesTest, EveryCellKeepsAClearGutter) {
    constexpr int kGutter = 2;
    auto inside = [](const ManifestRect& c, int x, int y) {
        return c.x <= x && x < c.x + c.w && c.y <= y && y < c.y + c.h;
    };
    auto overlap = [](const ManifestRect& a, const ManifestRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (const std::string& file : manifest->files()) {
        if (!isImage(file)) continue;
        eng::Image img;
        if (!decodeAsset(pathOf(file), img)) continue;  // reported above
        std::vector<ManifestRect> cells;
        for (const ManifestRect* row : manifest->rowsOf(file)) {
            for (const ManifestRect& c : AssetManifest::cells(*row)) cells.push_back(c);
        }
        for (const ManifestRect& c : cells) {
            int inked = 0;
            for (int y = std::max(0, c.y - kGutter); y < std::min(img.height, c.y + c.h + kGutter);
                 ++y) {
                for (int x = std::max(0, c.x - kGutter);
                     x < std::min(img.width, c.x + c.w + kGutter); ++x) {
                    if (inside(c, x, y) || img.pixel(x, y)[3] == 0) continue;
                    const bool shared = std::any_of(cells.begin(), cells.end(), [&](const auto& o) {
                        return !(o.x == c.x && o.y == c.y && o.w == c.w && o.h == c.h) &&
                               overlap(o, c) && inside(o, x, y);
                    });
                    inked += !shared;
                }
            }
            EXPECT_EQ(inked, 0) << file << " (" << c.x << "," << c.y << "," << c.w << "," << c.h
                                << ") has ink in its gutter: " << c.use << " [" << c.source << "]";
        }
    }
}

// The quiz badge sits on the board's upper-left corner, under the white question text (box
// 412 x 148 centred at 254,124 on the 236-high board, line height 32). The first line of a
// two-line question starts about 80 px below the board's top and may begin at x 48: the
// badge must leave that part of its cell clear, or the letters land on the sticker.
TEST(QuizBadgeTest, BadgesLeaveRoomForTheQuestion) {
    eng::Image game;
    ASSERT_TRUE(eng::ImageDecoder::decodeFile(
        std::string(TOVREL_TEST_ASSETS) + "/pzImage/game/game.png", game));
    for (int cellX : {0, 104}) {
        int most = 0;
        for (int y = 128 + 80; y < 128 + 104; ++y) {
            for (int x = cellX + 48; x < cellX + 104; ++x)
                most = std::max<int>(most, game.pixel(x, y)[3]);
        }
        EXPECT_LT(most, kVisible) << "badge at x " << cellX << " reaches into the question text";
    }
}

TEST(ScrambledImageTest, ScrambledCopyDecodesToTheSamePicture) {
    const std::string png = std::string(TOVREL_TEST_ASSETS) + "/pzImage/menu/toast.png";
    std::ifstream in(png, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    ASSERT_TRUE(ImageScramble::exchangeBlocks(data));
    const std::filesystem::path pdt =
        std::filesystem::path(TOVREL_BINARY_DIR) / "test_assets_fixture" / "toast.pdt";
    std::filesystem::create_directories(pdt.parent_path());
    std::ofstream(pdt, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    eng::Image plain, unscrambled;
    ASSERT_TRUE(eng::ImageDecoder::decodeFile(png, plain));
    ASSERT_TRUE(decodeAsset(pdt.string(), unscrambled));
    EXPECT_EQ(unscrambled.width, plain.width);
    EXPECT_EQ(unscrambled.rgba, plain.rgba);
}
