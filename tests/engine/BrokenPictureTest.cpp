// Broken pictures: files that once hung the PNG reader, other formats under a picture's name,
// absurd sizes, cut files. Each gives no texture, caches nothing and is reported once; whole
// PNG and JPEG pictures still decode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/TextureCache.h"

using namespace eng;

namespace {

const std::string kBadImages = std::string(TOVREL_SOURCE_DIR) + "/tests/engine/fixtures/images/";
const std::string kJpeg = std::string(TOVREL_TEST_ASSETS) + "/pzImage/menu/intro.jpg";

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(FileUtils::readFile(path, bytes)) << path;
    return bytes;
}

std::vector<uint8_t> smallPng(const std::string& dir) {
    Image img;
    img.resize(5, 3);
    for (auto& b : img.rgba) b = 90;
    const std::string path = dir + "small.png";
    EXPECT_TRUE(ImageDecoder::writePng(path, img));
    return fileBytes(path);
}

void putBe32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// The header chunk's checksum over its type and data, so only the size is wrong.
void fixIhdrChecksum(std::vector<uint8_t>& png) {
    putBe32(png, 29, ImageHeader::crc32(&png[12], 17));
}

class BrokenPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextureCache::instance().clear();
        dir = std::string(TOVREL_BINARY_DIR) + "/broken_picture_test/";
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        TextureCache::instance().clear();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

TEST_F(BrokenPictureTest, FilesThatOnceHungOrCrashedGiveNoTextureAndAreReportedOnce) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kBadImages))
        files.push_back(entry.path().string());
    ASSERT_FALSE(files.empty());
    TextureCache& cache = TextureCache::instance();
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        Image img;
        std::string why;
        EXPECT_FALSE(ImageDecoder::decodeFile(path, img, &why));
        EXPECT_TRUE(img.empty());
        EXPECT_FALSE(why.empty());

        testing::internal::CaptureStderr();
        EXPECT_EQ(cache.load(path), nullptr);
        EXPECT_EQ(cache.load(path), nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_EQ(cache.find(path), nullptr);
    }
    EXPECT_EQ(cache.count(), 0u);
}

TEST_F(BrokenPictureTest, WholePngAndJpegStillDecode) {
    Image png;
    ASSERT_TRUE(ImageDecoder::decodeMemory(smallPng(dir), png));
    EXPECT_EQ(png.width, 5);
    EXPECT_EQ(png.height, 3);
    Image jpeg;
    ASSERT_TRUE(ImageDecoder::decodeMemory(fileBytes(kJpeg), jpeg));
    EXPECT_GT(jpeg.width, 0);
    const ImageHeader header =
        ImageHeader::inspect(fileBytes(kJpeg).data(), fileBytes(kJpeg).size(), nullptr);
    EXPECT_EQ(header.format, ImageHeader::Format::Jpeg);
    EXPECT_EQ(header.width, jpeg.width);
    EXPECT_EQ(header.height, jpeg.height);
}

TEST_F(BrokenPictureTest, EveryCutOfAPictureIsRefused) {
    for (const std::vector<uint8_t>& whole : {smallPng(dir), fileBytes(kJpeg)}) {
        ASSERT_GT(whole.size(), 16u);
        for (size_t cut = 0; cut < whole.size(); cut += 1 + cut / 8) {
            SCOPED_TRACE(cut);
            Image img;
            EXPECT_FALSE(ImageDecoder::decodeMemory(whole.data(), cut, img));
            EXPECT_TRUE(img.empty());
        }
    }
}

TEST_F(BrokenPictureTest, StatedSizeIsCheckedBeforeDecoding) {
    struct Case {
        uint32_t width, height;
        bool decodes;
    };
    const Case cases[] = {{0, 3, false},           {5, 0, false},       {9000, 3, false},
                          {0x80000000u, 3, false}, {5000, 5000, false}, {5, 3, true}};
    const std::vector<uint8_t> base = smallPng(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        std::vector<uint8_t> png = base;
        putBe32(png, 16, c.width);
        putBe32(png, 20, c.height);
        fixIhdrChecksum(png);
        Image img;
        std::string why;
        EXPECT_EQ(ImageDecoder::decodeMemory(png, img, &why), c.decodes) << why;
    }
}

TEST_F(BrokenPictureTest, AWrongChecksumAnywhereIsRefused) {
    const std::vector<uint8_t> base = smallPng(dir);
    for (size_t at = 8; at < base.size(); ++at) {
        std::vector<uint8_t> png = base;
        png[at] ^= 0x01;
        Image img;
        EXPECT_FALSE(ImageDecoder::decodeMemory(png, img)) << at;
    }
}

// Without image data the PNG reader would only fail in its own words; it is not asked at all.
TEST_F(BrokenPictureTest, PngWithoutImageDataIsRefusedBeforeDecoding) {
    const std::vector<uint8_t> base = smallPng(dir);
    std::vector<uint8_t> png(base.begin(), base.begin() + 33);  // signature and header chunk
    png.insert(png.end(), base.end() - 12, base.end());         // the end chunk
    Image img;
    std::string why;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ImageDecoder::decodeMemory(png, img, &why));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(why, "the PNG has no image data");
}

TEST_F(BrokenPictureTest, OversizedFileIsNotRead) {
    const std::string path = dir + "huge.png";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    std::filesystem::resize_file(path, static_cast<uintmax_t>(ImageHeader::kMaxFileBytes) + 1);
    std::vector<uint8_t> bytes;
    std::string why;
    EXPECT_FALSE(ImageDecoder::readEncodedFile(path, bytes, &why));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(ImageDecoder::readEncodedFile(dir + "absent.png", bytes, &why));
    EXPECT_TRUE(why.empty()) << "a missing file is not a broken one";
}

}  // namespace
