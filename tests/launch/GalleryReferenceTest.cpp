// What the player sees, against reference pictures: a few gallery shots across the game (main
// menu, a popup, the shop, a quiz, both results, character selection, records, options) are
// rendered as the gallery renders them and compared at half size with pictures kept in
// tests/launch/references/. A change that moves, hides or recolours something fails here; a
// deliberate one is taken by running the test with TOVREL_UPDATE_REFERENCES=1 and looking at
// the new pictures. On a failure the picture the game drew is written beside the build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScreenStage.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "launch/drivers/GalleryShots.h"

namespace {

const char* const kShots[] = {
    "menu",       "popup-01-welcome",    "shop",           "game-quiz-room-2",
    "result-win", "result-fail-revival", "skin-4-buyable", "records",
    "options",
};

// A pixel counts as changed past this difference in any channel; a picture fails when more
// than this share of its pixels changed.
constexpr int kChannelTolerance = 24;
constexpr double kChangedShare = 0.002;

// Only TOVREL_UPDATE_REFERENCES=1 takes new pictures: any other value (an empty one, 0, "no")
// compares, so a variable left set by mistake cannot rewrite the references and pass.
bool updatingReferences() {
    const char* value = std::getenv("TOVREL_UPDATE_REFERENCES");
    return value != nullptr && std::string(value) == "1";
}

const GalleryShot* findShot(const std::string& name) {
    for (const GalleryShot& shot : galleryShots()) {
        if (name == shot.name) return &shot;
    }
    return nullptr;
}

// Each 2 x 2 block averaged into one pixel.
eng::Image halfSize(const eng::Image& full) {
    eng::Image half;
    half.resize(full.width / 2, full.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                const int sum = full.pixel(2 * x, 2 * y)[c] + full.pixel(2 * x + 1, 2 * y)[c] +
                                full.pixel(2 * x, 2 * y + 1)[c] +
                                full.pixel(2 * x + 1, 2 * y + 1)[c];
                half.pixel(x, y)[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

double changedShare(const eng::Image& a, const eng::Image& b) {
    size_t changed = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(a.pixel(x, y)[c] - b.pixel(x, y)[c]) > kChannelTolerance) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return static_cast<double>(changed) / (static_cast<double>(a.width) * a.height);
}

class GalleryReferenceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GalleryReferenceTest, LooksAsItDid) {
    const std::string name = GetParam();
    const GalleryShot* shot = findShot(name);
    ASSERT_NE(shot, nullptr) << name << " is no longer a gallery shot";
    ScreenStage stage;
    ASSERT_TRUE(stage.driver().hostAnswers("video=0,purchase=1,ads=1"));
    shot->stage(stage.driver());
    eng::Image frame;
    ASSERT_TRUE(stage.driver().runner().readFrame(frame));
    const eng::Image drawn = halfSize(frame);

    const std::filesystem::path reference =
        std::filesystem::path(TOVREL_SOURCE_DIR) / "tests/launch/references" / (name + ".png");
    if (updatingReferences()) {
        ASSERT_TRUE(eng::ImageDecoder::writePng(reference.string(), drawn));
        return;
    }
    eng::Image expected;
    ASSERT_TRUE(eng::ImageDecoder::decodeFile(reference.string(), expected))
        << reference << " is missing: run with TOVREL_UPDATE_REFERENCES=1 and look at it";
    ASSERT_EQ(expected.width, drawn.width);
    ASSERT_EQ(expected.height, drawn.height);
    const double share = changedShare(expected, drawn);
    if (share > kChangedShare) {
        const auto actual = std::filesystem::path(TOVREL_BINARY_DIR) / "screens";
        std::filesystem::create_directories(actual);
        eng::ImageDecoder::writePng((actual / (name + "-drawn.png")).string(), drawn);
    }
    EXPECT_LE(share, kChangedShare)
        << name << ": " << share * 100 << "% of the pixels changed; the picture drawn is in "
        << TOVREL_BINARY_DIR << "/screens/";
}

INSTANTIATE_TEST_SUITE_P(Shots, GalleryReferenceTest, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
